#pragma once

#include <QLocale>

#include <array>
#include <string>

namespace brimwold::grid_texts {

// Numbers rounded to a fixed count of decimals, as UTF-8 texts exactly as
// QLocale::toString(value, 'f', decimals) writes them in `locale`, without a
// QString per number: a list of 200,000 users is written in a fraction of
// the time. The locale's digits, decimal mark and grouping are learnt from
// the locale once and checked against it on a set of numbers; a locale
// where any differs, and any number outside the quick range (negative, not
// finite, or with 16 digits or more), is written by the locale itself.
class DecimalTexts {
public:
    DecimalTexts(const QLocale& locale, int decimals);

    // Appends the text of `value` to `out`.
    void append(std::string& out, double value) const;
    std::string text(double value) const
    {
        std::string out;
        append(out, value);
        return out;
    }
    // Whether numbers in the quick range are written without the locale
    // (for tests).
    bool quick() const noexcept { return quick_; }

private:
    void append_quick(std::string& out, std::uint64_t scaled) const;
    bool learn_shape();

    QLocale locale_;
    int decimals_;
    std::uint64_t scale_ = 1; // 10^decimals
    bool quick_ = false;
    std::array<std::string, 10> digits_;
    bool ascii_digits_ = true;
    std::string decimal_point_;
    std::string group_separator_;
    // Grouping as the locale has it: the group nearest the decimal mark of
    // `first_group` digits, the others of `higher_groups`, and no group
    // separator with fewer than `least_grouped` digits before it; none when
    // `first_group` is 0.
    int first_group_ = 0;
    int higher_groups_ = 0;
    int least_grouped_ = 1;
};

} // namespace brimwold::grid_texts
