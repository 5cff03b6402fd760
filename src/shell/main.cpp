#include "frmSplash.h"
#include "windows/frmMain.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimwold"));
    std::unique_ptr<brimwold::frmMain> main_window;
    auto* splash = new brimwold::frmSplash([&main_window] {
        main_window = std::make_unique<brimwold::frmMain>();
        main_window->show();
    });
    splash->show();
    return QApplication::exec();
}
