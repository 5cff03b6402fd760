#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimwold {

inline constexpr std::string_view kUploadLogName = "uploads.log";
inline constexpr std::string_view kDownloadLogName = "downloads.log";

// What looking for one log in a folder found.
struct LogFileSearch {
    std::optional<std::filesystem::path> found;      // the log to read
    std::vector<std::filesystem::path> passed_over; // other spellings of its name, left unread
    std::optional<std::string> failure;             // something is there but cannot be reached: why
    std::filesystem::path failure_path;             // ... and where
};

// The log called `name` (lower case) in `folder`. Spellings in order of
// preference: `name` itself, then the clients' own ("Uploads.log"), then any
// other letter case, first in name order. Only a regular, visible file is a
// log; a folder, FIFO, device or hidden file is missing. A name that is
// there but cannot be reached (a dangling or looping link, no permission),
// or a folder that cannot be listed when the first two spellings are not
// there, is a failure with the system's reason.
LogFileSearch find_log_file(const std::filesystem::path& folder, std::string_view name);

// The logs of a client set to write one file per period ("Uploads-%Y-%m.log"):
// the regular files whose names hold `word` ("upload" or "download", in any
// letter case) and end in ".log", in name order. "Finished_downloads.log"
// repeats the downloads as whole files and is never among them.
struct DatedLogs {
    std::vector<std::filesystem::path> files;
    std::optional<std::string> failure;
    std::filesystem::path failure_path;
};
DatedLogs find_dated_logs(const std::filesystem::path& folder, std::string_view word);

// Whether a file is a client's log of finished downloads ("Finished_downloads.log",
// "Finished_downloads-2024-05.log", in any case): it repeats the download
// log's transfers as whole files and is never read.
bool is_finished_downloads_log(const std::filesystem::path& file);
// Those of `folder`, in name order.
std::vector<std::filesystem::path> find_finished_downloads_logs(const std::filesystem::path& folder);

} // namespace brimwold
