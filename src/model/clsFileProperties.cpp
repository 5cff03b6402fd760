#include "clsFileProperties.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace brimwold {

namespace {
template <std::size_t N>
unsigned store_fixed(std::array<char, N>& into, std::string_view text) noexcept
{
    const std::size_t n = std::min(N, text.size());
    std::copy_n(text.data(), n, into.data());
    return static_cast<unsigned>(n);
}
} // namespace

clsFileProperties::clsFileProperties(const TransferValues& values, bool file_list) noexcept
{
    f_.size_comp_ = values.size;
    f_.size_part_ = values.part;
    f_.speed_ = values.speed;
    f_.timetaken_ = values.seconds;
    f_.name_ = values.file_name.data();
    f_.name_length_ = static_cast<std::uint32_t>(values.file_name.size());
    f_.direction_ = values.direction;
    f_.file_list_ = file_list;
    set_fdate(values.date);
    set_ftime(values.time);
}

clsFileProperties::clsFileProperties(clsFileProperties&& other) noexcept : f_(other.f_) { other.disown(); }

clsFileProperties& clsFileProperties::operator=(clsFileProperties&& other) noexcept
{
    if (this == &other) return *this;
    release_name();
    f_ = other.f_;
    other.disown();
    return *this;
}

clsFileProperties::~clsFileProperties() { release_name(); }

void clsFileProperties::release_name() noexcept
{
    if (f_.owns_name_) delete[] f_.name_;
    disown();
}

void clsFileProperties::disown() noexcept
{
    f_.owns_name_ = false;
    f_.name_ = "";
    f_.name_length_ = 0;
}

void clsFileProperties::set_FileName(std::string_view lfilename)
{
    // Log lines are at most 1 MiB; a longer name comes from no log.
    if (lfilename.size() > UINT32_MAX) throw std::length_error("set_FileName: name too long");
    char* copy = nullptr;
    if (!lfilename.empty()) {
        copy = new char[lfilename.size()];
        std::memcpy(copy, lfilename.data(), lfilename.size());
    }
    release_name();
    if (copy) {
        f_.name_ = copy;
        f_.name_length_ = static_cast<std::uint32_t>(lfilename.size());
        f_.owns_name_ = true;
    }
}

TransferValues clsFileProperties::values() const noexcept
{
    return {FileName(), fdate(), ftime(), f_.size_comp_, f_.size_part_, f_.speed_, f_.timetaken_, f_.direction_};
}

void clsFileProperties::set_fdate(std::string_view ldate) noexcept
{
    f_.date_length_ = static_cast<std::uint8_t>(store_fixed(f_.date_, ldate) & 0xF);
}

void clsFileProperties::set_ftime(std::string_view ltime) noexcept
{
    f_.time_length_ = static_cast<std::uint8_t>(store_fixed(f_.time_, ltime) & 0x7);
}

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
