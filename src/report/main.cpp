#include "report.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    std::vector<std::string> args;
#ifdef _WIN32
    // Qt hands over the arguments as Unicode; they go on as UTF-8.
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
#else
    // The bytes as given: a folder's name need not be text in any encoding.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
#endif
    std::ios::sync_with_stdio(false);
    return brimwold::run_report(args, std::cout, std::cerr);
}
