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
std::string escape_for_display(std::string_view utf8);
// The same text appended to `out`.
void append_for_display(std::string& out, std::string_view utf8);

} // namespace brimwold
