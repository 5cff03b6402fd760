#include "frmSplash.h"

#include "windows/pictures.h"
#include "windows/program_end.h"
#include "windows/twips.h"
#include "windows/window_parts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace brimwold {

frmSplash::frmSplash(std::function<void()> show_main_window)
    // An ordinary frameless window, not a splash-screen one: window managers
    // give no keyboard to those, and a key must be able to end the program.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), Timer1(new QTimer(this)), imgLogo(new QLabel(this)),
      show_main_window_(std::move(show_main_window))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    // A picture, of one size whatever the desktop's font.
    setFixedSize(twips_to_pixels(6945, this, 1.0), twips_to_pixels(4995, this, 1.0));
    imgLogo->setGeometry(twips_to_pixels(60, this, 1.0), twips_to_pixels(90, this, 1.0), twips_to_pixels(6810, this, 1.0),
                         twips_to_pixels(4830, this, 1.0));
    imgLogo->setPixmap(splash_logo());
    imgLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgLogo->setToolTip(tr("FOOL! You have opened pandora's box!"));
    describe_for_screen_readers(imgLogo, tr("Brimwold"), tr("The program is starting; type any key to end it"));
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Form_Load();
}

void frmSplash::Form_Load()
{
    if (windowState() != Qt::WindowNoState) return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    Timer1->start(kInterval);
}

void frmSplash::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    activateWindow();
}

void frmSplash::Timer1_Timer()
{
    // Gone before the main window loads anything or asks a question.
    hide();
    show_main_window_();
    close();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only keys that type a character end the program here.
    if (!event->text().isEmpty()) {
        Timer1->stop();
        end_program(); // no window is left open: the program ends
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace brimwold
