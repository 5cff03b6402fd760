#include "report.h"

#include "client_settings/client_settings.h"
#include "grid_texts/grid_texts.h"
#include "grid_texts/import_summary_text.h"
#include "log_import/import_run.h"
#include "model/display_escape.h"
#include "model/run_both.h"
#include "progress_line.h"

#include <cerrno>
#include <charconv>
#include <optional>
#include <system_error>

namespace brimwold {

namespace {

constexpr const char* kUsage = "usage: brimwold-report FOLDER [--user NICK] [--skipped] [--codepage 1250|1251|1252|1253|1254]";

struct ReportArguments {
    std::string folder;
    std::optional<std::string> user;
    bool skipped = false;
    ImportOptions import;
};

std::optional<ReportArguments> parse_arguments(const std::vector<std::string>& args)
{
    ReportArguments parsed;
    bool have_folder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--user") {
            if (i + 1 >= args.size() || parsed.user) return std::nullopt;
            parsed.user = args[++i];
        } else if (args[i] == "--skipped") {
            parsed.skipped = true;
        } else if (args[i] == "--codepage") {
            if (i + 1 >= args.size() || parsed.import.code_page) return std::nullopt;
            const std::string& text = args[++i];
            int number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
            parsed.import.code_page = code_page_from_number(number);
            if (!parsed.import.code_page) return std::nullopt;
        } else if (!have_folder && !args[i].starts_with("--")) {
            parsed.folder = args[i];
            have_folder = true;
        } else {
            return std::nullopt;
        }
    }
    if (!have_folder) return std::nullopt;
    return parsed;
}

// The folder argument as the system names it: on POSIX systems its bytes
// as they are (any bytes make a name), on Windows UTF-8.
std::filesystem::path path_from_argument(const std::string& argument)
{
#ifdef _WIN32
    return std::filesystem::path(std::u8string(argument.begin(), argument.end()));
#else
    return std::filesystem::path(argument);
#endif
}

// The user named `nickname`, or failing that the one whose name is shown as
// `nickname` (so a name with controls can be given as it was shown).
const clsUser* find_user(const clsUserlist& users, const std::string& nickname)
{
    if (const clsUser* user = users.user_info(nickname)) return user;
    for (std::int64_t i = 0; i < users.numUsers(); ++i) {
        const clsUser& user = users.user_index(i);
        if (escape_for_display(user.user()) == nickname) return &user;
    }
    return nullptr;
}

// Answers Yes to a missing log; notices and errors go to `err`.
class ReportPrompts final : public ImportPrompts {
public:
    ReportPrompts(std::ostream& err, ProgressLine& progress) : err_(err), progress_(progress) {}

    bool ask_yes_no(const ImportMessage& message) override
    {
        const char* missing = message.box == ImportBox::uploads_missing ? "Uploads.log" : "Downloads.log";
        write(std::string("brimwold-report: ") + missing + " not found; reading the other log only");
        return true;
    }
    void tell(const ImportMessage& message) override { write(message.text); }
    void show_error(const ImportMessage& message) override { write(message.text); }

private:
    void write(const std::string& text)
    {
        const ProgressLine::Pause quiet(progress_);
        err_ << text << '\n';
    }

    std::ostream& err_;
    ProgressLine& progress_;
};

void write_row(std::ostream& out, const QStringList& cells) { out << cells.join(u'\t').toStdString() << '\n'; }

// The user list's rows begin .. end-1: one locale for every row, only the
// shown cells, and the name straight from its UTF-8.
std::string user_rows(const clsUserlist& users, std::int64_t begin, std::int64_t end)
{
    const QLocale locale;
    std::string rows;
    for (std::int64_t i = begin; i < end; ++i) {
        const clsUser& user = users.user_index(i);
        rows += escape_for_display(user.user());
        for (int col : {1, 2}) {
            rows += '\t';
            const QByteArray figure = grid_texts::user_list_cell(user, col, locale).toUtf8();
            rows.append(figure.constData(), static_cast<std::size_t>(figure.size()));
        }
        rows += '\n';
    }
    return rows;
}

// A list may hold hundreds of thousands of users: a long one is formatted
// in two halves at once.
void write_user_rows(std::ostream& out, const clsUserlist& users)
{
    constexpr std::int64_t kRowsOnTwoThreads = 20000;
    const std::int64_t count = users.numUsers();
    if (count < kRowsOnTwoThreads) {
        out << user_rows(users, 0, count);
        return;
    }
    const std::int64_t half = count / 2;
    std::string first;
    std::string second;
    run_both([&] { first = user_rows(users, 0, half); }, [&] { second = user_rows(users, half, count); });
    out << first << second;
}

template <std::size_t N>
void write_statistics(std::ostream& out, const QString& corner, const QStringList& labels,
                      const std::array<grid_texts::StatisticsRow, N>& values)
{
    write_row(out, QStringList{corner} + grid_texts::statistics_column_headers());
    for (std::size_t row = 0; row < N; ++row) {
        write_row(out, {labels[static_cast<qsizetype>(row)], values[row][0], values[row][1]});
    }
}

void write_files(std::ostream& out, const char* title, const clsFileList& list, Direction direction)
{
    out << '\n' << title << '\n';
    write_row(out, grid_texts::file_list_headers());
    const qsizetype shown_columns = grid_texts::file_list_headers().size();
    for (const QStringList& row : grid_texts::file_list_rows(list, direction)) write_row(out, row.mid(0, shown_columns));
}

// LOG:LINE: REASON: TEXT for every line kept, then how many more there were.
void write_skipped_lines(std::ostream& err, const ImportSummary& summary)
{
    for (const auto& [log, direction] : {std::pair{&summary.uploads, Direction::upload}, std::pair{&summary.downloads, Direction::download}}) {
        for (const SkippedLine& line : log->skipped) {
            err << grid_texts::shown_file_of(*log, line).toStdString() << ':' << line.line_number << ": " << grid_texts::shown_reason(line).toStdString() << ": "
                << grid_texts::shown_line(line).toStdString() << '\n';
        }
        const std::int64_t more = log->not_understood - static_cast<std::int64_t>(log->skipped.size());
        if (more > 0) {
            err << grid_texts::log_label(*log, direction).toStdString() << ": " << more << " more lines not understood\n";
        }
    }
}

} // namespace

int run_report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool err_is_terminal)
{
    const std::optional<ReportArguments> parsed = parse_arguments(args);
    if (!parsed) {
        err << kUsage << '\n';
        return kReportUsageOrNoData;
    }

    const std::filesystem::path folder = path_from_argument(parsed->folder);
    const std::string shown_folder = escape_for_display(parsed->folder);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
            err << "brimwold-report: cannot read " << shown_folder << ": " << error.message() << '\n';
            return kReportUnreadableLog;
        }
        err << "brimwold-report: " << shown_folder << " is not a folder\n";
        return kReportUsageOrNoData;
    }
    LoadControl control;
    ProgressLine progress(err, control, err_is_terminal ? kProgressFromBytes : kNoProgress);
    ReportPrompts prompts(err, progress);
    LoadResult loaded;
    {
        const ProgressLine::Running shown(progress);
        loaded = load_folder(folder, prompts, with_client_log_formats(parsed->import, folder), &control);
    }
    switch (loaded.outcome) {
    case LoadOutcome::read: break;
    case LoadOutcome::unreadable: return kReportUnreadableLog;
    case LoadOutcome::stopped:
    case LoadOutcome::no_logs: return kReportUsageOrNoData;
    }
    const clsUserlist& userlist = *loaded.users;
    const ImportSummary& summary = loaded.summary;

    const clsUser* selected = nullptr;
    if (parsed->user) {
        selected = find_user(userlist, *parsed->user);
        if (!selected) {
            err << "no user named " << escape_for_display(*parsed->user) << '\n';
            return kReportUsageOrNoData;
        }
    }

    errno = 0; // a failed write leaves its reason here
    write_row(out, grid_texts::user_list_headers());
    write_user_rows(out, userlist);
    out << '\n';
    write_statistics(out, QString(), grid_texts::total_stats_labels(), grid_texts::total_stats_values(userlist));

    if (selected) {
        const clsFileList& files = selected->filelist();
        out << '\n';
        write_statistics(out, grid_texts::shown_name(selected->user()), grid_texts::user_stats_labels(),
                         grid_texts::user_stats_values(files));
        write_files(out, "Uploads", files, Direction::upload);
        write_files(out, "Downloads", files, Direction::download);
    }
    out.flush();
    if (!out) {
        const int reason = errno != 0 ? errno : EIO;
        err << "brimwold-report: cannot write the report: " << std::generic_category().message(reason) << '\n';
        return kReportUnreadableLog;
    }
    err << grid_texts::import_summary_text(summary).toStdString() << '\n';
    if (parsed->skipped) write_skipped_lines(err, summary);
    return kReportOk;
}

} // namespace brimwold
