#pragma once

#include "grid/FlexGrid.h"
#include "model/clsUserlist.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include <vector>

namespace brimwold {

class DesignedLayout;

// One user's uploads or downloads, a row per transfer. One such window for
// the program, kept when closed; it always lists the user its caption names.
class frmUserFiles final : public QWidget {
    Q_OBJECT
public:
    explicit frmUserFiles(QWidget* main_window);

    // Captions the window for the user named exactly `nickname` (shown
    // escaped), fills it and brings it up.
    void show_user_files(std::shared_ptr<const clsUserlist> users, const QString& nickname);
    // Refills the grid for `p_user` and the direction the drop-down shows.
    void populate_file_list(const QString& p_user);

    FlexGrid* fgUserFiles;
    QGroupBox* frmFileList;
    QComboBox* cmbUlOrDL;
    QPushButton* cmdReturn;
    QMenu* mnuFilesCopy;
    QAction* mnuCopy;
    QAction* mnuSortAsc;
    QAction* mnuSortDes;

public slots:
    void cmbUlOrDL_Click();
    void cmdReturn_Click();
    void fgUserFiles_MouseDown(int button, int shift, int x, int y);
    void mnuCopy_Click();
    void mnuSortAsc_Click();
    void mnuSortDes_Click();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void init_file_grid();
    void grow_by(int dx);

    QWidget* main_window_;
    std::shared_ptr<const clsUserlist> users_;
    QString shown_user_;
    DesignedLayout* designed_;
    QSize designed_size_;
};

} // namespace brimwold
