#include "import_run.h"

#include "speed/thread_scratch.h"

#include "log_file_reader.h"
#include "log_files.h"
#include "log_share.h"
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

namespace {
std::atomic<bool> reads_fail_for_memory[3] = {false, false, false};
}

void fail_log_reads_for_memory(Direction direction, bool fail) noexcept
{
    reads_fail_for_memory[static_cast<std::size_t>(direction)].store(fail, std::memory_order_relaxed);
}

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
    // The separators stay single: no Windows name holds a backslash.
    std::string shown;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\\', start);
        shown += escape_for_display(std::string_view(text).substr(start, end - start));
        if (end == std::string::npos) return shown;
        shown += '\\';
        start = end + 1;
    }
#else
    const std::u8string text = preferred.u8string();
    return escape_for_display({reinterpret_cast<const char*>(text.data()), text.size()});
#endif
}

ImportMessage uploads_missing_message()
{
    return {ImportBox::uploads_missing, "Uploads.log Not Found",
            "Only Downloads.log will be processed\n\nContinue? What say you?", {}, {}};
}

ImportMessage downloads_missing_message()
{
    return {ImportBox::downloads_missing, "Downloads.log Not Found",
            "Only Uploads.log will be processed.\n\nA decision is required!", {}, {}};
}

ImportMessage no_logs_message()
{
    return {ImportBox::no_logs, "DC++ Logs Not Present",
            "Impetuous Fool! You have selected\na directory containing no logs!", {}, {}};
}

ImportMessage cannot_read_message(const std::filesystem::path& log, std::string_view reason)
{
    return {ImportBox::cannot_read, "Cannot Read Log", "The log " + path_text(log) + " could not be read:\n" + std::string(reason),
            path_text(log), std::string(reason)};
}

ImportMessage no_such_folder_message(const std::filesystem::path& folder)
{
    return {ImportBox::no_such_folder, "Folder Not Found", path_text(folder) + ": no such folder", path_text(folder), {}};
}

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

void keep_skipped(LogReadCount& count, std::string_view line, SkipReason reason,
                  const CustomLineFormat* custom = nullptr, std::string_view ulordl = {})
{
    ++count.not_understood;
    if (count.skipped.size() >= kKeptSkippedLines) return;
    // In a log of the user's own format the format says why, not the
    // built-in layouts.
    std::string detail;
    if (custom) detail = "does not match the custom " + std::string(ulordl) + " format at " + custom->mismatch(line);
    std::size_t keep = std::min(line.size(), kSkippedLineTextBytes);
    // Not in the middle of a UTF-8 character.
    while (keep < line.size() && keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    const std::size_t file = count.files.empty() ? 0 : count.files.size() - 1;
    count.skipped.push_back(
        {file, count.lines_in_file, std::string(line.substr(0, keep)), keep < line.size(), reason, std::move(detail)});
}

} // namespace

namespace {

// A line in the user's own format, filed; false when it is not in it.
bool import_custom_line(std::string_view line, Direction direction, const CustomLineFormat& custom, CodePage code_page,
                        LineBytes bytes, clsUserlist& userlist, TransferFiler* filer)
{
    if (direction == Direction::none) return false;
    CustomLineScratch& scratch = thread_scratch<CustomLineScratch, struct CustomScratch>();
    TransferParts& parts = thread_scratch<TransferParts, struct CustomParts>();
    if (!custom.read_parts(line, scratch, parts)) return false;
    const bool utf8 = bytes == LineBytes::unchecked ? is_valid_utf8(line) : bytes != LineBytes::not_utf8;
    file_parts(parts, direction, utf8, code_page, userlist, filer);
    return true;
}

// import_log_line, made part of each reader's line loop: a call per line
// costs more than the counting it does.
BRIMWOLD_ALWAYS_INLINE void import_line(std::string_view line, std::string_view ulordl, clsUserlist& userlist,
                                        LogReadCount& count, const CustomLineFormat* custom, LineBytes bytes,
                                        TransferFiler* filer)
{
    ++count.lines;
    ++count.lines_in_file;
    // Logs joined with copy /b or cat keep each part's byte-order mark.
    if (line.starts_with(kUtf8ByteOrderMark)) line.remove_prefix(kUtf8ByteOrderMark.size());
    const CodePage code_page = count.code_page.value_or(CodePage::windows1252);
    if (custom && import_custom_line(line, direction_from_word(ulordl), *custom, code_page, bytes, userlist, filer)) {
        ++count.records;
        ++count.custom_format_records;
        return;
    }
    SkipReason why = SkipReason::none;
    switch (parse_log_line(line, ulordl, userlist, &why, code_page, bytes, filer)) {
    case LineOutcome::registered: ++count.records; break;
    case LineOutcome::not_understood: keep_skipped(count, line, why, custom, ulordl); break;
    case LineOutcome::blank: break;
    }
}

} // namespace

void import_log_line(std::string_view line, std::string_view ulordl, clsUserlist& userlist, LogReadCount& count,
                     const CustomLineFormat* custom, LineBytes bytes, TransferFiler* filer)
{
    import_line(line, ulordl, userlist, count, custom, bytes, filer);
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
    count.custom_format_problem = format.problem();
    if (!format.usable()) return std::nullopt;
    count.custom_format_used = true;
    return format;
}

// Where one direction's log is, before it is read.
struct LocatedLog {
    std::vector<std::filesystem::path> files; // none: the log is missing
    std::vector<std::filesystem::path> passed_over;
    std::vector<std::filesystem::path> finished_downloads;
    std::optional<ImportMessage> failure;
};

LocatedLog locate_log(const std::filesystem::path& folder, std::string_view name, std::string_view ulordl)
{
    LocatedLog located;
    if (ulordl == kDownloadWord) located.finished_downloads = find_finished_downloads_logs(folder);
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

// One vote over every log of a load, from the lines that are not UTF-8 (up
// to kCodePageSampleLines of each log) and the nicknames written in UTF-8
// met on the way; a look at `stop_wanted` every megabyte.
FolderCodePageVote::Decision vote_on_code_page(const std::vector<std::pair<std::filesystem::path, Direction>>& logs,
                                               const std::function<bool()>& stop_wanted)
{
    struct SampleTaken {};
    FolderCodePageVote vote;
    std::uint64_t bytes_since_check = 0;
    for (const auto& entry : logs) {
        // Named, not bound: a lambda may not capture a structured binding (clang 14).
        const std::filesystem::path& log = entry.first;
        const Direction direction = entry.second;
        std::int64_t sampled = 0;
        try {
            read_log_lines(log, [&](std::string_view line, bool ascii) {
                bytes_since_check += line.size() + 1;
                if (bytes_since_check >= (std::uint64_t{1} << 20)) {
                    bytes_since_check = 0;
                    if (stop_wanted()) throw ReadStopped{};
                }
                if (ascii) return; // reads alike in every code page
                if (line.starts_with(kUtf8ByteOrderMark)) line.remove_prefix(kUtf8ByteOrderMark.size());
                SkipReason why = SkipReason::none;
                if (!is_valid_utf8(line)) {
                    const std::optional<TransferParts> parts = line_parts_in_full(line, direction, why, false);
                    vote.add_line(line, parts ? parts->nickname : std::string_view());
                    if (++sampled >= kCodePageSampleLines) throw SampleTaken{};
                } else if (const std::optional<TransferParts> parts = line_parts_in_full(line, direction, why, true)) {
                    // The same user, before and after the client wrote UTF-8.
                    vote.add_utf8_nickname(parts->nickname);
                }
            });
        } catch (const SampleTaken&) {
        }
    }
    return vote.decide();
}

// The code page of every line of a load that is not UTF-8: the user's
// choice, or voted on once for the whole folder by the first reader that
// meets such a line, while the other waits, so both read their logs alike.
class LoadCodePage {
public:
    explicit LoadCodePage(std::optional<CodePage> chosen)
    {
        if (chosen) decision_ = FolderCodePageVote::Decision{*chosen, CodePageReason::chosen};
    }
    void add_logs(const std::vector<std::filesystem::path>& files, Direction direction)
    {
        const std::lock_guard lock(mutex_);
        for (const std::filesystem::path& file : files) logs_.emplace_back(file, direction);
    }
    CodePage get(const std::function<bool()>& stop_wanted)
    {
        const std::lock_guard lock(mutex_);
        if (!decision_) decision_ = vote_on_code_page(logs_, stop_wanted);
        return decision_->code_page;
    }
    // Nothing when no line needed one.
    std::optional<FolderCodePageVote::Decision> decision() const
    {
        const std::lock_guard lock(mutex_);
        return decision_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::filesystem::path, Direction>> logs_;
    std::optional<FolderCodePageVote::Decision> decision_;
};

// Takes one line as a reader does: the first line that is not UTF-8 asks
// for the load's code page, which its lines are then read in.
BRIMWOLD_ALWAYS_INLINE void take_line(std::string_view line, bool ascii, std::string_view ulordl, LoadCodePage& code_page,
                                      clsUserlist& users, LogReadCount& count, const CustomLineFormat* custom,
                                      TransferFiler& filer, const std::function<bool()>& stop_wanted)
{
    const bool utf8 = ascii || is_valid_utf8(line);
    if (!count.code_page && !utf8) count.code_page = code_page.get(stop_wanted);
    import_line(line, ulordl, users, count, custom, ascii ? LineBytes::ascii : utf8 ? LineBytes::utf8 : LineBytes::not_utf8,
                &filer);
}

// Counts the bytes of lines read for a load's progress, and looks at the
// stop flag, every few thousand lines rather than per line, so the reading
// threads do not share a cache line per line; and at least every 64 KiB of
// lines, which the slowest line format takes under 10 ms to read, so a stop
// is never far off.
class ReadProgress {
public:
    ReadProgress(LoadControl* control, std::atomic<std::uint64_t>* bytes_done,
                 std::function<bool()> stop_wanted)
        : control_(control), bytes_done_(bytes_done), stop_wanted_(std::move(stop_wanted))
    {
    }
    void after_line(std::size_t bytes)
    {
        unreported_ += bytes + 1;
        counted_ += bytes + 1;
        bytes_since_check_ += bytes + 1;
        if (--until_check_ > 0 && bytes_since_check_ < kBytesPerCheck) return;
        until_check_ = kLinesPerCheck;
        bytes_since_check_ = 0;
        report_unreported();
        if (control_ && control_->on_progress) control_->on_progress();
        if (stop_wanted_()) throw ReadStopped{};
    }
    void report(std::uint64_t bytes)
    {
        if (bytes_done_) bytes_done_->fetch_add(bytes, std::memory_order_relaxed);
    }
    void report_unreported()
    {
        report(unreported_);
        unreported_ = 0;
    }
    // Bytes of lines read since the start, line ends counted as one byte.
    std::uint64_t counted() const noexcept { return counted_; }
    void add_counted(std::uint64_t bytes) noexcept { counted_ += bytes; }

private:
    static constexpr std::int64_t kLinesPerCheck = 4096;
    static constexpr std::uint64_t kBytesPerCheck = 64 * 1024;
    LoadControl* control_;
    std::atomic<std::uint64_t>* bytes_done_;
    std::function<bool()> stop_wanted_;
    std::uint64_t unreported_ = 0;
    std::uint64_t counted_ = 0;
    std::int64_t until_check_ = kLinesPerCheck;
    std::uint64_t bytes_since_check_ = 0;
};

std::atomic<std::uint64_t>* bytes_done_of(LoadControl* control, std::string_view ulordl)
{
    if (!control) return nullptr;
    return ulordl == kUploadWord ? &control->uploads_bytes_done : &control->downloads_bytes_done;
}

// Adds the lines a helper read after the owner's into the owner's count.
void add_helped_count(LogReadCount& count, LogReadCount&& helped)
{
    const std::size_t file = count.files.empty() ? 0 : count.files.size() - 1;
    for (SkippedLine& line : helped.skipped) {
        if (count.skipped.size() >= kKeptSkippedLines) break;
        line.file = file;
        line.line_number += count.lines_in_file;
        count.skipped.push_back(std::move(line));
    }
    count.lines += helped.lines;
    count.helped_lines += helped.lines;
    count.lines_in_file += helped.lines_in_file;
    count.records += helped.records;
    count.not_understood += helped.not_understood;
    if (!count.code_page) count.code_page = helped.code_page;
}

// Files a helper's transfers after the owner's: its users with their
// records behind the owner's, or its figures one by one, in order.
void file_helped_transfers(clsUserlist& users, HelpedPart& part, bool figures_only)
{
    if (!figures_only) {
        users.append(std::move(part.users));
        return;
    }
    // The helper's users in ours, new ones added in the order they come...
    std::vector<std::int64_t> mine(static_cast<std::size_t>(part.users.numUsers()), -1);
    for (const TransferFiler::Kept& kept : part.kept) {
        std::int64_t& position = mine[static_cast<std::size_t>(kept.user)];
        if (position < 0) position = users.find_or_add_user(part.users.user_index(kept.user).user());
    }
    // ...then every transfer in order, each user's memory asked for a few
    // transfers ahead (among many users it is rarely in the cache).
    constexpr std::size_t kAhead = 8;
    const TransferFiler::KeptTransfers& kept = part.kept;
    const auto position_of = [&](std::size_t i) { return mine[static_cast<std::size_t>(kept[i].user)]; };
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i + kAhead < kept.size()) users.prefetch_at(position_of(i + kAhead));
        users.user_index(position_of(i)).filelist().count_transfer(kept[i].figures);
    }
}

// Reads the later part of the other direction's log, if its reader has
// enough left, and gives the owner what it made of it. Anything that goes
// wrong gives nothing: the owner then reads the part itself.
void help_with(LogShare& share, std::string_view ulordl, const ImportOptions& options, LoadCodePage& code_page,
               LoadControl* control)
{
    std::unique_ptr<HelpedPart> part;
    try {
        const std::optional<LogShare::Part> claimed = share.claim();
        if (!claimed) return;
        try {
            part = std::make_unique<HelpedPart>();
            HelpedPart& helped = *part;
            TransferFiler filer(helped.users,
                                options.figures_only ? TransferFiler::Keeping::in_order : TransferFiler::Keeping::records);
            // Lines of transfers have a hundred bytes or more.
            if (options.figures_only) filer.reserve_kept(static_cast<std::size_t>((claimed->size - claimed->from) / 64));
            const std::function<bool()> stop_wanted = [control] { return control && control->stop_wanted(); };
            ReadProgress progress(control, bytes_done_of(control, ulordl), stop_wanted);
            const LogPartRead read = read_log_part(
                claimed->file, claimed->from, claimed->size,
                [&](std::string_view line, bool ascii) {
                    take_line(line, ascii, ulordl, code_page, helped.users, helped.count, nullptr, filer, stop_wanted);
                    progress.after_line(line.size());
                },
                [&] {
                    import_overlong_line(helped.count);
                    progress.after_line(kMaxLineBytes);
                });
            filer.flush();
            progress.report_unreported();
            if (read.failure || read.begin == read.end) {
                part.reset();
            } else {
                helped.begin = read.begin;
                helped.end = read.end;
                helped.bytes = progress.counted();
                helped.kept = filer.take_kept();
            }
        } catch (...) {
            part.reset();
        }
        share.give(std::move(part));
    } catch (...) {
        // Only waiting can fail here (the system's threads): nothing was claimed.
    }
}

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
    DirectionReader(std::string_view ulordl, const ImportOptions& options, LoadCodePage& code_page, LoadControl* control,
                    const std::atomic<bool>& abandon, DirectionRead& into, LogShare& share)
        : ulordl_(ulordl), options_(options), code_page_(code_page), control_(control), abandon_(abandon), into_(into),
          share_(share)
    {
    }
    DirectionReader(const DirectionReader&) = delete;
    DirectionReader& operator=(const DirectionReader&) = delete;
    ~DirectionReader() { share_.owner_finished(); }

    void read(const LocatedLog& log)
    {
        if (control_) {
            (ulordl_ == kUploadWord ? control_->uploads_bytes_total : control_->downloads_bytes_total) = bytes_of(log);
        }
        LogReadCount& count = into_.count;
        const std::optional<CustomLineFormat> custom = custom_format(ulordl_, options_, count);
        const CustomLineFormat* format = custom ? &*custom : nullptr;
        // Lines of a custom format are read by the owner alone.
        if (format) share_.owner_finished();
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

    // Reads one log file into the list; false when it cannot be read.
    bool read_file(const std::filesystem::path& path, const CustomLineFormat* custom)
    {
        LogReadCount& count = into_.count;
        if (count.files.empty()) count.path = path;
        count.files.push_back(path);
        count.lines_in_file = 0;
        const std::function<bool()> stop = [this] { return stop_wanted(); };
        ReadProgress progress(control_, bytes_done_of(control_, ulordl_), stop);
        if (stop_wanted()) throw ReadStopped{};
        const auto take_helped = [&](HelpedPart& part) {
            filer_.flush();
            add_helped_count(count, std::move(part.count));
            file_helped_transfers(into_.users, part, options_.figures_only);
            progress.add_counted(part.bytes);
        };
        if (!custom) share_.open_file(path, take_helped);
        LogReadResult result;
        try {
            if (reads_fail_for_memory[static_cast<std::size_t>(direction_from_word(ulordl_))].load(std::memory_order_relaxed)) {
                throw std::bad_alloc();
            }
            result = read_log_lines(
                path,
                [&](std::string_view line, bool ascii) {
                    take_line(line, ascii, ulordl_, code_page_, into_.users, count, custom, filer_, stop);
                    progress.after_line(line.size());
                },
                [&] {
                    import_overlong_line(count);
                    progress.after_line(kMaxLineBytes);
                },
                custom ? nullptr : &share_);
        } catch (const std::bad_alloc&) {
            result.failure = std::string(kOutOfMemoryReason);
        }
        progress.report_unreported();
        if (result.failure) {
            into_.error = cannot_read_message(path, *result.failure);
            return false;
        }
        if (result.changed_while_read) count.changed.push_back(path);
        // Line ends of two bytes and a byte-order mark were not counted.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(path, error);
        if (!error && size > progress.counted()) progress.report(size - progress.counted());
        count.read = true;
        return true;
    }

    std::string_view ulordl_;
    const ImportOptions& options_;
    LoadCodePage& code_page_;
    LoadControl* control_;
    const std::atomic<bool>& abandon_;
    DirectionRead& into_;
    LogShare& share_;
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
    count.finished_downloads = log.finished_downloads;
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

namespace {

LoadOutcome read_logs(const std::filesystem::path& folder, clsUserlist& userlist, ImportPrompts& prompts,
                      ImportSummary& summary, const ImportOptions& options, LoadControl* control, bool tally)
{
    summary = {};
    summary.formats_file = options.formats_file;
    summary.settings_passed_over = options.settings_passed_over;
    const LocatedLog uploads = locate_log(folder, kUploadLogName, kUploadWord);
    if (uploads.failure) {
        prompts.show_error(*uploads.failure);
        return LoadOutcome::unreadable;
    }
    if (uploads.files.empty()) {
        if (!prompts.ask_yes_no(uploads_missing_message())) return LoadOutcome::stopped;
    }
    if (control && control->stop_wanted()) return LoadOutcome::stopped;
    // Both logs are found before either is read: the code page is one vote
    // of all their files.
    LocatedLog downloads;
    std::exception_ptr locating_fault;
    try {
        downloads = locate_log(folder, kDownloadLogName, kDownloadWord);
    } catch (...) {
        locating_fault = std::current_exception();
    }
    LoadCodePage code_page(options.code_page);
    code_page.add_logs(uploads.files, Direction::upload);
    code_page.add_logs(downloads.files, Direction::download);

    // The upload log is read on a thread of its own while this one finds and
    // reads the download log. Users still come in the order of a reading
    // one log after the other: the upload log's, then the download log's new
    // ones; each user's records likewise, and each direction's sums are added
    // in file order by one thread, so every figure is what a single reader
    // gives. A failed upload log ends the download read too, as its error is
    // the one shown.
    // A reader done with its log reads the later part of the other's, if
    // enough of it is left (see LogShare): a long log and a short one, or a
    // thread slowed by the system, then take the time of two threads' work.
    // Measured (bench/compare's logs, 20,000 upload lines beside 500,000
    // download lines, median of 21 alternating pairs): without it the
    // report takes 1.28 times as long; on two logs of equal length 1.02.
    std::atomic<bool> uploads_failed{false};
    const std::atomic<bool> never{false};
    DirectionRead up;
    DirectionRead down;
    up.tally = down.tally = tally;
    LogShare upload_share(options.least_bytes_shared, options.most_bytes_per_read,
                          options.reader_waits_for_helper == Direction::upload);
    LogShare download_share(options.least_bytes_shared, options.most_bytes_per_read,
                            options.reader_waits_for_helper == Direction::download);
    // A helper's part costs a user of its own for every name in it, and the
    // owner a lookup for each: with a hundred thousand users and more, that
    // outweighs the lines read (measured on a million lines: 5,000 users
    // gain, 50,000 about even, 184,000 per log lose a tenth).
    constexpr std::int64_t kMostUsersWorthHelping = 100'000;
    const auto help = [&](const DirectionRead& done, LogShare& other, std::string_view ulordl) {
        if (!done.error && !done.fault && !done.stopped && done.users.numUsers() < kMostUsersWorthHelping) {
            help_with(other, ulordl, options, code_page, control);
        }
        other.helper_done();
    };
    std::thread upload_reader;
    if (!uploads.files.empty()) {
        upload_reader = std::thread([&] {
            try {
                DirectionReader(kUploadWord, options, code_page, control, never, up, upload_share).read(uploads);
            } catch (...) {
                up.fault = std::current_exception();
            }
            if (up.error || up.fault) uploads_failed = true;
            help(up, download_share, kDownloadWord);
        });
    } else {
        upload_share.owner_finished();
        download_share.helper_done();
    }
    try {
        if (locating_fault) std::rethrow_exception(locating_fault);
        if (downloads.failure) {
            down.error = downloads.failure;
        } else if (!downloads.files.empty()) {
            DirectionReader(kDownloadWord, options, code_page, control, uploads_failed, down, download_share)
                .read(downloads);
        }
    } catch (...) {
        down.fault = std::current_exception();
    }
    download_share.owner_finished();
    help(down, upload_share, kUploadWord);
    if (upload_reader.joinable()) upload_reader.join();
    // Named only when some line was not UTF-8.
    if (const std::optional<FolderCodePageVote::Decision> decided = code_page.decision();
        decided && (up.count.code_page || down.count.code_page)) {
        summary.code_page = decided->code_page;
        summary.code_page_reason = decided->reason;
    }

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
