#include "report_arguments.h"

#include "model/display_escape.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace brimwold {

const char* const kReportUsage =
    "usage: brimwold-report [OPTION...] [--] FOLDER\n"
    "       options: [--user NICK] [--since DATE] [--until DATE] [--by day|week|month|year]\n"
    "                [--format tsv|csv|json] [--locale NAME] [--skipped] [--codepage 1250|1251|1252|1253|1254]\n"
    "                [--output FILE]\n"
    "       brimwold-report -h | --help | --version";

const char* const kReportHelp =
    "Per-user statistics of the transfer logs (Uploads.log, Downloads.log) of a\n"
    "DC++-family client's log folder.\n"
    "\n"
    "  --user NICK        also that user's figures and file lists\n"
    "  --since DATE       only transfers on or after DATE (YYYY-MM-DD, the line's own date)\n"
    "  --until DATE       only transfers on or before DATE\n"
    "  --by STEP          megabytes and transfers per day, week (ISO), month or year\n"
    "  --format FORMAT    tsv (the default), csv (RFC 4180, numbers with \".\" and no\n"
    "                     grouping) or json (bytes as integers, speeds in kB/s,\n"
    "                     durations in seconds)\n"
    "  --locale NAME      numbers as in that regional setting (e.g. de_DE), whatever the\n"
    "                     environment says\n"
    "  --skipped          list the lines not understood on standard error\n"
    "  --codepage N       read lines that are not UTF-8 in Windows code page N\n"
    "  --output FILE      write the report into FILE instead of standard output; FILE\n"
    "                     is replaced only when the whole report was written\n"
    "  -h, --help         this text\n"
    "  --version          the program's version\n"
    "\n"
    "An option's value may also follow it after \"=\" (--since=2024-01-01); after \"--\"\n"
    "every argument is the folder, even one that begins with \"-\".\n"
    "Numbers follow the regional settings (LC_ALL, LC_NUMERIC, LANG on Linux; the Region\n"
    "settings on Windows) or --locale, except in CSV and JSON.\n"
    "Exit status: 0 done, 1 a log or the output could not be read or written,\n"
    "2 a wrong argument, no logs, or no such user.\n";

namespace {

ParsedArguments wrong(std::string problem) { return {std::nullopt, std::move(problem)}; }

// The options that take a value, each kept as every value given so that one
// given twice is seen.
struct ValueOption {
    const char* name;
    const char* value_word; // what the value is, for "needs ..."
    std::vector<std::string> values;
};

bool is_option_name(const std::string& text, const std::vector<ValueOption>& options)
{
    if (!text.starts_with("--")) return false;
    const std::string name = text.substr(0, text.find('='));
    if (name == "--help" || name == "--version" || name == "--skipped") return true;
    return std::any_of(options.begin(), options.end(), [&name](const ValueOption& o) { return name == o.name; });
}

} // namespace

ParsedArguments parse_report_arguments(const std::vector<std::string>& args)
{
    ReportArguments parsed;
    std::vector<ValueOption> options = {
        {"--user", "a nickname", {}},          {"--since", "a date as YYYY-MM-DD", {}},
        {"--until", "a date as YYYY-MM-DD", {}}, {"--by", "day, week, month or year", {}},
        {"--format", "tsv, csv or json", {}},    {"--locale", "a locale such as de_DE", {}},
        {"--codepage", "1250, 1251, 1252, 1253 or 1254", {}}, {"--output", "a file name", {}},
    };
    std::vector<std::string> folders;

    CLI::App app{"", "brimwold-report"};
    app.set_help_flag(); // the program's own help, not CLI11's
    app.allow_extras();  // told apart below, with their own messages
    app.allow_windows_style_options(false); // "/work/logs" is a folder, on Windows too
    app.add_flag("-h,--help", parsed.help);
    app.add_flag("--version", parsed.version);
    app.add_flag("--skipped", parsed.skipped);
    for (ValueOption& option : options) app.add_option(option.name, option.values)->allow_extra_args(false)->take_all();
    app.add_option("FOLDER", folders)->allow_extra_args(false)->take_all();
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend()); // CLI11 takes them last first
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch& error) {
        // "--since: 1 required TEXT missing": the option's name leads.
        const std::string what = error.what();
        const std::string name = what.substr(0, what.find(':'));
        for (const ValueOption& option : options) {
            if (name == option.name) return wrong(name + " needs " + option.value_word);
        }
        return wrong(escape_for_display(what));
    } catch (const CLI::ParseError& error) {
        return wrong(escape_for_display(error.what()));
    }

    for (const ValueOption& option : options) {
        if (option.values.size() > 1) return wrong(std::string(option.name) + " given twice");
        // An option right after one that wants a value is taken as the value.
        if (option.values.size() == 1 && is_option_name(option.values.front(), options)) {
            return wrong(std::string(option.name) + " needs " + option.value_word);
        }
    }
    bool after_dashes = false;
    for (const std::string& extra : app.remaining()) {
        if (extra == "--" && !after_dashes) {
            after_dashes = true;
            continue;
        }
        if (!after_dashes && extra.starts_with("-") && extra.size() > 1) return wrong("unknown option " + escape_for_display(extra));
        return wrong("unexpected argument " + escape_for_display(extra) + " (one folder only)");
    }
    if (folders.size() > 1) return wrong("unexpected argument " + escape_for_display(folders[1]) + " (one folder only)");
    const auto value = [&options](const char* name) -> const std::string* {
        for (const ValueOption& option : options) {
            if (option.name == std::string_view(name) && !option.values.empty()) return &option.values.front();
        }
        return nullptr;
    };
    const auto needs = [&options](const char* name, const std::string& given) {
        for (const ValueOption& option : options) {
            if (option.name == std::string_view(name)) {
                return wrong(std::string(name) + " needs " + option.value_word + ", not " + escape_for_display(given));
            }
        }
        return wrong(name);
    };

    if (const std::string* user = value("--user")) parsed.user = *user;
    if (const std::string* text = value("--codepage")) {
        int number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc{} && end == text->data() + text->size()) parsed.import.code_page = code_page_from_number(number);
        if (!parsed.import.code_page) return needs("--codepage", *text);
    }
    for (const char* name : {"--since", "--until"}) {
        const std::string* text = value(name);
        if (!text) continue;
        const std::optional<DayNumber> day = day_from_text(*text);
        if (!day) return needs(name, *text);
        (name == std::string_view("--since") ? parsed.period.first : parsed.period.last) = *day;
    }
    if (value("--since") && value("--until") && parsed.period.first > parsed.period.last) {
        return wrong("--since " + *value("--since") + " is after --until " + *value("--until"));
    }
    if (const std::string* step = value("--by")) {
        parsed.by = step_from_word(*step);
        if (!parsed.by) return needs("--by", *step);
    }
    if (const std::string* format = value("--format")) {
        if (*format == "tsv") {
            parsed.format = ReportFormat::tsv;
        } else if (*format == "csv") {
            parsed.format = ReportFormat::csv;
        } else if (*format == "json") {
            parsed.format = ReportFormat::json;
        } else {
            return needs("--format", *format);
        }
    }
    if (const std::string* output = value("--output")) {
        if (output->empty()) return wrong("--output needs a file name");
        parsed.output = *output;
    }
    if (const std::string* name = value("--locale")) {
        const QLocale locale(QString::fromStdString(*name));
        // An unknown name gives the C locale.
        if (locale == QLocale::c() && *name != "C") return needs("--locale", *name);
        parsed.locale = locale;
    }
    if (!folders.empty()) {
        parsed.folder = folders.front();
    } else if (!parsed.help && !parsed.version) {
        return wrong("no FOLDER given: which log folder should be read?");
    }
    return {parsed, {}};
}

} // namespace brimwold
