#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace brimwold {

inline constexpr std::string_view kUploadLogName = "uploads.log";
inline constexpr std::string_view kDownloadLogName = "downloads.log";

// The log called `name` in `folder`: that exact name first, failing that a
// file whose name matches it ignoring letter case (the clients write
// "Uploads.log"). Only a regular, visible file counts; a folder, FIFO,
// device or hidden file is missing.
std::optional<std::filesystem::path> find_log_file(const std::filesystem::path& folder, std::string_view name);

} // namespace brimwold
