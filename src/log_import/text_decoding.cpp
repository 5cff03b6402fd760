#include "text_decoding.h"


#include <cstdint>
#include <cstring>

namespace brimwold {

namespace {

bool is_continuation(unsigned char c) noexcept { return (c & 0xC0) == 0x80; }

} // namespace

bool is_valid_utf8(std::string_view bytes) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        // ASCII runs are the common case: test eight bytes at a time.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        std::size_t extra;
        char32_t min;
        char32_t cp;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (static_cast<std::size_t>(end - p) <= extra) return false;
        for (std::size_t i = 1; i <= extra; ++i) {
            if (!is_continuation(p[i])) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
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
