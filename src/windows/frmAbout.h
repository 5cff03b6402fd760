#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace brimwold {

// The About window: a picture and OK. Modeless; OK, Enter and Esc close it
// for good, and the next About makes it afresh.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    QLabel* Picture1;
    QPushButton* cmdOK;

public slots:
    void cmdOK_Click() { accept(); }
};

} // namespace brimwold
