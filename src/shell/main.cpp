#include "frmSplash.h"
#include "version.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QFileInfo>

#include <cstring>
#include <iostream>
#include <memory>

namespace {

constexpr const char* kUsage = "usage: brimwold [FOLDER]\n"
                               "       brimwold --help | --version\n"
                               "\n"
                               "Per-user statistics of the transfer logs (Uploads.log, Downloads.log) of a\n"
                               "DC++-family client. FOLDER, a log folder (or a log in it), is loaded at start.\n";

} // namespace

int main(int argc, char** argv)
{
    // Answered before any window system is asked for, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << kUsage;
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "brimwold " << BRIMWOLD_VERSION << '\n';
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brimwold"));
    QApplication::setApplicationVersion(QStringLiteral(BRIMWOLD_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.example.Brimwold"));

    // Qt has taken its own options out; what is left is the folder.
    const QStringList args = QApplication::arguments().mid(1);
    QString folder;
    for (const QString& arg : args) {
        if (arg.startsWith(u'-') || !folder.isEmpty()) {
            std::cerr << "brimwold: unexpected argument " << arg.toStdString() << '\n' << kUsage;
            return 2;
        }
        // The desktop entry may hand over a log rather than its folder.
        const QFileInfo given(arg);
        folder = given.isFile() ? given.absolutePath() : given.absoluteFilePath();
    }

    std::unique_ptr<brimwold::frmMain> main_window;
    auto* splash = new brimwold::frmSplash([&main_window, folder] {
        main_window = std::make_unique<brimwold::frmMain>();
        main_window->show();
        if (!folder.isEmpty()) main_window->openFolder(folder);
    });
    splash->show();
    return QApplication::exec();
}
