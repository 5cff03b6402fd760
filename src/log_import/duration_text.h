#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brimwold {

// The number at the start of a text: blanks, tabs and line feeds are ignored
// wherever they stand; then an optional sign, digits, an optional "." and
// digits, an optional exponent (E or D, either case). "." is the only decimal
// mark whatever the locale. No digits gives 0.
double leading_number(std::string_view text);

// "H:MM:SS" to seconds: the first three ":"-separated parts as hours, minutes
// and seconds; missing parts count 0, further parts are ignored.
double parse_duration(std::string_view text);

// Seconds as "hh:nn:ss" below one day, "Dd H:M:S" (unpadded) from one day on.
// Negative values get a "-" before the text of their size.
std::string format_duration(std::int64_t seconds);
// The length of format_duration(seconds), counted without writing it.
std::size_t duration_text_length(std::int64_t seconds) noexcept;

// Nearest whole number, a half going to the even neighbour (89.5 and 90.5
// both give 90). Values outside the 64-bit range are clamped.
std::int64_t round_half_even(double value) noexcept;

} // namespace brimwold
