#include "decimal_texts.h"

#include <QList>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brimwold::grid_texts {

namespace {

// Below this a number times its scale, rounded, is exact in a double's
// integers, and so is every step of the rounding below.
constexpr double kQuickLimit = 4503599627370496.0; // 2^52

constexpr int kMostDecimals = 9;
// Marks and digits of at most this many bytes each, and at most 16 integer
// digits, make a text of at most 16 + 15 + 1 + 9 marks and digits.
constexpr std::size_t kMostMarkBytes = 8;
constexpr std::size_t kMostTextBytes = (16 + 15 + 1 + kMostDecimals) * kMostMarkBytes;

std::string utf8(const QString& text) { return text.toStdString(); }

// The pieces of `text` between the separators.
std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        pieces.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return pieces;
        at = next + separator.size();
    }
}

// The numbers a locale's texts are checked on: every count of integer
// digits the quick way writes, halves (QLocale rounds them away from zero),
// values just below a half, and carries into a new digit.
constexpr double kProbes[] = {0,
                              0.001,
                              0.004,
                              0.005,
                              0.125,
                              0.375,
                              0.5,
                              1.005,
                              2.675,
                              9.995,
                              99.995,
                              999.995,
                              1000,
                              1234.5,
                              9999.9995,
                              12345.678,
                              99999.995,
                              123456.785,
                              999999.995,
                              1234567.891,
                              12345678.125,
                              123456789.5,
                              1234567890.12,
                              12345678901.23,
                              123456789012.34,
                              1234567890123.4,
                              12345678901234.5,
                              123456789012345.0,
                              1234567890123456.0};

} // namespace

DecimalTexts::DecimalTexts(const QLocale& locale, int decimals) : locale_(locale), decimals_(decimals)
{
    if (decimals < 0 || decimals > kMostDecimals) return;
    for (int i = 0; i < decimals; ++i) scale_ *= 10;
    if (!learn_shape()) return;
    quick_ = true;
    for (const double probe : kProbes) {
        if (probe * static_cast<double>(scale_) >= kQuickLimit) continue;
        if (text(probe) != utf8(locale_.toString(probe, 'f', decimals_))) {
            quick_ = false;
            return;
        }
    }
}

bool DecimalTexts::learn_shape()
{
    const QList<uint> zero = locale_.zeroDigit().toUcs4();
    if (zero.size() != 1) return false;
    for (std::size_t digit = 0; digit < digits_.size(); ++digit) {
        const char32_t code = zero[0] + static_cast<char32_t>(digit);
        digits_[digit] = utf8(QString::fromUcs4(&code, 1));
        if (digits_[digit].size() != digits_[0].size()) return false;
    }
    ascii_digits_ = digits_[0] == "0";
    decimal_point_ = utf8(locale_.decimalPoint());
    group_separator_ = utf8(locale_.groupSeparator());
    if (decimal_point_.empty() || decimal_point_.size() > kMostMarkBytes || group_separator_.size() > kMostMarkBytes
        || digits_[0].size() > kMostMarkBytes) {
        return false;
    }
    if (locale_.numberOptions().testFlag(QLocale::OmitGroupSeparator) || group_separator_.empty()) return true;

    // The sizes of the groups, from the longest integer written the quick way...
    const std::size_t digit_bytes = digits_[0].size();
    const std::string longest = utf8(locale_.toString(1234567890123456.0, 'f', 0));
    const std::vector<std::string_view> groups = split(longest, group_separator_);
    if (groups.size() == 1) return true; // no grouping
    for (const std::string_view group : groups) {
        if (group.empty() || group.size() % digit_bytes != 0) return false;
    }
    const auto digits_in = [&](std::string_view group) { return static_cast<int>(group.size() / digit_bytes); };
    first_group_ = digits_in(groups.back());
    higher_groups_ = groups.size() > 2 ? digits_in(groups[groups.size() - 2]) : 0;
    // ...and from how many digits on there are groups at all.
    double power = 1;
    for (int digits = 1; digits <= 16; ++digits, power *= 10) {
        if (utf8(locale_.toString(power, 'f', 0)).find(group_separator_) != std::string::npos) {
            least_grouped_ = digits - first_group_;
            return least_grouped_ >= 1;
        }
    }
    return false;
}

void DecimalTexts::append(std::string& out, double value) const
{
    const double scale = static_cast<double>(scale_);
    const double product = value * scale;
    // Negative zero is written as zero by the locale too.
    if (!quick_ || !(value >= 0) || !(product < kQuickLimit)) {
        out += utf8(locale_.toString(value, 'f', decimals_));
        return;
    }
    // The exact product is product + error. Rounded half away from zero, as
    // QLocale rounds: the error only tells a half from either side of it.
    const double error = std::fma(value, scale, -product);
    const double whole = std::floor(product);
    const double above_half = (product - whole) - 0.5;
    const bool up = above_half > 0 || (above_half == 0 && error >= 0);
    append_quick(out, static_cast<std::uint64_t>(whole) + (up ? 1 : 0));
}

void DecimalTexts::append_quick(std::string& out, std::uint64_t scaled) const
{
    char integer[24];
    const char* const end = std::to_chars(integer, integer + sizeof integer, scaled / scale_).ptr;
    const auto count = static_cast<int>(end - integer);
    // Where groups begin, as digits from the left: none leaves fewer than
    // `least_grouped_` digits before it.
    std::uint32_t separated = 0;
    if (first_group_ > 0) {
        for (int at = count - first_group_; at >= least_grouped_; at -= higher_groups_) {
            separated |= std::uint32_t{1} << at;
            if (higher_groups_ == 0) break;
        }
    }
    // Made in place and appended once: a number is a few dozen bytes.
    char text[kMostTextBytes];
    char* put = text;
    const auto put_text = [&put](const std::string& bytes) {
        std::memcpy(put, bytes.data(), bytes.size());
        put += bytes.size();
    };
    const auto put_digit = [&](char c) {
        if (ascii_digits_) {
            *put++ = c;
        } else {
            put_text(digits_[static_cast<std::size_t>(c - '0')]);
        }
    };
    for (int i = 0; i < count; ++i) {
        if (separated & (std::uint32_t{1} << i)) put_text(group_separator_);
        put_digit(integer[i]);
    }
    if (decimals_ > 0) {
        put_text(decimal_point_);
        std::uint64_t fraction = scaled % scale_;
        char decimals[kMostDecimals];
        for (int i = decimals_; i-- > 0; fraction /= 10) decimals[i] = static_cast<char>('0' + fraction % 10);
        for (int i = 0; i < decimals_; ++i) put_digit(decimals[i]);
    }
    out.append(text, static_cast<std::size_t>(put - text));
}

} // namespace brimwold::grid_texts
