#pragma once

#include "history/calendar.h"
#include "log_import/import_run.h"

#include <QLocale>

#include <optional>
#include <string>
#include <vector>

namespace brimwold {

enum class ReportFormat { tsv, csv, json };

// What brimwold-report was asked for.
struct ReportArguments {
    std::string folder;
    std::optional<std::string> user;
    bool skipped = false;
    ImportOptions import;
    Period period = kAllTime;
    std::optional<Step> by;
    ReportFormat format = ReportFormat::tsv;
    std::optional<QLocale> locale;
    std::optional<std::string> output;
    bool help = false;
    bool version = false;
};

// The arguments, or what is wrong with them (never empty then).
struct ParsedArguments {
    std::optional<ReportArguments> arguments;
    std::string problem;
};

// `args` without the program's name, as raw bytes: options as --name VALUE
// or --name=VALUE, -h for --help, and -- before a folder that begins with "-".
ParsedArguments parse_report_arguments(const std::vector<std::string>& args);

extern const char* const kReportUsage;
extern const char* const kReportHelp;

} // namespace brimwold
