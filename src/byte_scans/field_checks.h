#pragma once

// Checks of a line's fixed-width fields, and (from scalar_scans.h and
// sse2_scans.h) the scans of fields as short as a speed, where a call
// costs more than the scan: inlined into the quick reader. Sixteen bytes at
// once where the processor has SSE2 (every x86-64 one; AVX2 gains nothing
// on fields this short), byte by byte elsewhere. The byte-by-byte forms
// are in `scalar`, for the tests to hold the others to.

#include "scalar_scans.h"
#include "sse2_scans.h"
#include "speed/always_inline.h"

#include <bit>
#include <cstddef>

namespace brimwold::byte_scans {

// Client ids and file hashes: 39 characters of base 32.
inline constexpr std::size_t kBase32IdLength = 39;
// "9999-99-99 99:99", '9' for any digit.
inline constexpr char kDateAndTimeShape[] = "9999-99-99 99:99";

namespace scalar {

inline bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
inline bool is_base32(char c) noexcept { return (c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7'); }
inline bool is_speed_character(char c) noexcept { return is_digit(c) || c == '.' || c == ','; }

// Whether the kBase32IdLength bytes at `text` are all base 32 (A-Z, 2-7).
inline bool all_base32(const char* text) noexcept
{
    for (std::size_t at = 0; at < kBase32IdLength; ++at) {
        if (!is_base32(text[at])) return false;
    }
    return true;
}

// Whether the kBase32IdLength bytes at `text` are all "A".
inline bool all_letter_a(const char* text) noexcept
{
    for (std::size_t at = 0; at < kBase32IdLength; ++at) {
        if (text[at] != 'A') return false;
    }
    return true;
}

// Whether the sixteen bytes at `text` have kDateAndTimeShape.
inline bool has_date_and_time_shape(const char* text) noexcept
{
    for (std::size_t at = 0; at < 16; ++at) {
        if (kDateAndTimeShape[at] == '9' ? !is_digit(text[at]) : text[at] != kDateAndTimeShape[at]) return false;
    }
    return true;
}

// Where the run of digits that ends at `end` starts, no further back than `floor`.
inline std::size_t digit_run_start(const char* text, std::size_t end, std::size_t floor) noexcept
{
    while (end > floor && is_digit(text[end - 1])) --end;
    return end;
}

// The same for a run of digits, points and commas (a speed's number).
inline std::size_t number_run_start(const char* text, std::size_t end, std::size_t floor) noexcept
{
    while (end > floor && is_speed_character(text[end - 1])) --end;
    return end;
}

} // namespace scalar

#if BRIMWOLD_SCANS_SSE2
namespace sse2 {

// The bytes within lo..hi (ASCII bounds: the signed compare puts bytes
// above 0x7F below them).
BRIMWOLD_ALWAYS_INLINE __m128i in_range(__m128i bytes, char lo, char hi) noexcept
{
    return _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8(static_cast<char>(lo - 1))),
                         _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(hi + 1)), bytes));
}

BRIMWOLD_ALWAYS_INLINE bool all_base32(const char* text) noexcept
{
    // Three loads cover the 39 bytes, the last two overlapping.
    for (const std::size_t at : {std::size_t{0}, std::size_t{16}, kBase32IdLength - 16}) {
        const __m128i bytes = load16(text + at);
        if (_mm_movemask_epi8(_mm_or_si128(in_range(bytes, 'A', 'Z'), in_range(bytes, '2', '7'))) != 0xFFFF) return false;
    }
    return true;
}

BRIMWOLD_ALWAYS_INLINE bool all_letter_a(const char* text) noexcept
{
    const __m128i a = _mm_set1_epi8('A');
    const __m128i all = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(load16(text), a), _mm_cmpeq_epi8(load16(text + 16), a)),
                                      _mm_cmpeq_epi8(load16(text + kBase32IdLength - 16), a));
    return _mm_movemask_epi8(all) == 0xFFFF;
}

BRIMWOLD_ALWAYS_INLINE bool has_date_and_time_shape(const char* text) noexcept
{
    constexpr int kDigits = 0xDB6F; // places 0-3, 5, 6, 8, 9, 11, 12, 14, 15
    const __m128i bytes = load16(text);
    const int digits = _mm_movemask_epi8(in_range(bytes, '0', '9'));
    const int marks = _mm_movemask_epi8(
        _mm_cmpeq_epi8(bytes, _mm_setr_epi8('0', '0', '0', '0', '-', '0', '0', '-', '0', '0', ' ', '0', '0', ':', '0', '0')));
    return (digits & kDigits) == kDigits && (marks | kDigits) == 0xFFFF;
}

// Sixteen bytes at a time: a size has ten digits or so.
template <bool with_marks>
BRIMWOLD_ALWAYS_INLINE std::size_t run_start(const char* text, std::size_t end, std::size_t floor) noexcept
{
    for (; end >= floor + 16; end -= 16) {
        const __m128i bytes = load16(text + end - 16);
        __m128i run = in_range(bytes, '0', '9');
        if constexpr (with_marks) {
            run = _mm_or_si128(run, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('.')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','))));
        }
        const auto others = static_cast<unsigned>(~_mm_movemask_epi8(run)) & 0xFFFFU;
        if (others != 0) return end - 16 + static_cast<std::size_t>(std::bit_width(others));
    }
    return with_marks ? scalar::number_run_start(text, end, floor) : scalar::digit_run_start(text, end, floor);
}

BRIMWOLD_ALWAYS_INLINE std::size_t digit_run_start(const char* text, std::size_t end, std::size_t floor) noexcept
{
    return run_start<false>(text, end, floor);
}

BRIMWOLD_ALWAYS_INLINE std::size_t number_run_start(const char* text, std::size_t end, std::size_t floor) noexcept
{
    return run_start<true>(text, end, floor);
}

} // namespace sse2
namespace fast = sse2;
#else
namespace fast = scalar;
#endif

} // namespace brimwold::byte_scans
