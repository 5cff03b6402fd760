#pragma once

#include <string>
#include <string_view>

namespace brimwold {

// A name from a log or the file system as it may be shown: tab, CR and LF as
// \t \r \n, the other C0 and C1 controls (and DEL) as \xHH, the Unicode
// direction controls as \u202E and the like, a backslash as \\, and bytes
// that are not UTF-8 as \xHH. So a name can neither break a TAB-separated
// row nor steer a terminal or the order of the text around it. For display
// only: lookups use the name itself.
// With `invisible`, characters that show as nothing (a byte-order mark,
// zero-width spaces and joiners, soft hyphens) are written as \uFEFF and
// the like too: for a line that must show why it was not understood.
std::string escape_for_display(std::string_view utf8, bool invisible = false);
// The same text appended to `out`.
void append_for_display(std::string& out, std::string_view utf8, bool invisible = false);
// Whether a byte shows as it is: printable ASCII but the backslash. A name
// made of such bytes only is its own display text.
constexpr bool shows_as_is(char c) noexcept { return c >= 0x20 && c < 0x7F && c != '\\'; }

} // namespace brimwold
