#pragma once

#include "code_pages.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace brimwold {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes) noexcept;

// One field of a log line as UTF-8: the bytes themselves when they are valid
// UTF-8, otherwise their reading in the log's code page, built in `scratch`.
// Each field is decided on its own, so one field in the code page leaves the
// others alone.
std::string_view decode_log_field(std::string_view bytes, std::string& scratch,
                                  CodePage code_page = CodePage::windows1252);

// Appends one code point (below 0x110000) as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

// Whether a line has at least `chars` characters: code points when it is
// valid UTF-8, bytes (a code page's characters) otherwise.
bool line_has_length(std::string_view bytes, std::size_t chars) noexcept;
// The same for bytes already known to be valid UTF-8, or not.
bool line_has_length(std::string_view bytes, std::size_t chars, bool utf8) noexcept;

} // namespace brimwold
