#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace brimwold {

// Days since 1970-01-01 in the Gregorian calendar (earlier days negative).
using DayNumber = std::int32_t;
// The day of a transfer whose line gave no date of the usual shape: before
// every real day, so that only the unbounded period holds it.
inline constexpr DayNumber kUndated = std::numeric_limits<DayNumber>::min();

struct CivilDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    bool operator==(const CivilDate&) const = default;
};

DayNumber day_number(CivilDate date) noexcept;
CivilDate civil_date(DayNumber day) noexcept;
// The day a "YYYY-MM-DD" text names; nothing when it is not a real date of
// that shape.
std::optional<DayNumber> day_from_text(std::string_view text) noexcept;
// The same from its eight digits packed four bits each, first highest.
std::optional<DayNumber> day_from_digits(std::uint32_t digits) noexcept;
// "YYYY-MM-DD".
std::string day_text(DayNumber day);

// The days from `first` to `last`, both included.
struct Period {
    DayNumber first = kUndated;
    DayNumber last = std::numeric_limits<DayNumber>::max();

    bool contains(DayNumber day) const noexcept { return day >= first && day <= last; }
    // Every transfer, with a date or without.
    bool is_all() const noexcept { return first == kUndated && last == std::numeric_limits<DayNumber>::max(); }
    bool operator==(const Period&) const = default;
};
inline constexpr Period kAllTime{};

// Periods that count back from the newest transfer's day, so old logs
// still show something.
enum class PeriodPreset { all, this_year, last_12_months, last_30_days, last_7_days };
Period preset_period(PeriodPreset preset, DayNumber newest) noexcept;

// The steps of a chart or of the report's periods.
enum class Step { day, week, month, year };
// The first day of the step that holds `day`: itself, the Monday of its ISO
// week, the first of its month or of its year.
DayNumber step_start(DayNumber day, Step step) noexcept;
// The first day of the following step.
DayNumber next_step_start(DayNumber start, Step step) noexcept;
// How many steps the days from `first` to `last` touch.
std::int64_t steps_between(DayNumber first, DayNumber last, Step step) noexcept;
// The finest step that gives at most `most` steps over the days.
Step finest_step(DayNumber first, DayNumber last, std::int64_t most) noexcept;
// "YYYY-MM-DD", "YYYY-Www" (the ISO week's year and number), "YYYY-MM" or
// "YYYY".
std::string step_label(DayNumber start, Step step);
// "day", "week", "month", "year" and back.
std::string_view step_word(Step step) noexcept;
std::optional<Step> step_from_word(std::string_view word) noexcept;

} // namespace brimwold
