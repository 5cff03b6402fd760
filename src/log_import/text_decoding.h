#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brimwold {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes) noexcept;

// Windows-1252 bytes as UTF-8, written into `out` (replacing its contents).
// The five bytes the code page leaves undefined map to the C1 controls of
// the same value, as Windows itself decodes them.
void windows1252_to_utf8(std::string_view bytes, std::string& out);

// One field of a log line as UTF-8: the bytes themselves when they are valid
// UTF-8, otherwise their Windows-1252 reading, built in `scratch`. Each field
// is decided on its own, so one field in the code page leaves the others alone.
std::string_view decode_log_field(std::string_view bytes, std::string& scratch);

// Appends one code point (below 0x110000) as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

// Whether a line has at least `chars` characters: code points when it is
// valid UTF-8, bytes (a code page's characters) otherwise.
bool line_has_length(std::string_view bytes, std::size_t chars) noexcept;

} // namespace brimwold
