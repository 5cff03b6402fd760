/*
 * Reads numbers and durations out of log text and writes seconds back as text. Each part of a
 * duration goes through the number reader, which tries a quick path for short whole numbers and
 * falls back to a scanner that copies the significant characters into a buffer for
 * std::from_chars. In the other direction, one split of the seconds into days, hours, minutes and
 * seconds serves both the formatter and the function that predicts its length, so the two must
 * change together. No state outlives a call.
 */
#include "duration_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace brimwold {

namespace {

bool is_ignored(char c) noexcept { return c == ' ' || c == '\t' || c == '\n'; }
bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// Reads the number pattern of leading_number, leaving out the ignored
// characters and writing the exponent letter as 'e' so from_chars takes it.
class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    // Uses up the scanner, so call it once per object. The sign is kept out of number_ and applied
    // at the end, because std::from_chars does not accept a leading "+".
    double read()
    {
        skip_ignored();
        bool negative = false;
        if (peek() == '+' || peek() == '-') {
            negative = peek() == '-';
            advance();
        }
        const std::size_t mantissa_digits = take_digits();
        std::size_t fraction_digits = 0;
        if (peek() == '.') {
            const std::size_t mark = pos_;
            const std::size_t kept = number_.size();
            advance();
            fraction_digits = take_digits();
            if (fraction_digits == 0) { // a lone "." does not continue the number
                pos_ = mark;
                number_.resize(kept);
            } else {
                // The point goes in only once a digit is known to follow it. For "12.5" number_
                // holds "125" and kept is 2, which gives "12.5".
                number_.insert(kept, 1, '.');
            }
        }
        // Without a digit there is no number to scale, so "-" and "e5" both end here.
        if (mantissa_digits + fraction_digits == 0) return 0;
        read_exponent();

        double value = 0;
        const char* first = number_.data();
        const char* last = first + number_.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc::result_out_of_range) {
            // from_chars leaves the value alone on overflow and underflow.
            const std::size_t e = number_.find('e');
            const bool tiny = e != std::string::npos && number_.find('-', e) != std::string::npos;
            value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        }
        (void)end;
        return negative ? -value : value;
    }

private:
    // The '\0' at the end of the text matches no digit, sign, point or exponent letter, so callers
    // need no bounds check.
    char peek() const noexcept { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void advance() noexcept
    {
        // Leaves pos_ on a significant character or at the end, which is how "1 000" reads as
        // 1000.
        ++pos_;
        skip_ignored();
    }
    void skip_ignored() noexcept
    {
        while (pos_ < text_.size() && is_ignored(text_[pos_])) ++pos_;
    }
    std::size_t take_digits()
    {
        std::size_t n = 0;
        while (is_digit(peek())) {
            number_.push_back(peek());
            advance();
            ++n;
        }
        return n;
    }
    void read_exponent()
    {
        const char c = peek();
        if (c != 'e' && c != 'E' && c != 'd' && c != 'D') return;
        const std::size_t mark = pos_;
        const std::size_t kept = number_.size();
        number_.push_back('e');
        advance();
        if (peek() == '+' || peek() == '-') {
            number_.push_back(peek());
            advance();
        }
        if (take_digits() == 0) { // "1e" or "1e+" ends before the letter
            pos_ = mark;
            number_.resize(kept);
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string number_; // short numbers stay in the small-string buffer
};

// Whole numbers of up to 15 digits with nothing that could continue them,
// the bulk of a log's numbers, are exact as doubles and need no scanner.
std::optional<double> plain_whole_number(std::string_view text) noexcept
{
    std::size_t i = 0;
    while (i < text.size() && is_ignored(text[i])) ++i;
    const std::size_t first = i;
    std::uint64_t value = 0;
    while (i < text.size() && is_digit(text[i]) && i - first < 15) value = value * 10 + static_cast<unsigned>(text[i++] - '0');
    // Stopping at the cap leaves open whether more digits follow, so 15 or more go to the scanner
    // and 14 is the most handled here.
    if (i == first || i - first == 15) return std::nullopt;
    if (i < text.size()) {
        const char next = text[i];
        if (next == '.' || next == 'e' || next == 'E' || next == 'd' || next == 'D' || is_ignored(next)) {
            return std::nullopt;
        }
    }
    return static_cast<double>(value);
}

} // namespace

double leading_number(std::string_view text)
{
    if (const std::optional<double> whole = plain_whole_number(text)) return *whole;
    return NumberScanner(text).read();
}

double parse_duration(std::string_view text)
{
    static constexpr double kScale[] = {3600, 60, 1};
    double seconds = 0;
    std::size_t start = 0;
    for (double scale : kScale) {
        // After the last part start is one past the end, where substr would throw. A trailing ":"
        // leaves start equal to the size and adds an empty part worth 0.
        if (start > text.size()) break;
        // A loop: find() calls memchr, and the parts are a few digits.
        std::size_t end = start;
        while (end < text.size() && text[end] != ':') ++end;
        seconds += leading_number(text.substr(start, end - start)) * scale;
        start = end + 1;
    }
    return seconds;
}

namespace {

struct DurationParts {
    bool negative;
    unsigned long long days, hours, minutes, seconds;
};

DurationParts duration_parts(std::int64_t seconds) noexcept
{
    // Work on the magnitude as unsigned so the most negative value cannot overflow.
    const bool negative = seconds < 0;
    // Unsigned subtraction wraps, so the lowest 64-bit value gives 2^63.
    const std::uint64_t total = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(seconds)
                                         : static_cast<std::uint64_t>(seconds);
    // 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds.
    return {negative, total / 86400, (total / 3600) % 24, (total % 3600) / 60, total % 60};
}

std::size_t decimal_digits(unsigned long long value) noexcept
{
    std::size_t digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

} // namespace

std::string format_duration(std::int64_t seconds)
{
    const DurationParts p = duration_parts(seconds);
    // The longest text, a sign and 15 digits of days included, is 26 characters.
    char buf[64];
    if (p.days == 0) {
        std::snprintf(buf, sizeof buf, "%s%02llu:%02llu:%02llu", p.negative ? "-" : "", p.hours, p.minutes, p.seconds);
    } else {
        std::snprintf(buf, sizeof buf, "%s%llud %llu:%llu:%llu", p.negative ? "-" : "", p.days, p.hours, p.minutes,
                      p.seconds);
    }
    return buf;
}

// Mirrors the two layouts of format_duration: 93784 gives 8, the length of "1d 2:3:4".
std::size_t duration_text_length(std::int64_t seconds) noexcept
{
    const DurationParts p = duration_parts(seconds);
    const std::size_t sign = p.negative ? 1 : 0;
    if (p.days == 0) return sign + 8; // hh:nn:ss
    // "Dd H:M:S"
    return sign + decimal_digits(p.days) + 2 + decimal_digits(p.hours) + 1 + decimal_digits(p.minutes) + 1
         + decimal_digits(p.seconds);
}

std::int64_t round_half_even(double value) noexcept
{
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9.2233720368547748e18; // 2^63
    // Casting a double outside the 64-bit range is undefined, so both ends are caught before the
    // cast.
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    const double whole = std::floor(value);
    const double fraction = value - whole;
    double rounded = whole;
    // For -2.5 whole is -3 and fraction 0.5; fmod gives -1, so the test is for nonzero, and the
    // result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) rounded = whole + 1;
    return static_cast<std::int64_t>(rounded);
}

} // namespace brimwold
