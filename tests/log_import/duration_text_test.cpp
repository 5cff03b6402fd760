/*
 * Pins down how log text becomes numbers and seconds, and how seconds become text again. Each test
 * walks a table of literal cases and prints the input when a check fails, so the row can be found.
 * The formatting test also holds duration_text_length to the size of the text format_duration
 * makes, so the two have to change together.
 */
#include "log_import/duration_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brimwold {
namespace {

TEST(leading_number, ReadsTheNumberAtTheStart)
{
    struct Case {
        const char* text;
        double value;
    };
    // Whitespace is skipped even between digits, so "\t1\n2" is 12, while a comma ends the number
    // and "3,75" is 3. The letter d works as an exponent mark like E, so "2d2" is 200; an exponent
    // without digits is dropped.
    for (const Case& c : {Case{" 8.35 ", 8.35}, Case{"650644)", 650644}, Case{"1 000", 1000}, Case{"Fox, 4194304", 0},
                          Case{"", 0}, Case{"12.50 ", 12.5}, Case{"4), 5 ", 4}, Case{", 512 ", 0},
                          Case{"-3.5x", -3.5}, Case{"+7", 7}, Case{"1.5E3", 1500}, Case{"2d2", 200},
                          Case{"1e", 1}, Case{"1e+", 1}, Case{"5.", 5}, Case{".25", 0.25}, Case{"3,75", 3},
                          Case{"\t1\n2", 12}, Case{"-", 0}, Case{"1e-400", 0}, Case{"007", 7},
                          Case{"123456789012345678", 123456789012345678.0}, Case{"999999999999999)", 999999999999999}}) {
        EXPECT_DOUBLE_EQ(leading_number(c.text), c.value) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::isinf(leading_number("1e999")));
}

TEST(parse_duration, ReadsHoursMinutesSeconds)
{
    struct Case {
        const char* text;
        double seconds;
    };
    // Parts count from the left, so "1:30" is 1 * 3600 + 30 * 60 = 5400. A fourth part is ignored
    // and an empty one counts as 0.
    for (const Case& c : {Case{" 0:01:22", 82}, Case{"0:09:31", 571}, Case{"10:00:03", 36003}, Case{"1:2:3", 3723},
                          Case{" 0:00:03", 3}, Case{"00:00:03", 3}, Case{"::5", 5}, Case{"100:00:03", 360003},
                          Case{"27:46:40", 100000}, Case{"1:2:3:4", 3723}, Case{"1:30", 5400}, Case{"", 0}}) {
        EXPECT_EQ(parse_duration(c.text), c.seconds) << '"' << c.text << '"';
    }
}

TEST(format_duration, ClockBelowADayDaysFromThenOn)
{
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // From 86400 on the parts lose their zero padding: 4000000000 is 46296 days with 25600 seconds
    // left, which is 7:6:40.
    for (const Case& c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{60, "00:01:00"}, Case{3600, "01:00:00"},
                          Case{3725, "01:02:05"}, Case{86399, "23:59:59"}, Case{86400, "1d 0:0:0"},
                          Case{90061, "1d 1:1:1"}, Case{183845, "2d 3:4:5"}, Case{-61, "-00:01:01"},
                          Case{4000000000, "46296d 7:6:40"}}) {
        EXPECT_EQ(format_duration(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(duration_text_length(c.seconds), std::string_view(c.text).size()) << c.seconds;
    }
    // The smallest value has no positive counterpart, so a plain negation inside the formatter
    // would overflow.
    EXPECT_EQ(format_duration(std::numeric_limits<std::int64_t>::min()).front(), '-');
    // The length without the text, across every width of every part.
    const std::int64_t widths[] = {1,      86409,   86410,   87000,   122400,
                                   863999, 864000,  8640000, 99999999999, std::numeric_limits<std::int64_t>::max()};
    // The values sit where a part gains a digit: 86409 ends in 0:0:9 and 86410 in 0:0:10, 863999
    // is the last second with a one-digit day.
    for (const std::int64_t seconds : widths) {
        EXPECT_EQ(duration_text_length(seconds), format_duration(seconds).size()) << seconds;
        EXPECT_EQ(duration_text_length(-seconds), format_duration(-seconds).size()) << -seconds;
    }
    EXPECT_EQ(duration_text_length(std::numeric_limits<std::int64_t>::min()),
              format_duration(std::numeric_limits<std::int64_t>::min()).size());
}

TEST(round_half_even, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        std::int64_t rounded;
    };
    // Both 89.5 and 90.5 give 90. NaN gives 0, and a value too large for the type stops at its
    // maximum.
    for (const Case& c : {Case{89.5, 90}, Case{90.5, 90}, Case{3725.5, 3726}, Case{3724.5, 3724}, Case{3599.5, 3600},
                          Case{0.49, 0}, Case{0.51, 1}, Case{-2.5, -2}, Case{-3.5, -4}, Case{NAN, 0},
                          Case{1e300, std::numeric_limits<std::int64_t>::max()}}) {
        EXPECT_EQ(round_half_even(c.value), c.rounded) << c.value;
    }
}

} // namespace
} // namespace brimwold
