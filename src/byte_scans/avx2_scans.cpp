#include "scan_sets.h"
#include "sse2_scans.h"

#if BRIMWOLD_SCANS_AVX2
#include <bit>
#include <cstdint>
#include <immintrin.h>

// Thirty-two bytes a step: lines of a hundred bytes and more take half the
// steps of SSE2. What is left, under thirty-two bytes, goes as SSE2 takes it.
namespace brimwold::byte_scans {

namespace {

#define BRIMWOLD_AVX2 __attribute__((target("avx2")))

BRIMWOLD_AVX2 __m256i load32(const char* at) noexcept { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)); }

BRIMWOLD_AVX2 std::uint32_t mask_of(__m256i bytes) noexcept { return static_cast<std::uint32_t>(_mm256_movemask_epi8(bytes)); }

BRIMWOLD_AVX2 std::size_t line_end(std::string_view bytes, std::size_t from, bool& ascii) noexcept
{
    const std::size_t size = bytes.size();
    const char* const data = bytes.data();
    const __m256i last_control = _mm256_set1_epi8('\r'); // NUL, LF and CR are at or below it
    __m256i passed = _mm256_setzero_si256();
    for (; from + 64 <= size; from += 64) {
        const __m256i a = load32(data + from);
        const __m256i b = load32(data + from + 32);
        const __m256i low = _mm256_or_si256(_mm256_cmpeq_epi8(_mm256_min_epu8(a, last_control), a),
                                            _mm256_cmpeq_epi8(_mm256_min_epu8(b, last_control), b));
        if (mask_of(low) != 0) break;
        passed = _mm256_or_si256(passed, _mm256_or_si256(a, b));
    }
    std::uint32_t tops = mask_of(passed);
    for (; from + 32 <= size; from += 32) {
        const __m256i v = load32(data + from);
        const std::uint32_t high = mask_of(v);
        if (mask_of(_mm256_cmpeq_epi8(_mm256_min_epu8(v, last_control), v)) != 0) {
            const std::uint32_t ends = mask_of(_mm256_or_si256(
                _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\r')), _mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n'))),
                _mm256_cmpeq_epi8(v, _mm256_setzero_si256())));
            if (ends != 0) {
                tops |= high & ((ends & (0U - ends)) - 1);
                if (tops != 0) ascii = false;
                return from + static_cast<std::size_t>(std::countr_zero(ends));
            }
        }
        tops |= high;
    }
    if (tops != 0) ascii = false;
    return sse2::line_end(bytes, from, ascii);
}

BRIMWOLD_AVX2 std::size_t first_non_ascii(std::string_view bytes, std::size_t from) noexcept
{
    for (; from + 32 <= bytes.size(); from += 32) {
        if (const std::uint32_t high = mask_of(load32(bytes.data() + from)); high != 0) {
            return from + static_cast<std::size_t>(std::countr_zero(high));
        }
    }
    return sse2::first_non_ascii(bytes, from);
}

BRIMWOLD_AVX2 std::uint64_t blanks_before(std::string_view text, std::size_t end) noexcept
{
    const __m256i blank = _mm256_set1_epi8(' ');
    if (end < 64) {
        if (end < 32) return sse2::blanks_before(text, end);
        // The last 32 bytes at once, those before them as SSE2 takes them.
        const std::uint64_t last = mask_of(_mm256_cmpeq_epi8(load32(text.data() + end - 32), blank));
        return (last << 32) | (sse2::blanks_before(text, end - 32) >> 32);
    }
    const std::uint64_t low = mask_of(_mm256_cmpeq_epi8(load32(text.data() + end - 64), blank));
    const std::uint64_t high = mask_of(_mm256_cmpeq_epi8(load32(text.data() + end - 32), blank));
    return low | (high << 32);
}

BRIMWOLD_AVX2 std::size_t last_pair(std::string_view text, std::size_t end, char a, char b) noexcept
{
    const __m256i first = _mm256_set1_epi8(a);
    const __m256i second = _mm256_set1_epi8(b);
    // Pairs starting at end-33 .. end-2: those bytes, and the bytes after them.
    for (; end >= 33; end -= 32) {
        const char* const start = text.data() + end - 33;
        const std::uint32_t pairs =
            mask_of(_mm256_cmpeq_epi8(load32(start), first)) & mask_of(_mm256_cmpeq_epi8(load32(start + 1), second));
        if (pairs != 0) return end - 33 + static_cast<std::size_t>(std::bit_width(pairs) - 1);
    }
    return sse2::last_pair(text, end, a, b);
}

#undef BRIMWOLD_AVX2

} // namespace

const ScanSet kAvx2Scans{"AVX2", line_end, first_non_ascii, blanks_before, last_pair};

} // namespace brimwold::byte_scans
#endif
