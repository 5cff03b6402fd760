#include "text_decoding.h"

#include "byte_scans/byte_scans.h"

#include <bit>
#include <cstdint>
#include <cstring>


namespace brimwold {

namespace {

bool is_continuation(unsigned char c) noexcept { return (c & 0xC0) == 0x80; }

} // namespace

bool is_valid_utf8(std::string_view bytes) noexcept
{
    const auto* const start = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* p = start;
    const auto* const end = p + bytes.size();
    const byte_scans::ScanSet& scans = byte_scans::chosen_scans();
    while (true) {
        // ASCII runs are the common case: passed over at once.
        p = start + scans.first_non_ascii(bytes, static_cast<std::size_t>(p - start));
        if (p == end) return true;
        // The well-formed sequences of the Unicode standard (table 3-7): no
        // overlong form, no surrogate, nothing above U+10FFFF. Characters
        // that follow one another (a word in Cyrillic) are read in one loop.
        do {
            const unsigned char c = *p;
            const auto left = end - p;
            if (c < 0xC2) return false; // a continuation byte, or an overlong lead
            if (c < 0xE0) {
                if (left < 2 || !is_continuation(p[1])) return false;
                p += 2;
            } else if (c < 0xF0) {
                const unsigned char lowest = c == 0xE0 ? 0xA0 : 0x80;
                const unsigned char highest = c == 0xED ? 0x9F : 0xBF;
                if (left < 3 || p[1] < lowest || p[1] > highest || !is_continuation(p[2])) return false;
                p += 3;
            } else if (c < 0xF5) {
                const unsigned char lowest = c == 0xF0 ? 0x90 : 0x80;
                const unsigned char highest = c == 0xF4 ? 0x8F : 0xBF;
                if (left < 4 || p[1] < lowest || p[1] > highest || !is_continuation(p[2]) || !is_continuation(p[3])) return false;
                p += 4;
            } else {
                return false;
            }
        } while (p < end && *p >= 0x80);
    }
}

void append_utf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string_view decode_log_field(std::string_view bytes, std::string& scratch, CodePage code_page)
{
    if (is_valid_utf8(bytes)) return bytes;
    code_page_to_utf8(bytes, code_page, scratch);
    return scratch;
}

bool line_has_length(std::string_view bytes, std::size_t chars) noexcept
{
    if (bytes.size() < chars) return false;
    if (bytes.size() >= chars * 4) return true;
    return line_has_length(bytes, chars, is_valid_utf8(bytes));
}

bool line_has_length(std::string_view bytes, std::size_t chars, bool utf8) noexcept
{
    if (bytes.size() < chars) return false; // every character is at least a byte
    if (bytes.size() >= chars * 4 || !utf8) return true; // a UTF-8 character has at most 4
    // Characters are the bytes that do not continue one (10xxxxxx), counted
    // eight at a time until there are enough.
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size() && characters < chars; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        const std::uint64_t high = word & 0x8080808080808080ULL;
        const std::uint64_t second = (word << 1) & 0x8080808080808080ULL;
        // One bit per continuing byte, summed by a multiply: without a
        // popcount instruction in the target, std::popcount is a call.
        const std::uint64_t continuing = ((high & ~second) >> 7) * 0x0101010101010101ULL >> 56;
        characters += 8 - static_cast<std::size_t>(continuing);
    }
    for (; at < bytes.size() && characters < chars; ++at) {
        if (!is_continuation(static_cast<unsigned char>(bytes[at]))) ++characters;
    }
    return characters >= chars;
}

} // namespace brimwold
