#pragma once

// The scans sixteen bytes at a time, inline: the SSE2 set, and the last
// bytes of the AVX2 set. Every x86-64 processor has SSE2.

#include "scalar_scans.h"
#include "scan_sets.h"

#if BRIMWOLD_SCANS_SSE2
#include <bit>
#include <emmintrin.h>

namespace brimwold::byte_scans::sse2 {

inline __m128i load16(const char* at) noexcept { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }

inline std::size_t line_end(std::string_view bytes, std::size_t from, bool& ascii) noexcept
{
    const std::size_t size = bytes.size();
    const char* const data = bytes.data();
    const __m128i last_control = _mm_set1_epi8('\r'); // NUL, LF and CR are at or below it
    // Thirty-two bytes at a time while none is up to CR, the top bits of
    // those passed gathered in one word; then the end among sixteen.
    __m128i passed = _mm_setzero_si128();
    for (; from + 32 <= size; from += 32) {
        const __m128i a = load16(data + from);
        const __m128i b = load16(data + from + 16);
        const __m128i low = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(a, last_control), a),
                                         _mm_cmpeq_epi8(_mm_min_epu8(b, last_control), b));
        if (_mm_movemask_epi8(low) != 0) break;
        passed = _mm_or_si128(passed, _mm_or_si128(a, b));
    }
    auto tops = static_cast<unsigned>(_mm_movemask_epi8(passed));
    for (; from + 16 <= size; from += 16) {
        const __m128i v = load16(data + from);
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(v));
        // One test for the rare bytes up to CR, then the three ends among them.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, last_control), v)) != 0) {
            const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                _mm_cmpeq_epi8(v, _mm_setzero_si128()))));
            if (ends != 0) {
                // Only the bytes before the end belong to the line.
                tops |= high & ((ends & (0U - ends)) - 1);
                if (tops != 0) ascii = false;
                return from + static_cast<std::size_t>(std::countr_zero(ends));
            }
        }
        tops |= high;
    }
    if (tops != 0) ascii = false;
    return scalar::line_end(bytes, from, ascii);
}

inline std::size_t first_non_ascii(std::string_view bytes, std::size_t from) noexcept
{
    for (; from + 16 <= bytes.size(); from += 16) {
        if (const auto high = static_cast<unsigned>(_mm_movemask_epi8(load16(bytes.data() + from))); high != 0) {
            return from + static_cast<std::size_t>(std::countr_zero(high));
        }
    }
    return scalar::first_non_ascii(bytes, from);
}

inline std::size_t last_blank(std::string_view text, std::size_t end) noexcept
{
    for (const __m128i blank = _mm_set1_epi8(' '); end >= 16; end -= 16) {
        const auto blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load16(text.data() + end - 16), blank)));
        if (blanks != 0) return end - 16 + static_cast<std::size_t>(std::bit_width(blanks) - 1);
    }
    return scalar::last_blank(text, end);
}

inline std::uint64_t blanks_before(std::string_view text, std::size_t end) noexcept
{
    // Sixteen bytes at a time from the right, the first few byte by byte.
    const __m128i blank = _mm_set1_epi8(' ');
    std::uint64_t blanks = 0;
    std::size_t at = end;
    for (; at >= 16 && at + 64 >= end + 16; at -= 16) {
        const auto chunk = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(load16(text.data() + at - 16), blank)));
        blanks |= chunk << (at + 48 - end);
    }
    if (at + 64 > end) blanks |= scalar::blanks_before(text.substr(0, at), at) >> (end - at);
    return blanks;
}

inline std::size_t last_pair(std::string_view text, std::size_t end, char a, char b) noexcept
{
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    // Pairs starting at end-17 .. end-2: those bytes, and the bytes after them.
    for (; end >= 17; end -= 16) {
        const char* const start = text.data() + end - 17;
        const auto starts = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load16(start), first)));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(load16(start + 1), second)));
        if (const unsigned pairs = starts & ends; pairs != 0) {
            return end - 17 + static_cast<std::size_t>(std::bit_width(pairs) - 1);
        }
    }
    return scalar::last_pair(text, end, a, b);
}

} // namespace brimwold::byte_scans::sse2
#endif
