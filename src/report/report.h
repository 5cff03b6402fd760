#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brimwold {

// Exit codes of the report.
inline constexpr int kReportOk = 0;
inline constexpr int kReportUnreadableLog = 1; // or the report could not be written
inline constexpr int kReportUsageOrNoData = 2;

// brimwold-report FOLDER [--user NICK]: the statistics of a log folder as
// TAB-separated text on `out`, in the default QLocale; notices and errors on
// `err`. `args` excludes the program name. When `err` is a terminal, big
// logs get a progress line on it while they load.
int run_report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               bool err_is_terminal = false);

} // namespace brimwold
