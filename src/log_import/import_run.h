#pragma once

#include "custom_format.h"
#include "log_line_parser.h"
#include "model/clsUserlist.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

// The message boxes an import run may show.
enum class ImportBox { uploads_missing, downloads_missing, no_logs, cannot_read, no_such_folder };

struct ImportMessage {
    ImportBox box;
    std::string_view title;
    std::string text; // lines separated by '\n'
    // For the boxes that name a file or folder: its path as text, and the
    // reason, so a translation can place them.
    std::string subject;
    std::string detail;
};

// A path as text for messages: UTF-8, with controls and stray bytes escaped.
std::string path_text(const std::filesystem::path& path);

ImportMessage uploads_missing_message();
ImportMessage downloads_missing_message();
ImportMessage no_logs_message();
ImportMessage cannot_read_message(const std::filesystem::path& log, std::string_view reason);
// A folder named at start that is not there.
ImportMessage no_such_folder_message(const std::filesystem::path& folder);

// The reason given when the records no longer fit in memory.
inline constexpr std::string_view kOutOfMemoryReason = "not enough memory";

// For tests: while set, each read of a log of the direction fails at its
// start as a record store does when memory runs out (std::bad_alloc).
// Looked at once per log file, never per line.
void fail_log_reads_for_memory(Direction direction, bool fail) noexcept;

// How the run talks to the user. The windows answer with message boxes, the
// report and the tests with scripted answers.
class ImportPrompts {
public:
    virtual ~ImportPrompts() = default;
    // A Yes/No question; true for Yes.
    virtual bool ask_yes_no(const ImportMessage& message) = 0;
    // A notice with an OK button.
    virtual void tell(const ImportMessage& message) = 0;
    // An error with an OK button.
    virtual void show_error(const ImportMessage& message) = 0;
};

// A line that gave no transfer, for the user to see why.
struct SkippedLine {
    std::size_t file = 0;         // which of the direction's files (LogReadCount::files)
    std::int64_t line_number = 0; // in that file, from 1
    std::string text;             // the line's bytes, cut to kSkippedLineTextBytes
    bool cut = false;             // the line was longer
    SkipReason reason = SkipReason::none;
    // The reason in words when a custom format gave it ("does not match the
    // custom upload format at %[speed]"); empty otherwise.
    std::string detail;
};
// The first lines not understood of each log are kept, the rest only counted.
inline constexpr std::size_t kKeptSkippedLines = 1000;
inline constexpr std::size_t kSkippedLineTextBytes = 200;

// What one direction's log gave: one file, or several when the client
// writes one per period.
struct LogReadCount {
    std::filesystem::path path; // the first file read; empty when the log was not found
    std::vector<std::filesystem::path> files; // every file read, in order
    bool read = false;
    std::int64_t records = 0;        // transfers filed
    std::int64_t not_understood = 0; // non-blank lines that gave no record, overlong lines included
    std::vector<std::filesystem::path> passed_over; // other spellings of the log's name, not read
    std::vector<std::filesystem::path> changed; // files that shrank or were replaced while read
    // The folder's logs of finished downloads, never read (see
    // is_finished_downloads_log); on the download side only.
    std::vector<std::filesystem::path> finished_downloads;
    // The variables a custom line format set for this direction lacks; the
    // format is then not used.
    std::vector<std::string> custom_format_lacks;
    // Why a custom line format that has them cannot be read; empty when it can.
    std::string custom_format_problem;
    bool custom_format_used = false; // one was set and could be read
    std::int64_t custom_format_records = 0; // transfers read in it
    // The code page its lines that are not UTF-8 were read in; nothing when
    // every line was UTF-8.
    std::optional<CodePage> code_page;
    std::int64_t lines = 0;          // every line read, blank and overlong ones included
    std::int64_t helped_lines = 0;   // of those, read on the other direction's thread
    std::int64_t lines_in_file = 0;  // ... of the file being read
    std::vector<SkippedLine> skipped; // the first kKeptSkippedLines lines not understood
};

// A client settings file that was not read, and why.
struct SettingsFilePassedOver {
    std::filesystem::path file;
    std::string reason; // "owned by another user" ...
};

// How the run reads the logs.
struct ImportOptions {
    // The code page of lines that are not UTF-8; decided per log when not given.
    std::optional<CodePage> code_page;
    // The line formats set in the client's settings, if any; lines they do
    // not match are read with the built-in layouts.
    std::optional<std::string> upload_format;
    std::optional<std::string> download_format;
    // The settings file they come from, and the ones not read, for the summary.
    std::filesystem::path formats_file;
    std::vector<SettingsFilePassedOver> settings_passed_over;
    // Every user's figures without the records behind them (no file lists,
    // periods or history): all a report of the figures needs, in a small
    // part of the memory.
    bool figures_only = false;
    // A reader done with its log reads the later part of the other's when
    // at least this many bytes of it are left; reads take at most
    // `most_bytes_per_read` (0: a block). For tests, which share small logs.
    std::uint64_t least_bytes_shared = std::uint64_t{1} << 20;
    std::uint64_t most_bytes_per_read = 0;
    // The reader of this direction waits at its first bytes until the other
    // thread claims a part of its log or will claim none (none: no reader waits).
    Direction reader_waits_for_helper = Direction::none;
};

struct ImportSummary {
    LogReadCount uploads;
    LogReadCount downloads;
    std::filesystem::path formats_file = {}; // whose custom formats were tried; empty when none
    std::vector<SettingsFilePassedOver> settings_passed_over = {};
    // The code page the lines that are not UTF-8 were read in, and what
    // decided it; nothing when every line was UTF-8.
    std::optional<CodePage> code_page = {};
    CodePageReason code_page_reason = CodePageReason::guessed;
};

// Files one line of a log in `userlist` and counts what became of it in
// `count`: how every line of a log, from a file or from memory, is taken in.
// With a `filer`, records may be filed a few lines later (see TransferFiler).
void import_log_line(std::string_view line, std::string_view ulordl, clsUserlist& userlist, LogReadCount& count,
                     const CustomLineFormat* custom = nullptr, LineBytes bytes = LineBytes::unchecked,
                     TransferFiler* filer = nullptr);
// Counts a line too long to be read, in its place among the others.
void import_overlong_line(LogReadCount& count);

// How a load ended.
enum class LoadOutcome {
    read,       // at least one log was read
    stopped,    // the user said No to a missing log, or cancelled
    no_logs,    // the folder holds neither log
    unreadable, // a log could not be found or read, or memory ran out
};

// Lets another thread follow a load and stop it. The two logs are read at
// once, each with its own byte count.
struct LoadControl {
    std::atomic<bool> stop{false};
    std::atomic<std::uint64_t> uploads_bytes_total{0};
    std::atomic<std::uint64_t> downloads_bytes_total{0};
    alignas(64) std::atomic<std::uint64_t> uploads_bytes_done{0};
    alignas(64) std::atomic<std::uint64_t> downloads_bytes_done{0};

    // Called by the reading threads, not the caller's, after each few
    // thousand lines; may set `stop`.
    std::function<void()> on_progress;

    bool stop_wanted() const noexcept { return stop.load(std::memory_order_relaxed); }
    std::uint64_t bytes_total() const noexcept { return uploads_bytes_total + downloads_bytes_total; }
    std::uint64_t bytes_done() const noexcept { return uploads_bytes_done + downloads_bytes_done; }
};

// Reads the upload log and the download log of `folder` into `userlist`,
// asking what to do when one is missing, in the order a reading of one log
// after the other asks. Anything but `read` leaves records that must not be
// shown. `control`, when given, shows the bytes read and can stop the run.
LoadOutcome import_logs(const std::filesystem::path& folder, clsUserlist& userlist, ImportPrompts& prompts,
                        ImportSummary& summary, const ImportOptions& options = {}, LoadControl* control = nullptr);

// What one load of a folder gave.
struct LoadResult {
    LoadOutcome outcome = LoadOutcome::no_logs;
    ImportSummary summary;
    // With its statistics done; only after `read`.
    std::unique_ptr<clsUserlist> users;
};

// The one load step: reads the folder's logs and runs the statistics
// passes, so that the windows and the report only show the result.
LoadResult load_folder(const std::filesystem::path& folder, ImportPrompts& prompts, const ImportOptions& options = {},
                       LoadControl* control = nullptr);

// The lines that are not UTF-8 that each log gives the vote on a load's
// code page, at most (see FolderCodePageVote).
inline constexpr std::int64_t kCodePageSampleLines = 20000;

} // namespace brimwold
