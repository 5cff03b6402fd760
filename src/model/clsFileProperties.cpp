#include "clsFileProperties.h"

#include <algorithm>
#include <cmath>
#include <charconv>

namespace brimwold {

namespace {
template <std::size_t N>
std::uint8_t store_fixed(std::array<char, N>& into, std::string_view text) noexcept
{
    const std::size_t n = std::min(N, text.size());
    std::copy_n(text.data(), n, into.data());
    return static_cast<std::uint8_t>(n);
}
} // namespace

void clsFileProperties::set_fdate(std::string_view ldate) noexcept { date_length_ = store_fixed(date_, ldate); }

void clsFileProperties::set_ftime(std::string_view ltime) noexcept { time_length_ = store_fixed(time_, ltime); }

std::string clsFileProperties::sizeTheory() const
{
    const double size = theory_size();
    if (size < 0) return {};
    return plain_number_text(size);
}

std::string_view name_after_folders(std::string_view path) noexcept
{
    // A plain loop: find_last_of would search the two-character set once per byte.
    for (std::size_t at = path.size(); at-- > 0;) {
        if (path[at] == '\\' || path[at] == '/') return path.substr(at + 1);
    }
    return path;
}

std::string plain_number_text(double value)
{
    if (value == 0) return "0"; // also folds -0
    // to_chars, unlike printf, ignores the C locale's decimal mark.
    char buf[64];
    const auto format = std::fabs(value) < 1e15 && value == std::trunc(value) ? std::chars_format::fixed
                                                                                : std::chars_format::general;
    const int precision = format == std::chars_format::fixed ? 0 : 15;
    const auto result = std::to_chars(buf, buf + sizeof buf, value, format, precision);
    return {buf, result.ptr};
}

} // namespace brimwold
