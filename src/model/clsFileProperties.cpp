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
    : size_comp_(values.size),
      size_part_(values.part),
      speed_(values.speed),
      timetaken_(values.seconds),
      name_(values.file_name.data()),
      name_length_(static_cast<std::uint32_t>(values.file_name.size())),
      direction_(values.direction),
      file_list_(file_list)
{
    set_fdate(values.date);
    set_ftime(values.time);
}

clsFileProperties::clsFileProperties(clsFileProperties&& other) noexcept
{
    *this = std::move(other);
}

clsFileProperties& clsFileProperties::operator=(clsFileProperties&& other) noexcept
{
    if (this == &other) return *this;
    release_name();
    size_comp_ = other.size_comp_;
    size_part_ = other.size_part_;
    speed_ = other.speed_;
    timetaken_ = other.timetaken_;
    name_ = other.name_;
    name_length_ = other.name_length_;
    date_ = other.date_;
    time_ = other.time_;
    date_length_ = other.date_length_;
    time_length_ = other.time_length_;
    owns_name_ = other.owns_name_;
    direction_ = other.direction_;
    file_list_ = other.file_list_;
    other.owns_name_ = false;
    other.name_ = "";
    other.name_length_ = 0;
    return *this;
}

clsFileProperties::~clsFileProperties() { release_name(); }

void clsFileProperties::release_name() noexcept
{
    if (owns_name_) delete[] name_;
    owns_name_ = false;
    name_ = "";
    name_length_ = 0;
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
        name_ = copy;
        name_length_ = static_cast<std::uint32_t>(lfilename.size());
        owns_name_ = true;
    }
}

TransferValues clsFileProperties::values() const noexcept
{
    return {FileName(), fdate(), ftime(), size_comp_, size_part_, speed_, timetaken_, direction_};
}

void clsFileProperties::set_fdate(std::string_view ldate) noexcept
{
    date_length_ = static_cast<std::uint8_t>(store_fixed(date_, ldate) & 0xF);
}

void clsFileProperties::set_ftime(std::string_view ltime) noexcept
{
    time_length_ = static_cast<std::uint8_t>(store_fixed(time_, ltime) & 0x7);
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
