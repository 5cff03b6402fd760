#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace brimwold {

// A text of at most eight bytes as one number, its bytes in memory order
// and the rest zero, as memcpy into a cleared word gives it; where words
// are little-endian, from two overlapping four-byte loads rather than a
// call (names and units are looked up once per log line).
inline std::uint64_t packed_text(std::string_view text) noexcept
{
    const std::size_t size = text.size();
    if constexpr (std::endian::native == std::endian::little) {
        if (size >= 4) {
            std::uint32_t low;
            std::uint32_t high;
            std::memcpy(&low, text.data(), 4);
            std::memcpy(&high, text.data() + size - 4, 4);
            return low | (std::uint64_t{high} << (8 * (size - 4)));
        }
    }
    std::uint64_t word = 0;
    std::memcpy(&word, text.data(), size);
    return word;
}

} // namespace brimwold
