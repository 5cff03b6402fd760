#include "import_run.h"

#include "log_file_reader.h"
#include "log_files.h"
#include "log_line_parser.h"

namespace brimwold {

std::string path_text(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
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

// Reads one log into the list; false (after the error box) when it cannot be read.
bool read_log(const std::filesystem::path& path, std::string_view ulordl, clsUserlist& userlist,
              ImportPrompts& prompts, LogReadCount& count)
{
    count.path = path;
    const std::optional<std::string> failure = read_log_lines(path, [&](std::string_view line) {
        switch (parse_log_line(line, ulordl, userlist)) {
        case LineOutcome::registered: ++count.records; break;
        case LineOutcome::not_understood: ++count.not_understood; break;
        case LineOutcome::blank: break;
        }
    });
    if (failure) {
        prompts.show_error(cannot_read_message(path, *failure));
        return false;
    }
    count.read = true;
    return true;
}

} // namespace

bool import_logs(const std::filesystem::path& folder, clsUserlist& userlist, ImportPrompts& prompts,
                 ImportSummary& summary)
{
    summary = {};
    if (const auto uploads = find_log_file(folder, kUploadLogName)) {
        if (!read_log(*uploads, kUploadWord, userlist, prompts, summary.uploads)) return false;
    } else if (!prompts.ask_yes_no(uploads_missing_message())) {
        return false;
    }

    if (const auto downloads = find_log_file(folder, kDownloadLogName)) {
        if (!read_log(*downloads, kDownloadWord, userlist, prompts, summary.downloads)) return false;
    } else if (summary.uploads.read) {
        if (!prompts.ask_yes_no(downloads_missing_message())) return false;
    } else {
        prompts.tell(no_logs_message());
        return false;
    }
    return summary.uploads.read || summary.downloads.read;
}

} // namespace brimwold
