/*
 * Checks the arithmetic that turns dates into day numbers, groups days into weeks, months and
 * years, and works out preset periods. Days are whole numbers counted from 1970-01-01, so
 * differences between dates are plain subtraction and earlier dates are negative. The tests first
 * establish that text and number convert both ways, then use that conversion to state every other
 * expectation as readable dates.
 */
#include "history/calendar.h"

#include <gtest/gtest.h>

namespace brimwold {
namespace {

// value() throws on text that is no date, so a mistyped date fails the test instead of passing as
// some other day.
DayNumber day(const char* text) { return day_from_text(text).value(); }

TEST(calendar, DaysAndDatesGoBothWays)
{
    EXPECT_EQ(day("1970-01-01"), 0);
    EXPECT_EQ(day("1969-12-31"), -1);
    EXPECT_EQ(day("2000-03-01") - day("2000-02-28"), 2); // 2000 was a leap year
    EXPECT_EQ(day("1900-03-01") - day("1900-02-28"), 1); // 1900 was not
    // The range crosses century years with and without a leap day, such as 2000 and 1900, and runs
    // from negative to positive numbers. Steps of 13 days are shorter than any month, so no month
    // is skipped.
    for (DayNumber d = day("1599-12-25"); d <= day("2401-03-05"); d += 13) {
        EXPECT_EQ(day_number(civil_date(d)), d);
        EXPECT_EQ(day_from_text(day_text(d)), d) << day_text(d);
    }
    // Covers days and months that do not exist as well as wrong shapes: a missing digit, other
    // separators, a letter, nothing at all and a character too many.
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-00-10", "2024-04-31", "2024-1-01", "2024/01/01",
                            "2024-01-0x", "", "2024-01-011"}) {
        EXPECT_FALSE(day_from_text(bad).has_value()) << bad;
    }
    EXPECT_EQ(day_text(day("2024-02-29")), "2024-02-29");
}

TEST(calendar, StepsAndTheirLabels)
{
    struct Case {
        const char* date;
        Step step;
        const char* start;
        const char* label;
        const char* next;
    };
    // 2021-01-03 is a Sunday, so its week starts on 2020-12-28 and its Thursday is 2020-12-31,
    // which gives 2020-W53. The week of 1969-12-29 starts at day -3, where a division that rounds
    // toward zero would land on the wrong Monday.
    for (const Case& c : {
             Case{"2024-05-17", Step::day, "2024-05-17", "2024-05-17", "2024-05-18"},
             // ISO weeks start on Monday; a week belongs to the year of its Thursday.
             Case{"2021-01-03", Step::week, "2020-12-28", "2020-W53", "2021-01-04"},
             Case{"2021-01-04", Step::week, "2021-01-04", "2021-W01", "2021-01-11"},
             Case{"2024-12-31", Step::week, "2024-12-30", "2025-W01", "2025-01-06"},
             Case{"2026-12-31", Step::week, "2026-12-28", "2026-W53", "2027-01-04"},
             Case{"1969-12-31", Step::week, "1969-12-29", "1970-W01", "1970-01-05"},
             Case{"2024-02-29", Step::month, "2024-02-01", "2024-02", "2024-03-01"},
             Case{"2024-12-15", Step::month, "2024-12-01", "2024-12", "2025-01-01"},
             Case{"2024-12-15", Step::year, "2024-01-01", "2024", "2025-01-01"},
         }) {
        // The label and the next start are both worked out from the start of the step, not from
        // the date in the case.
        const DayNumber start = step_start(day(c.date), c.step);
        EXPECT_EQ(day_text(start), c.start) << c.date;
        EXPECT_EQ(step_label(start, c.step), c.label) << c.date;
        EXPECT_EQ(day_text(next_step_start(start, c.step)), c.next) << c.date;
    }
    // Counts the steps touched, both ends included: two neighbouring days in different months make
    // 2. A last day before the first gives 0.
    EXPECT_EQ(steps_between(day("2024-01-31"), day("2024-02-01"), Step::month), 2);
    EXPECT_EQ(steps_between(day("2024-01-01"), day("2024-01-07"), Step::week), 1);
    EXPECT_EQ(steps_between(day("2024-01-07"), day("2024-01-08"), Step::week), 2);
    EXPECT_EQ(steps_between(day("2003-06-01"), day("2024-01-08"), Step::year), 22);
    EXPECT_EQ(steps_between(day("2024-01-08"), day("2024-01-07"), Step::day), 0);
    // The finest step that needs no more than the given number of bars. January 1 to April 29 is
    // 31 + 29 + 31 + 29 = 120 days and still fits; one day more makes 121 and moves on to weeks.
    // In the same way ten full years are 120 months, and one more day moves on to years.
    EXPECT_EQ(finest_step(day("2024-01-01"), day("2024-04-29"), 120), Step::day);
    EXPECT_EQ(finest_step(day("2024-01-01"), day("2024-04-30"), 120), Step::week);
    EXPECT_EQ(finest_step(day("2004-01-01"), day("2013-12-31"), 120), Step::month);
    EXPECT_EQ(finest_step(day("2004-01-01"), day("2014-01-01"), 120), Step::year);
    for (Step step : {Step::day, Step::week, Step::month, Step::year}) EXPECT_EQ(step_from_word(step_word(step)), step);
    EXPECT_FALSE(step_from_word("Day").has_value());
}

TEST(calendar, PresetsCountBackFromTheNewestDay)
{
    struct Case {
        PeriodPreset preset;
        const char* newest;
        const char* first;
        const char* last;
    };
    // The newest day counts as one of the days, so 7 days back from March 2 begin on February 25.
    // Twelve months begin the day after the same date a year earlier; February 29 has no such date
    // in 2023, so the period begins on March 1. This year runs to December 31, past the newest
    // day.
    for (const Case& c : {Case{PeriodPreset::last_7_days, "2024-03-02", "2024-02-25", "2024-03-02"},
                          Case{PeriodPreset::last_30_days, "2024-03-02", "2024-02-02", "2024-03-02"},
                          Case{PeriodPreset::last_12_months, "2024-03-02", "2023-03-03", "2024-03-02"},
                          Case{PeriodPreset::last_12_months, "2024-02-29", "2023-03-01", "2024-02-29"},
                          Case{PeriodPreset::this_year, "2024-03-02", "2024-01-01", "2024-12-31"}}) {
        const Period period = preset_period(c.preset, day(c.newest));
        EXPECT_EQ(day_text(period.first), c.first) << c.newest;
        EXPECT_EQ(day_text(period.last), c.last) << c.newest;
        EXPECT_FALSE(period.is_all());
    }
    EXPECT_TRUE(preset_period(PeriodPreset::all, day("2024-03-02")).is_all());
    // An undated transfer belongs to the unbounded period alone; a period with limits leaves it
    // out.
    EXPECT_TRUE(kAllTime.contains(kUndated));
    EXPECT_FALSE((Period{day("2024-01-01"), day("2024-01-02")}).contains(kUndated));
}

} // namespace
} // namespace brimwold
