#include "import_run.h"

#include "log_file_reader.h"
#include "log_files.h"
#include "log_line_parser.h"
#include "model/display_escape.h"
#include "text_decoding.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <new>
#include <optional>

namespace brimwold {

std::string path_text(const std::filesystem::path& path)
{
    // One kind of separator, the system's, however the parts were joined.
    const std::filesystem::path preferred = std::filesystem::path(path).make_preferred();
#ifdef _WIN32
    // UTF-16 units one by one: a name may hold a lone surrogate (NTFS allows
    // it), which u8string() would throw on; it is shown as U+FFFD.
    std::string text;
    const std::wstring& units = preferred.native();
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        append_utf8(text, c);
    }
    return escape_for_display(text);
#else
    const std::u8string text = preferred.u8string();
    return escape_for_display({reinterpret_cast<const char*>(text.data()), text.size()});
#endif
}

ImportMessage uploads_missing_message()
{
    return {ImportBox::uploads_missing, "Uploads.log Not Found",
            "Only Downloads.log will be processed\n\nContinue? What say you?"};
}

ImportMessage downloads_missing_message()
{
    return {ImportBox::downloads_missing, "Downloads.log Not Found",
            "Only Uploads.log will be processed.\n\nA decision is required!"};
}

ImportMessage no_logs_message()
{
    return {ImportBox::no_logs, "DC++ Logs Not Present",
            "Impetuous Fool! You have selected\na directory containing no logs!"};
}

ImportMessage cannot_read_message(const std::filesystem::path& log, std::string_view reason)
{
    return {ImportBox::cannot_read, "Cannot Read Log",
            "The log " + path_text(log) + " could not be read:\n" + std::string(reason)};
}

namespace {

void keep_skipped(LogReadCount& count, std::string_view line, SkipReason reason)
{
    ++count.not_understood;
    if (count.skipped.size() >= kKeptSkippedLines) return;
    std::size_t keep = std::min(line.size(), kSkippedLineTextBytes);
    // Not in the middle of a UTF-8 character.
    while (keep < line.size() && keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    const std::size_t file = count.files.empty() ? 0 : count.files.size() - 1;
    count.skipped.push_back({file, count.lines_in_file, std::string(line.substr(0, keep)), keep < line.size(), reason});
}

} // namespace

void import_log_line(std::string_view line, std::string_view ulordl, clsUserlist& userlist, LogReadCount& count,
                     const CustomLineFormat* custom, LineBytes bytes, TransferFiler* filer)
{
    ++count.lines;
    ++count.lines_in_file;
    const CodePage code_page = count.code_page.value_or(CodePage::windows1252);
    if (custom) {
        if (std::optional<LogLineFields> fields = custom->read(line, direction_from_word(ulordl), code_page)) {
            if (filer) {
                filer->file_record(fields->nickname, std::move(fields->record));
            } else {
                register_transfer(userlist, fields->nickname, std::move(fields->record));
            }
            ++count.records;
            return;
        }
    }
    SkipReason why = SkipReason::none;
    switch (parse_log_line(line, ulordl, userlist, &why, code_page, bytes, filer)) {
    case LineOutcome::registered: ++count.records; break;
    case LineOutcome::not_understood: keep_skipped(count, line, why); break;
    case LineOutcome::blank: break;
    }
}

void import_overlong_line(LogReadCount& count)
{
    ++count.lines;
    ++count.lines_in_file;
    keep_skipped(count, {}, SkipReason::too_long);
}

namespace {

// The direction's custom line format, if one is set and usable.
std::optional<CustomLineFormat> custom_format(std::string_view ulordl, const ImportOptions& options, LogReadCount& count)
{
    const std::optional<std::string>& text = ulordl == kUploadWord ? options.upload_format : options.download_format;
    if (!text) return std::nullopt;
    CustomLineFormat format(*text);
    count.custom_format_lacks = format.missing();
    if (!format.missing().empty()) return std::nullopt;
    return format;
}

// Where one direction's log is, before it is read.
struct LocatedLog {
    std::vector<std::filesystem::path> files; // none: the log is missing
    std::vector<std::filesystem::path> passed_over;
    bool finished_downloads_only = false;
    std::optional<ImportMessage> failure;
};

LocatedLog locate_log(const std::filesystem::path& folder, std::string_view name, std::string_view ulordl)
{
    LocatedLog located;
    const LogFileSearch search = find_log_file(folder, name);
    if (search.failure) {
        located.failure = cannot_read_message(search.failure_path, *search.failure);
        return located;
    }
    if (search.found) {
        located.files.push_back(*search.found);
        located.passed_over = search.passed_over;
        return located;
    }
    // No log of the usual name: maybe one per period.
    DatedLogs dated = find_dated_logs(folder, ulordl);
    if (dated.failure) {
        located.failure = cannot_read_message(dated.failure_path, *dated.failure);
        return located;
    }
    located.finished_downloads_only = dated.files.empty() && dated.finished_downloads;
    located.files = std::move(dated.files);
    return located;
}

std::uint64_t bytes_of(const LocatedLog& log)
{
    std::uint64_t bytes = 0;
    for (const std::filesystem::path& file : log.files) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        if (!error) bytes += size;
    }
    return bytes;
}

// Thrown out of the line loop when the run is to end early.
struct ReadStopped {};

// One direction's log read into a user list of its own, so the two logs
// can be read at the same time.
struct DirectionRead {
    clsUserlist users;
    // Whether the reader runs each user's statistics pass once its log is
    // read, on its own thread.
    bool tally = false;
    LogReadCount count;
    std::optional<ImportMessage> error; // the log could not be read
    bool stopped = false;               // the user or the other log ended the run
    std::exception_ptr fault;           // anything else that went wrong, for the caller
};

class DirectionReader {
public:
    DirectionReader(std::string_view ulordl, const ImportOptions& options, LoadControl* control,
                    const std::atomic<bool>& abandon, DirectionRead& into)
        : ulordl_(ulordl), options_(options), control_(control), abandon_(abandon), into_(into)
    {
        if (control_) {
            bytes_done_ = ulordl == kUploadWord ? &control_->uploads_bytes_done : &control_->downloads_bytes_done;
        }
    }

    void read(const LocatedLog& log)
    {
        if (control_) {
            (ulordl_ == kUploadWord ? control_->uploads_bytes_total : control_->downloads_bytes_total) = bytes_of(log);
        }
        LogReadCount& count = into_.count;
        const std::optional<CustomLineFormat> custom = custom_format(ulordl_, options_, count);
        const CustomLineFormat* format = custom ? &*custom : nullptr;
        try {
            for (const std::filesystem::path& file : log.files) {
                if (!read_file(file, format)) return;
            }
        } catch (const ReadStopped&) {
            into_.stopped = true;
            return;
        }
        filer_.flush();
        if (into_.tally) run_user_passes(into_.users);
    }

private:
    bool stop_wanted() const
    {
        return abandon_.load(std::memory_order_relaxed) || (control_ && control_->stop_wanted());
    }

    void report_bytes(std::uint64_t bytes)
    {
        if (bytes_done_) bytes_done_->fetch_add(bytes, std::memory_order_relaxed);
    }

    // Reads one log file into the list; false when it cannot be read.
    bool read_file(const std::filesystem::path& path, const CustomLineFormat* custom)
    {
        LogReadCount& count = into_.count;
        if (count.files.empty()) count.path = path;
        count.files.push_back(path);
        count.lines_in_file = 0;
        // Progress and the stop flag are looked at every few thousand lines,
        // not per line, so the two readers do not share a cache line per line.
        constexpr std::int64_t kLinesPerCheck = 4096;
        std::uint64_t unreported = 0;
        std::uint64_t counted = 0;
        std::int64_t until_check = kLinesPerCheck;
        const auto after_line = [&](std::size_t bytes) {
            unreported += bytes + 1;
            counted += bytes + 1;
            if (--until_check > 0) return;
            until_check = kLinesPerCheck;
            report_bytes(unreported);
            unreported = 0;
            if (control_ && control_->on_progress) control_->on_progress();
            if (stop_wanted()) throw ReadStopped{};
        };
        if (stop_wanted()) throw ReadStopped{};
        LogReadResult result;
        try {
            result = read_log_lines(
                path,
                [&](std::string_view line, bool ascii) {
                    // The first line that is not UTF-8 settles the log's code page.
                    const bool utf8 = ascii || is_valid_utf8(line);
                    if (!count.code_page && !utf8) {
                        count.code_page = options_.code_page ? *options_.code_page : decide_code_page(path);
                    }
                    import_log_line(line, ulordl_, into_.users, count, custom,
                                    ascii ? LineBytes::ascii : utf8 ? LineBytes::utf8 : LineBytes::not_utf8, &filer_);
                    after_line(line.size());
                },
                [&] {
                    import_overlong_line(count);
                    after_line(kMaxLineBytes);
                });
        } catch (const std::bad_alloc&) {
            result.failure = std::string(kOutOfMemoryReason);
        }
        report_bytes(unreported);
        if (result.failure) {
            into_.error = cannot_read_message(path, *result.failure);
            return false;
        }
        if (result.changed_while_read) count.changed.push_back(path);
        // Line ends of two bytes and a byte-order mark were not counted.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > counted) report_bytes(size - counted);
        count.read = true;
        return true;
    }

    std::string_view ulordl_;
    const ImportOptions& options_;
    LoadControl* control_;
    std::atomic<std::uint64_t>* bytes_done_ = nullptr;
    const std::atomic<bool>& abandon_;
    DirectionRead& into_;
    TransferFiler filer_{into_.users,
                         options_.figures_only ? TransferFiler::Keeping::figures : TransferFiler::Keeping::records};
};

// A direction's count as the summary shows it, with what finding the log
// told; a fault of its reader goes on to the caller.
LogReadCount finished_count(DirectionRead& read, const LocatedLog& log)
{
    if (read.fault) std::rethrow_exception(read.fault);
    LogReadCount count = std::move(read.count);
    count.passed_over = log.passed_over;
    count.finished_downloads_only = log.finished_downloads_only;
    return count;
}

// How the run ends after a direction's read: with its error shown, or
// stopped; nothing when it goes on.
std::optional<LoadOutcome> ending_after(const DirectionRead& read, ImportPrompts& prompts)
{
    if (read.error) {
        prompts.show_error(*read.error);
        return LoadOutcome::unreadable;
    }
    if (read.stopped) return LoadOutcome::stopped;
    return std::nullopt;
}

} // namespace

CodePage decide_code_page(const std::filesystem::path& log)
{
    CodePageVote vote;
    // A second read of the file, only for logs with lines in a code page.
    read_log_lines(log, [&vote](std::string_view line) {
        if (vote.lines() < kCodePageSampleLines && !is_valid_utf8(line)) vote.add_line(line);
    });
    return vote.decide();
}

namespace {

LoadOutcome read_logs(const std::filesystem::path& folder, clsUserlist& userlist, ImportPrompts& prompts,
                      ImportSummary& summary, const ImportOptions& options, LoadControl* control, bool tally)
{
    summary = {};
    const LocatedLog uploads = locate_log(folder, kUploadLogName, kUploadWord);
    if (uploads.failure) {
        prompts.show_error(*uploads.failure);
        return LoadOutcome::unreadable;
    }
    if (uploads.files.empty()) {
        summary.uploads.finished_downloads_only = uploads.finished_downloads_only;
        if (!prompts.ask_yes_no(uploads_missing_message())) return LoadOutcome::stopped;
    }
    if (control && control->stop_wanted()) return LoadOutcome::stopped;

    // The upload log is read on a thread of its own while this one finds and
    // reads the download log. Users still come in the order of a reading
    // one log after the other: the upload log's, then the download log's new
    // ones; each user's records likewise, and each direction's sums are added
    // in file order by one thread, so every figure is what a single reader
    // gives. A failed upload log ends the download read too, as its error is
    // the one shown.
    std::atomic<bool> uploads_failed{false};
    const std::atomic<bool> never{false};
    DirectionRead up;
    DirectionRead down;
    up.tally = down.tally = tally;
    std::thread upload_reader;
    if (!uploads.files.empty()) {
        upload_reader = std::thread([&] {
            try {
                DirectionReader(kUploadWord, options, control, never, up).read(uploads);
            } catch (...) {
                up.fault = std::current_exception();
            }
            if (up.error || up.fault) uploads_failed = true;
        });
    }
    LocatedLog downloads;
    try {
        downloads = locate_log(folder, kDownloadLogName, kDownloadWord);
        if (downloads.failure) {
            down.error = downloads.failure;
        } else if (!downloads.files.empty()) {
            DirectionReader(kDownloadWord, options, control, uploads_failed, down).read(downloads);
        }
    } catch (...) {
        down.fault = std::current_exception();
    }
    if (upload_reader.joinable()) upload_reader.join();

    summary.uploads = finished_count(up, uploads);
    if (const std::optional<LoadOutcome> ended = ending_after(up, prompts)) return *ended;
    summary.downloads = finished_count(down, downloads);
    if (const std::optional<LoadOutcome> ended = ending_after(down, prompts)) return *ended;
    if (downloads.files.empty()) {
        if (!summary.uploads.read) {
            prompts.tell(no_logs_message());
            return LoadOutcome::no_logs;
        }
        if (!prompts.ask_yes_no(downloads_missing_message())) return LoadOutcome::stopped;
    }
    userlist.append(std::move(up.users));
    userlist.append(std::move(down.users));
    return summary.uploads.read || summary.downloads.read ? LoadOutcome::read : LoadOutcome::no_logs;
}

} // namespace

LoadOutcome import_logs(const std::filesystem::path& folder, clsUserlist& userlist, ImportPrompts& prompts,
                        ImportSummary& summary, const ImportOptions& options, LoadControl* control)
{
    return read_logs(folder, userlist, prompts, summary, options, control, false);
}

LoadResult load_folder(const std::filesystem::path& folder, ImportPrompts& prompts, const ImportOptions& options,
                       LoadControl* control)
{
    LoadResult result;
    result.users = std::make_unique<clsUserlist>();
    // Each reader runs its users' passes on its own thread. A log holds one
    // direction, so each tally is one reader's sum, and merging adds it to
    // an empty one: the figures are those of one pass after the merge.
    result.outcome = read_logs(folder, *result.users, prompts, result.summary, options, control, true);
    if (result.outcome == LoadOutcome::read) {
        result.users->userlist_stat_machine();
    } else {
        result.users.reset();
    }
    return result;
}

} // namespace brimwold
