#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace brimwold {

// The logo window the program opens with. 1250 ms after it has loaded it
// opens the main window and goes; a typed character closes it, and with it
// the program.
class frmSplash final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kInterval = 1250;

    explicit frmSplash(std::function<void()> show_main_window);

    QTimer* Timer1;
    QLabel* imgLogo;

public slots:
    void Form_Load();
    void Timer1_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> show_main_window_;
};

} // namespace brimwold
