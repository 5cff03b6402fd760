/*
 * Converts between day numbers and Gregorian dates, reads and prints dates, and cuts spans of days
 * into weeks, months and years. day_number and civil_date are each other's inverse, and the month
 * and year arithmetic goes through them, while weeks need only a division by 7. Both parsers check
 * a date against days_in_month before they convert it. No state is kept between calls. The period
 * and step functions expect real days: kUndated is the lowest DayNumber, so counting back from it
 * would leave the type's range.
 */
#include "calendar.h"

#include <array>
#include <cstdio>

namespace brimwold {

namespace {

constexpr DayNumber kMonday = 4; // 1970-01-01 was a Thursday: day 4 is a Monday

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

bool is_leap(int year) noexcept { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) noexcept
{
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must be 1..12; both parsers test that before they call
    // this.
    return month == 2 && is_leap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Floor division, for days before 1970.
DayNumber floor_div(DayNumber a, DayNumber b) noexcept { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// The Monday of week 1 of an ISO year: the week that holds 4 January.
DayNumber iso_year_start(int year) noexcept { return step_start(day_number({year, 1, 4}), Step::week); }

} // namespace

// Counting from 1 March of year 0, so the leap day ends each year.
DayNumber day_number(CivilDate date) noexcept
{
    const int y = date.month <= 2 ? date.year - 1 : date.year;
    // Taking 399 off a negative year makes the truncating division round down: year -1 gives -400
    // / 400 = -1, and year_of_era becomes 399, within 0..399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int year_of_era = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
    // and so on.
    const int day_of_year = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // Makes 1970-01-01 day 0: its era 4 gives 584388 and its day_of_era is 135080, together
    // 719468.
    return era * 146097 + day_of_era - 719468;
}

CivilDate civil_date(DayNumber day) noexcept
{
    // In 64 bits, as the sum would overflow for days near the top of DayNumber, where an unbounded
    // period ends.
    const std::int64_t z = std::int64_t{day} + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t day_of_era = z - era * 146097;
    // Takes out the leap days before dividing, so the last day of a leap year does not spill into
    // the next. For day_of_era 146096 this is (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    const std::int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t mp = (5 * day_of_year + 2) / 153;
    const auto d = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
    // mp is 0 for March and 11 for February. January and February belong to the next civil year,
    // hence the 1 added below.
    const auto m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(year_of_era + era * 400) + (m <= 2 ? 1 : 0), m, d};
}

std::optional<DayNumber> day_from_text(std::string_view text) noexcept
{
    // The length is tested first, so that each position read below lies inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t digits) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) {
            if (!is_digit(text[i])) return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    // The month's range is tested before days_in_month uses it as an index. 2024-02-29 passes,
    // 2023-02-29 does not.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month)) {
        return std::nullopt;
    }
    return day_number({*year, *month, *day});
}

std::optional<DayNumber> day_from_digits(std::uint32_t digits) noexcept
{
    // Place 0 is the last digit: 0x20240229 gives digit(7) = 2 and digit(0) = 9.
    const auto digit = [digits](int place) { return static_cast<int>((digits >> (4 * place)) & 0xF); };
    for (int place = 0; place < 8; ++place) {
        // Four bits can hold up to 15, which is no decimal digit.
        if (digit(place) > 9) return std::nullopt;
    }
    const int year = digit(7) * 1000 + digit(6) * 100 + digit(5) * 10 + digit(4);
    const int month = digit(3) * 10 + digit(2);
    const int day = digit(1) * 10 + digit(0);
    // Digits that are all zero end here, as month 0.
    if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) return std::nullopt;
    return day_number({year, month, day});
}

std::string day_text(DayNumber day)
{
    const CivilDate date = civil_date(day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

Period preset_period(PeriodPreset preset, DayNumber newest) noexcept
{
    const CivilDate date = civil_date(newest);
    switch (preset) {
    case PeriodPreset::all: break;
    case PeriodPreset::this_year: return {day_number({date.year, 1, 1}), day_number({date.year, 12, 31})};
    case PeriodPreset::last_12_months: {
        // The same date a year before; 29 February falls back to the 28th.
        const int day = std::min(date.day, days_in_month(date.year - 1, date.month));
        // The day after last year's date, so the same date is not counted twice: 2024-03-15 gives
        // 2023-03-16 to 2024-03-15.
        return {day_number({date.year - 1, date.month, day}) + 1, newest};
    }
    // Both ends are included, so 29 days back makes 30 days.
    case PeriodPreset::last_30_days: return {newest - 29, newest};
    case PeriodPreset::last_7_days: return {newest - 6, newest};
    }
    return kAllTime;
}

DayNumber step_start(DayNumber day, Step step) noexcept
{
    switch (step) {
    case Step::day: break;
    // Takes off the days since Monday. Day 0, a Thursday: 0 - 4 = -4, floored to week -1, leaves
    // 3, so the week starts on day -3. A truncating division would go wrong before the first
    // Monday.
    case Step::week: return day - (day - kMonday - floor_div(day - kMonday, 7) * 7);
    case Step::month: {
        const CivilDate date = civil_date(day);
        return day_number({date.year, date.month, 1});
    }
    case Step::year: return day_number({civil_date(day).year, 1, 1});
    }
    return day;
}

DayNumber next_step_start(DayNumber start, Step step) noexcept
{
    switch (step) {
    case Step::day: break;
    // Right only when `start` is itself a Monday; the month and year cases accept any day of the
    // step.
    case Step::week: return start + 7;
    case Step::month: {
        const CivilDate date = civil_date(start);
        return date.month == 12 ? day_number({date.year + 1, 1, 1}) : day_number({date.year, date.month + 1, 1});
    }
    case Step::year: return day_number({civil_date(start).year + 1, 1, 1});
    }
    return start + 1;
}

std::int64_t steps_between(DayNumber first, DayNumber last, Step step) noexcept
{
    if (last < first) return 0;
    const CivilDate a = civil_date(first);
    const CivilDate b = civil_date(last);
    switch (step) {
    case Step::day: break;
    // Counts from Monday to Monday, so a Sunday and the Monday after it touch two weeks.
    case Step::week: return (std::int64_t{step_start(last, step)} - step_start(first, step)) / 7 + 1;
    case Step::month: return (std::int64_t{b.year} - a.year) * 12 + b.month - a.month + 1;
    case Step::year: return std::int64_t{b.year} - a.year + 1;
    }
    return std::int64_t{last} - first + 1;
}

Step finest_step(DayNumber first, DayNumber last, std::int64_t most) noexcept
{
    // From fine to coarse, so the first that fits wins. The 365 days of 2023 with a limit of 60
    // are too many days but 53 weeks, so week is chosen. Years are returned untested and may
    // exceed the limit.
    for (Step step : {Step::day, Step::week, Step::month}) {
        if (steps_between(first, last, step) <= most) return step;
    }
    return Step::year;
}

std::string step_label(DayNumber start, Step step)
{
    const CivilDate date = civil_date(start);
    char text[32];
    switch (step) {
    case Step::day: return day_text(start);
    case Step::week: {
        // The ISO year is the one that holds the week's Thursday.
        const DayNumber monday = step_start(start, Step::week);
        const int year = civil_date(monday + 3).year;
        // For 2021-01-01 the Monday is 2020-12-28 and its Thursday lies in 2020, whose week 1
        // starts on 2019-12-30: 364 / 7 + 1 gives 2020-W53.
        const int week = (monday - iso_year_start(year)) / 7 + 1;
        std::snprintf(text, sizeof text, "%04d-W%02d", year, week);
        return text;
    }
    case Step::month: std::snprintf(text, sizeof text, "%04d-%02d", date.year, date.month); return text;
    case Step::year: std::snprintf(text, sizeof text, "%04d", date.year); return text;
    }
    return {};
}

std::string_view step_word(Step step) noexcept
{
    switch (step) {
    case Step::day: return "day";
    case Step::week: return "week";
    case Step::month: return "month";
    case Step::year: return "year";
    }
    return {};
}

std::optional<Step> step_from_word(std::string_view word) noexcept
{
    for (Step step : {Step::day, Step::week, Step::month, Step::year}) {
        // Compares with step_word's own words, so the two directions cannot drift apart. The match
        // is exact, and an empty word finds nothing.
        if (step_word(step) == word) return step;
    }
    return std::nullopt;
}

} // namespace brimwold
