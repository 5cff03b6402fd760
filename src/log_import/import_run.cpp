#include "import_run.h"

#include "log_file_reader.h"
#include "log_files.h"
#include "log_line_parser.h"
#include "model/display_escape.h"
#include "text_decoding.h"

#include <algorithm>
#include <new>
#include <optional>

namespace brimwold {

std::string path_text(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return escape_for_display({reinterpret_cast<const char*>(text.data()), text.size()});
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
                     const CustomLineFormat* custom)
{
    ++count.lines;
    ++count.lines_in_file;
    const CodePage code_page = count.code_page.value_or(CodePage::windows1252);
    if (custom) {
        if (std::optional<LogLineFields> fields = custom->read(line, direction_from_word(ulordl), code_page)) {
            register_transfer(userlist, fields->nickname, std::move(fields->record));
            ++count.records;
            return;
        }
    }
    SkipReason why = SkipReason::none;
    switch (parse_log_line(line, ulordl, userlist, &why, code_page)) {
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

// Reads one log file into the list; false (after the error box) when it
// cannot be read.
bool read_log(const std::filesystem::path& path, std::string_view ulordl, clsUserlist& userlist,
              ImportPrompts& prompts, const ImportOptions& options, const CustomLineFormat* custom,
              LogReadCount& count)
{
    if (count.files.empty()) count.path = path;
    count.files.push_back(path);
    count.lines_in_file = 0;
    LogReadResult result;
    try {
        result = read_log_lines(
            path,
            [&](std::string_view line) {
                // The first line that is not UTF-8 settles the log's code page.
                if (!count.code_page && !is_valid_utf8(line)) {
                    count.code_page = options.code_page ? *options.code_page : decide_code_page(path);
                }
                import_log_line(line, ulordl, userlist, count, custom);
            },
            [&] { import_overlong_line(count); });
    } catch (const std::bad_alloc&) {
        result.failure = std::string(kOutOfMemoryReason);
    }
    if (result.failure) {
        prompts.show_error(cannot_read_message(path, *result.failure));
        return false;
    }
    if (result.changed_while_read) count.changed.push_back(path);
    count.read = true;
    return true;
}

// Looks for one log and reads it. Nothing when it is missing; false when it
// is there but cannot be read.
std::optional<bool> find_and_read_log(const std::filesystem::path& folder, std::string_view name,
                                      std::string_view ulordl, clsUserlist& userlist, ImportPrompts& prompts,
                                      const ImportOptions& options, LogReadCount& count)
{
    const LogFileSearch search = find_log_file(folder, name);
    if (search.failure) {
        prompts.show_error(cannot_read_message(search.failure_path, *search.failure));
        return false;
    }
    const std::optional<CustomLineFormat> custom = custom_format(ulordl, options, count);
    const CustomLineFormat* format = custom ? &*custom : nullptr;
    if (search.found) {
        count.passed_over = search.passed_over;
        return read_log(*search.found, ulordl, userlist, prompts, options, format, count);
    }
    // No log of the usual name: maybe one per period.
    const DatedLogs dated = find_dated_logs(folder, ulordl);
    if (dated.failure) {
        prompts.show_error(cannot_read_message(dated.failure_path, *dated.failure));
        return false;
    }
    count.finished_downloads_only = dated.files.empty() && dated.finished_downloads;
    if (dated.files.empty()) return std::nullopt;
    for (const std::filesystem::path& file : dated.files) {
        if (!read_log(file, ulordl, userlist, prompts, options, format, count)) return false;
    }
    return true;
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

bool import_logs(const std::filesystem::path& folder, clsUserlist& userlist, ImportPrompts& prompts,
                 ImportSummary& summary, const ImportOptions& options)
{
    summary = {};
    const std::optional<bool> uploads = find_and_read_log(folder, kUploadLogName, kUploadWord, userlist, prompts, options, summary.uploads);
    if (uploads == false) return false;
    if (!uploads && !prompts.ask_yes_no(uploads_missing_message())) return false;

    const std::optional<bool> downloads =
        find_and_read_log(folder, kDownloadLogName, kDownloadWord, userlist, prompts, options, summary.downloads);
    if (downloads == false) return false;
    if (!downloads) {
        if (!summary.uploads.read) {
            prompts.tell(no_logs_message());
            return false;
        }
        if (!prompts.ask_yes_no(downloads_missing_message())) return false;
    }
    return summary.uploads.read || summary.downloads.read;
}

} // namespace brimwold
