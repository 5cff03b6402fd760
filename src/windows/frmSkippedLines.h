#pragma once

#include "grid/FlexGrid.h"
#include "log_import/import_run.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace brimwold {

// The lines of the last load that gave no transfer, each with its log, line
// number and reason, in a grid that sorts and copies like the others. One
// such window for the program, kept when closed.
class frmSkippedLines final : public QWidget {
    Q_OBJECT
public:
    explicit frmSkippedLines(QWidget* main_window);

    // Lists the lines kept by `summary` and brings the window up.
    void show_skipped_lines(const ImportSummary& summary);

    QLabel* lblSummary;
    FlexGrid* fgSkipped;
    QPushButton* cmdClose;
    QMenu* mnuSkipped;
    QAction* mnuCopy;
    QAction* mnuSortAsc;
    QAction* mnuSortDes;

public slots:
    void fgSkipped_MouseDown(int button, int shift, int x, int y);

protected:
    void hideEvent(QHideEvent* event) override;
};

} // namespace brimwold
