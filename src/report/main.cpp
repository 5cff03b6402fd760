#include "report.h"

#include <QCoreApplication>
#include <QStringList>

#include <iostream>

int main(int argc, char** argv)
{
    // Qt hands over the arguments as Unicode on every system.
    const QCoreApplication app(argc, argv);
    std::vector<std::string> args;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
    std::ios::sync_with_stdio(false);
    return brimwold::run_report(args, std::cout, std::cerr);
}
