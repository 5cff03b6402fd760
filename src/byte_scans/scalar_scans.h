#pragma once

// The scans byte by byte, inline: the scalar set, and the last bytes of
// the wider sets.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brimwold::byte_scans::scalar {

inline std::size_t line_end(std::string_view bytes, std::size_t from, bool& ascii) noexcept
{
    for (; from < bytes.size(); ++from) {
        const char c = bytes[from];
        if (c == '\r' || c == '\n' || c == '\0') return from;
        if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    }
    return bytes.size();
}

inline std::size_t first_non_ascii(std::string_view bytes, std::size_t from) noexcept
{
    while (from < bytes.size() && static_cast<unsigned char>(bytes[from]) < 0x80) ++from;
    return from;
}

inline std::size_t last_blank(std::string_view text, std::size_t end) noexcept
{
    while (end > 0) {
        if (text[--end] == ' ') return end;
    }
    return std::string_view::npos;
}

inline std::uint64_t blanks_before(std::string_view text, std::size_t end) noexcept
{
    std::uint64_t blanks = 0;
    for (std::size_t at = end >= 64 ? end - 64 : 0; at < end; ++at) {
        if (text[at] == ' ') blanks |= std::uint64_t{1} << (at + 64 - end);
    }
    return blanks;
}

inline std::size_t last_pair(std::string_view text, std::size_t end, char a, char b) noexcept
{
    for (std::size_t at = end; at >= 2;) {
        --at;
        if (text[at] == b && text[at - 1] == a) return at - 1;
    }
    return std::string_view::npos;
}

} // namespace brimwold::byte_scans::scalar
