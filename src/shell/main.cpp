#include "frmSplash.h"
#include "start_arguments.h"
#include "version.h"
#include "windows/frmMain.h"
#include "windows/pictures.h"
#include "windows/program_settings.h"
#include "windows/translations.h"

#include <QApplication>
#include <QTimer>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

namespace {

constexpr const char* kUsage = "usage: brimwold [--codepage N] [FOLDER]\n"
                               "       brimwold --help | --version\n"
                               "\n"
                               "Per-user statistics of the transfer logs (Uploads.log, Downloads.log) of a\n"
                               "DC++-family client. FOLDER, a log folder (or a log in it), is loaded at start;\n"
                               "--codepage reads its lines that are not UTF-8 in Windows code page N (1250,\n"
                               "1251, 1252, 1253 or 1254) instead of the one its logs show.\n";

// A Windows program with windows gets no console: what it writes goes to
// the console it was started from, unless its output was redirected.
void write_to_starting_console()
{
#ifdef _WIN32
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
        std::cout.clear();
        std::cerr.clear();
    }
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1) write_to_starting_console();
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
    brimwold::program_settings::keep_in_user_settings();
    // The desktop's language, before any window takes its texts.
    brimwold::use_language(QLocale::system());
    // The theme's icon when installed; on X11 the desktop entry finds the
    // windows by their class, the application's name.
    QApplication::setWindowIcon(brimwold::program_icon());

    // Qt has taken its own options out; what is left is ours.
    const brimwold::ParsedStart parsed = brimwold::parse_start_arguments(QApplication::arguments().mid(1));
    if (!parsed.arguments) {
        std::cerr << "brimwold: " << parsed.problem.toStdString() << '\n' << kUsage;
        return 2;
    }
    const brimwold::StartArguments start = *parsed.arguments;

    std::unique_ptr<brimwold::frmMain> main_window;
    auto* splash = new brimwold::frmSplash([&main_window, start] {
        main_window = std::make_unique<brimwold::frmMain>();
        main_window->setCodePage(start.code_page);
        main_window->show();
        // After the splash has closed.
        if (!start.folder.isEmpty()) {
            QTimer::singleShot(0, main_window.get(), [&main_window, start] { main_window->openFolder(start.folder); });
        }
    });
    splash->show();
    return QApplication::exec();
}
