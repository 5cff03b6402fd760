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

// A log line as UTF-8: the bytes themselves when they are valid UTF-8,
// otherwise their Windows-1252 reading, built in `scratch`.
std::string_view decode_log_line(std::string_view bytes, std::string& scratch);

// Whether UTF-8 text has at least `chars` characters (code points); stops
// counting there.
bool utf8_has_length(std::string_view text, std::size_t chars) noexcept;

} // namespace brimwold
