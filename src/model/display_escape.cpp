/*
 * Turns UTF-8 text into its display form in one pass. The leading run of plain bytes is copied
 * whole; from there next_code_point decodes one character at a time, and its value picks a short
 * escape, a hex escape or its own bytes unchanged. A decoded length of 0 sends a single byte out
 * as hex instead.
 */
#include "display_escape.h"

#include <algorithm>
#include <cstdint>

namespace brimwold {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// Writes exactly `digits` hex digits, highest first, and drops higher bits: 0x202E with 4 digits
// shifts by 12, 8, 4 and 0.
void append_hex(std::string& out, std::string_view prefix, std::uint32_t value, int digits)
{
    out.append(prefix);
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kHex[(value >> shift) & 0xF]);
}

bool is_direction_control(char32_t cp) noexcept { return (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069); }

bool is_invisible(char32_t cp) noexcept
{
    return cp == 0xAD || cp == 0x61C || cp == 0x180E || (cp >= 0x200B && cp <= 0x200F) || cp == 0x2028 || cp == 0x2029
        || (cp >= 0x2060 && cp <= 0x2064) || cp == 0xFEFF || (cp >= 0xFFF9 && cp <= 0xFFFB);
}

// The code point at the start of `text` and its length in bytes; length 0
// when the bytes there are not strict UTF-8.
std::pair<char32_t, std::size_t> next_code_point(std::string_view text) noexcept
{
    // Reads the first byte unchecked, so `text` must not be empty.
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80) return {c, 1};
    std::size_t length;
    char32_t cp;
    char32_t min;
    if ((c & 0xE0) == 0xC0) {
        length = 2, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, cp = c & 0x07, min = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (next & 0x3F);
    }
    // `min` rejects overlong forms: C0 AF decodes to 0x2F, below 0x80. Surrogates and values past
    // 0x10FFFF fail too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
    return {cp, length};
}

} // namespace

std::string escape_for_display(std::string_view utf8, bool invisible)
{
    std::string out;
    out.reserve(utf8.size());
    append_for_display(out, utf8, invisible);
    return out;
}

void append_for_display(std::string& out, std::string_view utf8, bool invisible)
{
    // Copied in one go up to the first byte that may need more (most names
    // are all of it).
    const std::size_t clean = static_cast<std::size_t>(std::find_if_not(utf8.begin(), utf8.end(), shows_as_is) - utf8.begin());
    out.append(utf8.substr(0, clean));
    utf8.remove_prefix(clean);
    while (!utf8.empty()) {
        const auto [cp, length] = next_code_point(utf8);
        if (length == 0) {
            append_hex(out, "\\x", static_cast<unsigned char>(utf8[0]), 2);
            // Only one byte is skipped, so a valid character right after a broken sequence still
            // shows: E2 41 gives \xE2A.
            utf8.remove_prefix(1);
            continue;
        }
        switch (cp) {
        // Doubled, so a backslash and t in a name differ from an escaped tab.
        case U'\\': out.append("\\\\"); break;
        case U'\t': out.append("\\t"); break;
        case U'\r': out.append("\\r"); break;
        case U'\n': out.append("\\n"); break;
        default:
            if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
                append_hex(out, "\\x", static_cast<std::uint32_t>(cp), 2);
            } else if (is_direction_control(cp) || (invisible && is_invisible(cp))) {
                // Four digits suffice: both tests accept nothing above 0xFFFB.
                append_hex(out, "\\u", static_cast<std::uint32_t>(cp), 4);
            } else {
                out.append(utf8.substr(0, length));
            }
        }
        utf8.remove_prefix(length);
    }
}

} // namespace brimwold
