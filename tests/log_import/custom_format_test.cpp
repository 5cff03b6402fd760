/*
 * Turns format strings as a user would set them into CustomLineFormat objects and reads log lines
 * with them. A format first reports which needed fields it lacks; with none lacking, read() gives
 * the nickname and the transfer record, or nothing when the line does not fit. The direction comes
 * from the caller, because the line itself does not tell it in a form the format knows.
 */
#include "log_import/custom_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimwold {
namespace {

// Formats a user may set in the client, each with a line it writes and the
// record that line must give.
TEST(CustomLineFormat, ReadsTheLinesOfItsFormat)
{
    struct Case {
        const char* format;
        std::string line;
        Direction direction;
        const char* nickname;
        const char* file_name;
        double size, part, speed, seconds;
        const char* date;
        const char* time;
        const char* tth = "";
    };
    // Speeds are kept in KiB/s and times in seconds: 1,25 MiB/s becomes 1.25 * 1024 = 1280 and
    // 0:09:20 becomes 9 * 60 + 20 = 560. A format without a speed gives 0. Where the transferred
    // part is absent or empty, as in "5000/ bytes", the full size takes its place. Names may
    // contain the separators, so "Red, Fox" has to be found by the text around it. Seconds in the
    // time of day are dropped.
    const std::vector<Case> cases = {
        {"%Y-%m-%d %H:%M:%S %[userNI] %[fileSI] %[time] %[target]",
         "2024-01-02 03:04:05 Bob 1048576 0:00:10 C:\\Downloads\\x y.avi", Direction::download, "Bob",
         "C:\\Downloads\\x y.avi", 1048576, 1048576, 0, 10, "2024-01-02", "03:04"},
        {"%Y-%m-%d %H:%M: %[source] hochgeladen an %[userNI] (%[userCID]) über %[hub], %[fileSI] (%[fileSIactual]), %[speed], %[time]",
         "2012-03-04 21:15: C:\\Share\\Urlaub.avi hochgeladen an Red, Fox (Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA) über "
         "Hub, eins, 734003200 (700000000), 1,25 MiB/s, 0:09:20",
         Direction::upload, "Red, Fox", "C:\\Share\\Urlaub.avi", 734003200, 700000000, 1280, 560, "2012-03-04", "21:15"},
        {"[%d.%m.%Y %H:%M] %[userNI] <- %[target] %[size]/%[chunksize] bytes in %[time]%[unknown]",
         "[05.06.2007 08:09] Zoë <- a.iso 5000/ bytes in 1:00:00", Direction::download, "Zoë", "a.iso", 5000, 5000, 0,
         3600, "2007-06-05", "08:09"},
        {"%Y-%m-%d %H:%M: %[target] from %[userNI], %[fileSI] (%[fileSIchunk]), %[speed], %[time], %[fileTR]",
         "2024-01-02 03:04: a.iso from Bob, 10 (5), 1 kB/s, 0:00:01, TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPBA",
         Direction::download, "Bob", "a.iso", 10, 5, 1, 1, "2024-01-02", "03:04", "TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPBA"},
        {"%Y-%m-%d %H:%M: %[source] to %[userNI], %[fileSI] (%[fileSIchunk]), %[speed], %[time], %[fileTR]",
         "2024-01-02 03:04: a.iso to Bob, 10 (5), 1 kB/s, 0:00:01, AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         Direction::upload, "Bob", "a.iso", 10, 5, 1, 1, "2024-01-02", "03:04", ""},
    };
    for (const Case& c : cases) {
        const CustomLineFormat format(c.format);
        EXPECT_TRUE(format.missing().empty()) << c.format;
        const std::optional<LogLineFields> fields = format.read(c.line, c.direction);
        // Stops the test here, since the checks below look inside the result.
        ASSERT_TRUE(fields) << c.line;
        EXPECT_EQ(fields->nickname, c.nickname) << c.line;
        EXPECT_EQ(fields->record.FileName(), c.file_name) << c.line;
        EXPECT_EQ(fields->record.sizeComp(), c.size) << c.line;
        EXPECT_EQ(fields->record.sizePart(), c.part) << c.line;
        // The speed may come from a conversion between units, so it is compared with a small
        // tolerance, unlike the whole numbers.
        EXPECT_DOUBLE_EQ(fields->record.speed(), c.speed) << c.line;
        EXPECT_EQ(fields->record.timetaken(), c.seconds) << c.line;
        EXPECT_EQ(fields->record.fdate(), c.date) << c.line;
        EXPECT_EQ(fields->record.ftime(), c.time) << c.line;
        EXPECT_EQ(fields->record.direction(), c.direction);
        EXPECT_EQ(fields->record.tth(), c.tth) << c.line;
    }
}

TEST(CustomLineFormat, LinesItDoesNotMatchAndFormatsThatLackAField)
{
    const CustomLineFormat format("%Y-%m-%d %H:%M: %[target] from %[userNI], %[fileSI], %[time]");
    // The whole line must fit: text left over at the end, a size in words, an empty nickname and a
    // size too large for 64 bits are each refused.
    EXPECT_FALSE(format.read("2024-01-02 03:04: a from b, 12, 0:00:01 and more", Direction::download));
    EXPECT_FALSE(format.read("2024-01-02 03:04: a from b, twelve, 0:00:01", Direction::download));
    EXPECT_FALSE(format.read("2024-01-02 03:04: a from , 12, 0:00:01", Direction::download));
    EXPECT_FALSE(format.read("2024-01-02 03:04: a from b, 99999999999999999999, 0:00:01", Direction::download));
    // Lines of any length are read.
    const std::optional<LogLineFields> long_line =
        format.read("2024-01-02 03:04: " + std::string(300000, 'a') + " from b, 12, 0:00:01", Direction::download);
    // Guards against a matcher that goes one call deeper for each character, which could run out
    // of stack on a name of 300000 letters.
    ASSERT_TRUE(long_line);
    EXPECT_EQ(long_line->record.FileName().size(), 300000U);
    // The plain line is accepted, so each refusal above comes from the one thing changed in it.
    EXPECT_TRUE(format.read("2024-01-02 03:04: a from b, 12, 0:00:01", Direction::download));

    struct Case {
        const char* format;
        std::vector<std::string> missing;
    };
    // Missing fields are listed in a fixed order, whatever the order in the format. %[size] is
    // accepted in place of %[fileSI], and a format without a file name or a date is not reported
    // for that.
    for (const Case& c : {Case{"%[target] from %[userNI]", {"%[fileSI]", "%[time]"}},
                          Case{"%[size] %[time]", {"%[userNI]"}},
                          Case{"", {"%[fileSI]", "%[userNI]", "%[time]"}}}) {
        const CustomLineFormat lacking(c.format);
        EXPECT_EQ(lacking.missing(), c.missing) << c.format;
        // A format that lacks a needed field reads no line at all, rather than giving records with
        // gaps.
        EXPECT_FALSE(lacking.read("anything", Direction::upload));
    }
}

} // namespace
} // namespace brimwold
