#pragma once

#include <cstdint>
#include <string_view>

namespace brimwold {

// The two direction words every record carries. Anything else is `none`.
enum class Direction : std::uint8_t { none, upload, download };

inline constexpr std::string_view kUploadWord = "upload";
inline constexpr std::string_view kDownloadWord = "download";

// Exact, case-sensitive: "Upload" is no direction.
constexpr Direction direction_from_word(std::string_view word) noexcept
{
    if (word == kUploadWord) return Direction::upload;
    if (word == kDownloadWord) return Direction::download;
    return Direction::none;
}

constexpr std::string_view direction_word(Direction d) noexcept
{
    switch (d) {
    case Direction::upload: return kUploadWord;
    case Direction::download: return kDownloadWord;
    case Direction::none: break;
    }
    return {};
}

} // namespace brimwold
