#include "report.h"

#ifdef _WIN32
#include <QCoreApplication>
#include <QStringList>
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    std::vector<std::string> args;
#ifdef _WIN32
    // Qt hands over the arguments as Unicode; they go on as UTF-8.
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    const bool err_is_terminal = _isatty(_fileno(stderr)) != 0;
    // The report is UTF-8 with LF line ends, as on Linux; a console shows it as UTF-8.
    _setmode(_fileno(stdout), _O_BINARY);
    // The console's own code page comes back at the end: the user's later
    // commands must not find it changed.
    const UINT console_code_page = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
#else
    // The bytes as given: a folder's name need not be text in any encoding.
    // No application object: QLocale needs none.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const bool err_is_terminal = isatty(STDERR_FILENO) == 1;
#endif
    std::ios::sync_with_stdio(false);
    const int status = brimwold::run_report(args, std::cout, std::cerr, err_is_terminal);
#ifdef _WIN32
    std::cout.flush();
    std::cerr.flush();
    if (console_code_page != 0) SetConsoleOutputCP(console_code_page);
#endif
    return status;
}
