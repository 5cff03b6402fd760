/*
 * Runs the report with a chosen default locale and returns its exit code and both output streams
 * as text.
 */
#pragma once

#include "report/report.h"

#include <QLocale>

#include <sstream>
#include <string>
#include <vector>

namespace brimwold::testing {

inline const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
inline const QLocale kGerman(QLocale::German, QLocale::Germany);

struct ReportResult {
    int code;
    std::string out, err;
};

// Runs the report in a fixed locale.
inline ReportResult run_report_in(const QLocale& locale, const std::vector<std::string>& args)
{
    // A default-constructed QLocale copies the default in force, so this holds what must be put
    // back after the run.
    const QLocale before;
    QLocale::setDefault(locale);
    std::ostringstream out, err;
    const int code = run_report(args, out, err);
    QLocale::setDefault(before);
    return {code, out.str(), err.str()};
}

} // namespace brimwold::testing
