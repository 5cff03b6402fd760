#include "report.h"

#include "report_arguments.h"

#include "export/safe_file.h"
#include "export/table_formats.h"

#include "client_settings/client_settings.h"
#include "grid_texts/grid_texts.h"
#include "grid_texts/import_summary_text.h"
#include "history/transfer_history.h"
#include "history/userlist_in_period.h"
#include "log_import/import_run.h"
#include "model/display_escape.h"
#include "speed/huge_page_allocator.h"
#include "speed/run_both.h"
#include "progress_line.h"
#include "version.h"


#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

namespace brimwold {

namespace {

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
    // The exact name goes first, so a user whose real name looks like another's shown form is
    // still found by it. The second search escapes name after name until one matches and returns
    // the first in list order. The pointer leads into `users` and is good only while that list
    // lives.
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
    void tell(const ImportMessage& message) override { write("brimwold-report: " + one_line(message.text)); }
    void show_error(const ImportMessage& message) override { write("brimwold-report: " + one_line(message.text)); }

private:
    // A box's lines as one line of a terminal.
    static std::string one_line(const std::string& text)
    {
        std::string line;
        for (const char c : text) {
            if (c != '\n') {
                line += c;
            } else if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        }
        return line;
    }

    void write(const std::string& text)
    {
        // Pause erases the progress line and keeps its lock until the text is out, so the drawing
        // thread cannot write in the middle of a message. Without it the message would start at
        // the end of the progress line.
        const ProgressLine::Pause quiet(progress_);
        err_ << text << '\n';
    }

    std::ostream& err_;
    ProgressLine& progress_;
};

// How cells are written: TSV in the user's regional settings, or CSV with
// RFC 4180 quoting, "." as the decimal mark and no grouping.
struct Cells {
    bool csv = false;
    QLocale locale = grid_texts::numbers_locale();

    static Cells for_format(ReportFormat format)
    {
        if (format != ReportFormat::csv) return {};
        // Fixed here rather than taken from the settings, so --locale does not change a CSV
        // report: 1234.5 keeps its point and gets no separator at the thousands.
        QLocale plain = QLocale::c();
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return {true, plain};
    }

    // A row's first cell is its name (a nickname, a file name, a label),
    // which CSV guards against reading as a formula; the others are figures.
    template <typename Text>
    void add(Text& line, std::string_view cell, bool first) const
    {
        if (csv) {
            append_csv_cell(line, cell, first, first);
            return;
        }
        // In TSV a cell goes in as it is, with no quoting: a tab or line end inside it would split
        // the row, so callers must pass text that has neither.
        if (!first) line += '\t';
        line += cell;
    }
    template <typename Text>
    void end(Text& line) const
    {
        line += csv ? "\r\n" : "\n";
    }
};

void write_row(std::ostream& out, const Cells& cells, const QStringList& row)
{
    std::string line;
    for (qsizetype i = 0; i < row.size(); ++i) cells.add(line, row[i].toStdString(), i == 0);
    cells.end(line);
    out << line;
}

void write_empty_row(std::ostream& out, const Cells& cells)
{
    std::string line;
    cells.end(line);
    out << line;
}

// The user list's rows begin .. end-1: the name straight from its UTF-8,
// the figures without a QString each, in memory taken in huge pages where
// the system has them (megabytes of fresh small pages cost more than the
// rows' formatting here).
// Its figures are written as megabytes, as every shown figure column is.
static_assert(std::ranges::all_of(grid_texts::kUserListColumnShapes, [](const grid_texts::UserListColumnShape& column) {
    return column.header[0] == '\0' || column.bytes == Direction::none || column.unit == grid_texts::kMegabyte;
}));
using RowsText = std::basic_string<char, std::char_traits<char>, HugePageAllocator<char>>;
RowsText user_rows(const clsUserlist& users, std::int64_t begin, std::int64_t end, const Cells& cells,
                   const grid_texts::MegabyteTexts& megabytes)
{
    RowsText rows;
    // A row has some forty bytes: room for all at once, not grown by copies.
    rows.reserve(static_cast<std::size_t>(end - begin) * 48);
    std::string name;
    std::string figure;
    // Tallies lie wherever their log put them: ask for each a few rows ahead.
    constexpr std::int64_t kAhead = 8;
    for (std::int64_t i = begin; i < end; ++i) {
        if (i + kAhead < end) users.prefetch_tallies_at(i + kAhead);
        const clsUser& user = users.user_index(i);
        for (const grid_texts::UserListColumnShape& column : grid_texts::kUserListColumnShapes) {
            if (column.header[0] == '\0') continue; // the window's hidden sort keys
            if (column.bytes == Direction::none) {
                name.clear();
                append_for_display(name, user.user());
                cells.add(rows, name, true);
            } else {
                figure.clear();
                megabytes.append(figure, grid_texts::user_list_bytes(user, column.bytes));
                cells.add(rows, figure, false);
            }
        }
        cells.end(rows);
    }
    return rows;
}

// A list of a few thousand users or more is formatted in two halves at
// once (a thread costs less than a thousand rows).
void write_user_rows(std::ostream& out, const clsUserlist& users, const Cells& cells)
{
    constexpr std::int64_t kRowsOnTwoThreads = 2000;
    const grid_texts::MegabyteTexts megabytes(cells.locale);
    const std::int64_t count = users.numUsers();
    if (count < kRowsOnTwoThreads) {
        const RowsText rows = user_rows(users, 0, count, cells, megabytes);
        out.write(rows.data(), static_cast<std::streamsize>(rows.size()));
        return;
    }
    const std::int64_t half = count / 2;
    RowsText first;
    RowsText second;
    // Each lambda fills only its own string. run_both returns after both have finished, so the
    // references stay good and neither string is read too early; if one throws, none of these rows
    // has been written. `first` goes out before `second`, which keeps the order of the list.
    run_both([&] { first = user_rows(users, 0, half, cells, megabytes); },
             [&] { second = user_rows(users, half, count, cells, megabytes); });
    for (const RowsText* rows : {&first, &second}) out.write(rows->data(), static_cast<std::streamsize>(rows->size()));
}

// A table of N rows, each a label and two figures, under a header row that starts with `corner`.
// `labels` must hold at least N entries, in the order of `values`, since the index is not checked
// here.
template <std::size_t N>
void write_statistics(std::ostream& out, const Cells& cells, const QString& corner, const QStringList& labels,
                      const std::array<grid_texts::StatisticsRow, N>& values)
{
    write_row(out, cells, QStringList{corner} + grid_texts::statistics_column_headers());
    for (std::size_t row = 0; row < N; ++row) {
        write_row(out, cells, {labels[static_cast<qsizetype>(row)], values[row][0], values[row][1]});
    }
}

// A user's transfers of one direction, each row written as it is made: a
// user may have millions.
void write_files(std::ostream& out, const Cells& cells, const char* title, const clsFileList& list, Direction direction)
{
    write_empty_row(out, cells);
    write_row(out, cells, {QString::fromLatin1(title)});
    write_row(out, cells, grid_texts::file_list_headers());
    const int shown_columns = static_cast<int>(grid_texts::file_list_headers().size());
    std::string line;
    list.for_each_file([&](const clsFileProperties& record) {
        // The list holds both directions; write_tables therefore has it walked twice, once for
        // each section, and each walk passes over the other direction's records.
        if (record.direction() != direction) return;
        line.clear();
        for (int c = 0; c < shown_columns; ++c) {
            cells.add(line, grid_texts::file_list_cell(record, c, cells.locale).toStdString(), c == 0);
        }
        cells.end(line);
        out << line;
    });
}

// One row for each tally in the order given, without adding steps that are missing from `periods`.
// step_label names the row from the tally's day and the step, so `step` must be the one `periods`
// was built with.
void write_periods(std::ostream& out, const Cells& cells, const std::vector<TransferHistory::DayTally>& periods, Step step)
{
    write_empty_row(out, cells);
    write_row(out, cells,
              {QStringLiteral("Period"), QStringLiteral("Uploaded Mb"), QStringLiteral("Downloaded Mb"),
               QStringLiteral("Uploads"), QStringLiteral("Downloads")});
    for (const TransferHistory::DayTally& period : periods) {
        write_row(out, cells,
                  {QString::fromStdString(step_label(period.day, step)), grid_texts::megabytes(period.uploaded, cells.locale),
                   grid_texts::megabytes(period.downloaded, cells.locale), grid_texts::whole_number(period.uploads, cells.locale),
                   grid_texts::whole_number(period.downloads, cells.locale)});
    }
}

// The statistics as tables: the user list, the totals, the periods, the user.
void write_tables(std::ostream& out, const Cells& cells, const clsUserlist& users, const clsUser* selected,
                  const std::optional<Step>& by, const std::vector<TransferHistory::DayTally>& periods)
{
    write_row(out, cells, grid_texts::user_list_headers());
    write_user_rows(out, users, cells);
    write_empty_row(out, cells);
    write_statistics(out, cells, QString(), grid_texts::total_stats_labels(),
                     grid_texts::total_stats_values(users, cells.locale));
    // `by` decides, not `periods`: when --by was given but there are no tallies, the section still
    // appears with its header.
    if (by) write_periods(out, cells, periods, *by);
    if (selected) {
        const clsFileList& files = selected->filelist();
        write_empty_row(out, cells);
        write_statistics(out, cells, grid_texts::shown_name(selected->user()), grid_texts::user_stats_labels(),
                         grid_texts::user_stats_values(files, cells.locale));
        write_files(out, cells, "Uploads", files, Direction::upload);
        write_files(out, cells, "Downloads", files, Direction::download);
    }
}

// Whole bytes and seconds as JSON integers; every figure the logs give is
// below 2^53, so the integer is exact.
std::int64_t whole(double value) { return static_cast<std::int64_t>(value); }

// One direction's figures; the keys of every object here are in sorted
// order, as the report has always written them.
void json_direction(JsonStream& json, std::string_view key, double bytes, std::int64_t files, std::int64_t mylist,
                    double average_speed, double seconds)
{
    // average_speed_kbps is the one figure here that may keep a fraction; whole() drops that of
    // bytes and seconds, so 12.9 seconds is written as 12.
    json.begin_object(key);
    json.number("average_speed_kbps", average_speed);
    json.integer("bytes", whole(bytes));
    json.integer("files", files);
    json.integer("mylist", mylist);
    json.integer("seconds", whole(seconds));
    json.end_object();
}

void json_files(JsonStream& json, std::string_view key, const clsFileList& list, Direction direction)
{
    json.begin_array(key);
    list.for_each_file([&](const clsFileProperties& f) {
        if (f.direction() != direction) return;
        json.begin_object();
        json.integer("bytes", whole(f.theory_size()));
        json.text("date", f.fdate());
        json.text("file", f.FileName());
        json.integer("seconds", whole(f.timetaken()));
        json.integer("size", whole(f.sizeComp()));
        json.number("speed_kbps", f.speed());
        json.text("time", f.ftime());
        json.end_object();
    });
    json.end_array();
}

// Writes the report as one object through one JsonStream, so each begin_ needs its end_ in the
// right place. "periods" is there only with --by and "user" only with --user; "totals" and "users"
// are there in every report. Names go in as they are stored, without the display escaping of the
// tables.
void write_json(std::ostream& out, const clsUserlist& users, const clsUser* selected, const std::optional<Step>& by,
                const std::vector<TransferHistory::DayTally>& periods)
{
    JsonStream json(out);
    json.begin_object();
    if (by) {
        json.begin_array("periods");
        for (const TransferHistory::DayTally& period : periods) {
            json.begin_object();
            json.integer("downloaded_bytes", whole(period.downloaded));
            json.integer("downloads", period.downloads);
            json.text("period", step_label(period.day, *by));
            json.integer("uploaded_bytes", whole(period.uploaded));
            json.integer("uploads", period.uploads);
            json.end_object();
        }
        json.end_array();
    }
    // A count of 0 gives a mean of 0 and not a division by zero, whose result, NaN or infinity,
    // JSON has no way to write. Speeds adding up to 300 over a count of 4 give 75.
    const auto mean = [](double sum, std::int64_t count) { return count == 0 ? 0.0 : sum / static_cast<double>(count); };
    json.begin_object("totals");
    json_direction(json, "downloaded", users.size_total_DL(), users.count_total_DL(), users.mylist_total_DL(),
                   mean(users.speed_total_DL(), users.speed_users_DL()), users.timetaken_total_DL());
    json_direction(json, "uploaded", users.size_total_UL(), users.count_total_UL(), users.mylist_total_UL(),
                   mean(users.speed_total_UL(), users.speed_users_UL()), users.timetaken_total_UL());
    json.integer("users", users.numUsers());
    json.end_object();
    if (selected) {
        const clsFileList& f = selected->filelist();
        json.begin_object("user");
        json_direction(json, "downloaded", f.size_DL_Theory(), f.count_DL_Complete(), f.count_DL_MyList(),
                       f.speed_DL_average(), f.timetaken_DL());
        json_files(json, "downloads", f, Direction::download);
        json.text("nick", selected->user());
        json_direction(json, "uploaded", f.size_UL_Theory(), f.count_UL_Complete(), f.count_UL_MyList(),
                       f.speed_UL_average(), f.timetaken_UL());
        json_files(json, "uploads", f, Direction::upload);
        json.end_object();
    }
    json.begin_array("users");
    for (std::int64_t i = 0; i < users.numUsers(); ++i) {
        const clsUser& user = users.user_index(i);
        json.begin_object();
        json.integer("downloaded_bytes", whole(user.filelist().size_DL_Theory()));
        json.text("nick", user.user());
        json.integer("uploaded_bytes", whole(user.filelist().size_UL_Theory()));
        json.end_object();
    }
    json.end_array();
    json.end_object();
    json.finish();
}

// LOG:LINE: REASON: TEXT for every line kept, then how many more there were.
void write_skipped_lines(std::ostream& err, const ImportSummary& summary)
{
    for (const auto& [log, direction] : {std::pair{&summary.uploads, Direction::upload}, std::pair{&summary.downloads, Direction::download}}) {
        for (const SkippedLine& line : log->skipped) {
            err << grid_texts::shown_file_of(*log, line).toStdString() << ':' << line.line_number << ": " << grid_texts::shown_reason(line).toStdString() << ": "
                << grid_texts::shown_line(line).toStdString() << '\n';
        }
        // `skipped` may hold fewer lines than were counted: 1200 not understood with 1000 kept
        // gives "200 more lines". When all were kept, nothing is added.
        const std::int64_t more = log->not_understood - static_cast<std::int64_t>(log->skipped.size());
        if (more > 0) {
            err << grid_texts::log_label(*log, direction).toStdString() << ": " << more << " more lines not understood\n";
        }
    }
}

} // namespace

int run_report(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool err_is_terminal)
{
    const ParsedArguments arguments = parse_report_arguments(args);
    if (!arguments.arguments) {
        err << "brimwold-report: " << arguments.problem << '\n' << kReportUsage << '\n';
        return kReportUsageOrNoData;
    }
    const std::optional<ReportArguments>& parsed = arguments.arguments;
    if (parsed->help) {
        out << kReportUsage << "\n\n" << kReportHelp;
        out.flush();
        return out ? kReportOk : kReportUnreadableLog;
    }
    if (parsed->locale) QLocale::setDefault(*parsed->locale);
    if (parsed->version) {
        out << "brimwold-report " << BRIMWOLD_VERSION << '\n';
        out.flush();
        return out ? kReportOk : kReportUnreadableLog;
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
    // Only the file lists, periods and steps need every record.
    ImportOptions import = with_client_log_formats(parsed->import, folder);
    import.figures_only = !parsed->user && !parsed->by && parsed->period.is_all();
    LoadControl control;
    ProgressLine progress(err, control, err_is_terminal ? kProgressFromBytes : kNoProgress);
    ReportPrompts prompts(err, progress);
    LoadResult loaded;
    {
        const ProgressLine::Running shown(progress);
        loaded = load_folder(folder, prompts, import, &control);
    }
    switch (loaded.outcome) {
    case LoadOutcome::read: break;
    case LoadOutcome::unreadable: return kReportUnreadableLog;
    case LoadOutcome::stopped:
    case LoadOutcome::no_logs: return kReportUsageOrNoData;
    }
    const ImportSummary& summary = loaded.summary;
    // A period is a list of its own transfers, so every figure follows it.
    std::unique_ptr<clsUserlist> in_period;
    if (!parsed->period.is_all()) {
        in_period = userlist_in_period(*loaded.users, parsed->period);
        run_statistics_passes(*in_period);
    }
    const clsUserlist& userlist = in_period ? *in_period : *loaded.users;

    const clsUser* selected = nullptr;
    if (parsed->user) {
        selected = find_user(userlist, *parsed->user);
        if (!selected) {
            err << "brimwold-report: no user named " << escape_for_display(*parsed->user) << '\n';
            return kReportUsageOrNoData;
        }
    }

    std::vector<TransferHistory::DayTally> periods;
    if (parsed->by) periods = TransferHistory(userlist).bars(kAllTime, *parsed->by);

    const auto write_report = [&](std::ostream& to) {
        if (parsed->format == ReportFormat::json) {
            write_json(to, userlist, selected, parsed->by, periods);
        } else {
            write_tables(to, Cells::for_format(parsed->format), userlist, selected, parsed->by, periods);
        }
        to.flush();
    };
    if (parsed->output) {
        // Into the file whole, or the file as it was.
        const QString file = QString::fromUtf8(parsed->output->data(), static_cast<qsizetype>(parsed->output->size()));
        if (const QString failure = write_whole_file(file, write_report); !failure.isEmpty()) {
            err << "brimwold-report: could not write " << escape_for_display(*parsed->output) << ": "
                << failure.toStdString() << '\n';
            return kReportUnreadableLog;
        }
    } else {
        errno = 0; // a failed write leaves its reason here
        write_report(out);
        if (!out) {
            const int reason = errno != 0 ? errno : EIO;
            err << "brimwold-report: cannot write the report: " << std::generic_category().message(reason) << '\n';
            return kReportUnreadableLog;
        }
    }
    err << grid_texts::import_summary_text(summary).toStdString() << '\n';
    if (parsed->skipped) write_skipped_lines(err, summary);
    return kReportOk;
}

} // namespace brimwold
