#include "log_import/duration_text.h"
#include "log_import/log_line_parser.h"
#include "log_import/log_words.h"
#include "log_import/text_decoding.h"
#include "support/scan_set_in_use.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace brimwold {
namespace {

// Base of several tests below, some of which change single bytes of it; the first 18 characters
// are the date, time and separators.
constexpr const char* kWorkedExample =
    "2004-03-15 21:07: C:\\Share\\Music\\track01.mp3 uploaded to SomeUser, 4194304 (1048576), 12.50 kB/s, 0:01:22";

// An upload line with the given parts between the fixed prefix and the end.
std::string upload_line(std::string_view file, std::string_view nick, std::string_view numbers,
                        std::string_view speed = "12.50 kB/s", std::string_view time = "0:01:22")
{
    // No argument is checked, so tests can pass broken parts on purpose. The text given as time is
    // the end of the line, which lets a test append a hash there.
    return "2004-03-15 21:07: " + std::string(file) + " uploaded to " + std::string(nick) + ", " + std::string(numbers)
         + ", " + std::string(speed) + ", " + std::string(time);
}

// The fields of an upload line, with the nickname copied out of the line.
struct Parsed {
    std::string nickname;
    clsFileProperties record;
};

Parsed read_upload(const std::string& line)
{
    std::optional<LogLineFields> fields = read_log_line(line, Direction::upload);
    // Throws instead of asserting, because an ASSERT can only leave a function that returns
    // nothing; the test framework reports the exception with the line in it.
    if (!fields) throw std::runtime_error("line not understood: " + line);
    return {std::string(fields->nickname), std::move(fields->record)};
}

TEST(read_log_line, WorkedExample)
{
    const std::string line = kWorkedExample;
    // Guards the example itself: 18 for the date, 26 for the file, 13 for the marker with its
    // blanks, 8 for the nickname and 40 for the rest.
    ASSERT_EQ(line.size(), 105u);
    const Parsed f = read_upload(line);
    EXPECT_EQ(f.nickname, "SomeUser");
    EXPECT_EQ(f.record.FileName(), "C:\\Share\\Music\\track01.mp3");
    EXPECT_EQ(f.record.sizeComp(), 4194304);
    EXPECT_EQ(f.record.sizePart(), 1048576);
    EXPECT_EQ(f.record.speed(), 12.5);
    EXPECT_EQ(f.record.timetaken(), 82);
    EXPECT_EQ(f.record.fdate(), "2004-03-15");
    EXPECT_EQ(f.record.ftime(), "21:07");
    EXPECT_EQ(f.record.ulordl(), "upload");
    // 1048576 of 4194304 bytes were moved, so the file is not whole by this transfer alone.
    EXPECT_FALSE(f.record.is_complete());
    EXPECT_EQ(f.record.sizeTheory(), "1048576"); // the bytes this resumed transfer moved
}

TEST(read_log_line, DownloadLine)
{
    const std::string line = "2004-02-11 09:40: C:\\DC++\\Downloads\\Big Archive.zip downloaded from NightOwl, "
                             "629145600 (209715200), 112.40 kB/s, 0:30:22";
    const std::optional<LogLineFields> f = read_log_line(line, Direction::download);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nickname, "NightOwl");
    EXPECT_EQ(f->record.FileName(), "C:\\DC++\\Downloads\\Big Archive.zip");
    EXPECT_EQ(f->record.sizePart(), 209715200);
    EXPECT_DOUBLE_EQ(f->record.speed(), 112.4);
    EXPECT_EQ(f->record.timetaken(), 1822);
    EXPECT_EQ(f->record.ulordl(), "download");
    EXPECT_FALSE(read_log_line(line, Direction::upload)); // the upload marker is not there
}

TEST(read_log_line, ShortLinesAreNotUnderstood)
{
    // The shortest transfer a client can write: 54 characters.
    const std::string shortest = upload_line("", "n", "1 ()", "0 B/s", "0:00:01");
    // 18 characters of date, 13 of marker and blanks, 1 of nickname, then 22 for ", 1 ()", ", 0
    // B/s" and ", 0:00:01".
    ASSERT_EQ(shortest.size(), 54u);
    EXPECT_TRUE(read_log_line(shortest, Direction::upload));
    // Every shorter start of it must be refused. The last three cuts are long enough for a
    // transfer but break the duration: they end in 0:00, 0:00: and 0:00:0.
    for (std::size_t cut = 0; cut < shortest.size(); ++cut) {
        EXPECT_FALSE(read_log_line(shortest.substr(0, cut), Direction::upload)) << cut;
    }
}

TEST(read_log_line, NumbersAreReadWhole)
{
    struct Case {
        const char* numbers;
        double comp, part;
    };
    // The part may be larger than the size, as in 999 (1000), and 123456789012 does not fit 32
    // bits; no digit may be lost at either end.
    for (const Case& c : {Case{"999 (1000)", 999, 1000}, Case{"4880948 (650644)", 4880948, 650644},
                          Case{"10 (123456789012)", 10, 123456789012},
                          Case{"5000 ()", 5000, 5000}}) { // empty brackets: SIZE is the transfer
        const Parsed f = read_upload(upload_line("file.bin", "bob", c.numbers));
        EXPECT_EQ(f.record.sizeComp(), c.comp) << c.numbers;
        EXPECT_EQ(f.record.sizePart(), c.part) << c.numbers;
    }
}

TEST(read_log_line, SpeedAndTimeFieldsAreReadWhole)
{
    struct Case {
        const char* speed;
        const char* time;
        double kilobytes_per_second;
        double seconds;
    };
    // Hours have as many digits as they need: 100:00:03 is 360000 + 3 seconds. The speeds grow
    // from three to eight digits, so the fields have no fixed width.
    for (const Case& c : {Case{"8.35 kB/s", "0:00:03", 8.35, 3}, Case{"99.99 kB/s", "10:00:03", 99.99, 36003},
                          Case{"123.45 kB/s", "100:00:03", 123.45, 360003},
                          Case{"123456.78 kB/s", "27:46:40", 123456.78, 100000}}) {
        const Parsed f = read_upload(upload_line("file.bin", "bob", "1 (1)", c.speed, c.time));
        EXPECT_DOUBLE_EQ(f.record.speed(), c.kilobytes_per_second) << c.speed;
        EXPECT_EQ(f.record.timetaken(), c.seconds) << c.time;
    }
}

TEST(read_log_line, FieldsOfLaterClientsAfterTheTimeAreIgnored)
{
    const Parsed f =
        read_upload(upload_line("file.bin", "bob", "1 (1)", "2.00 MiB/s", "0:00:10, AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
    EXPECT_EQ(f.record.timetaken(), 10);
    EXPECT_EQ(f.record.speed(), 2048);
}

// A download's hash is kept; the 39 "A" of an upload line are no hash.
TEST(read_log_line, TheFilesHashIsKeptWhenThereIsOne)
{
    const std::string hash = "TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPBA";
    struct Case {
        std::string tail;
        Direction direction;
        std::string tth;
    };
    for (const Case& c : {Case{"0:00:10, " + hash, Direction::download, hash},
                          Case{"0:00:10, AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", Direction::upload, ""},
                          Case{"0:00:10", Direction::download, ""}}) {
        // Built as an upload; for a download the 11 characters of its marker are then exchanged,
        // which leaves the other fields alike.
        std::string line = upload_line("file.bin", "bob", "1 (1)", "2.00 MiB/s", c.tail);
        if (c.direction == Direction::download) line.replace(line.find("uploaded to"), 11, "downloaded from");
        const std::optional<LogLineFields> read = read_log_line(line, c.direction);
        ASSERT_TRUE(read.has_value()) << line;
        EXPECT_EQ(read->record.tth(), c.tth) << line;
        // Read once more through parse_log_line, to see that the hash also reaches the record
        // stored under the user.
        clsUserlist users;
        ASSERT_EQ(parse_log_line(line, direction_word(c.direction), users), LineOutcome::registered);
        EXPECT_EQ(users.user_index(0).filelist().retrieve_file(0).tth(), c.tth) << line;
    }
}

// The quick reading of short decimals gives what reading the text gives.
TEST(speed_in_kilobytes, ShortDecimalsAsReadFromTheirText)
{
    // The unit kB leaves the number as it is, so the speed must equal the plain reading exactly,
    // not nearly. The list has numbers of few digits, numbers of 15 digits with the point in
    // different places, and one of 17 digits, more than a double can hold for certain.
    for (const char* number : {"0.01", "12.50", "85.33", "1.1", "0.3", "999999999.99", "123456789012345", "1234567890.12345",
                               "0.000000000000001", "12345678901234.5", "1234567890123456.7"}) {
        const std::optional<double> speed = speed_in_kilobytes(std::string(number) + " kB/s");
        ASSERT_TRUE(speed) << number;
        EXPECT_EQ(*speed, leading_number(number)) << number;
    }
}

TEST(speed_in_kilobytes, UnitsInBase1024)
{
    struct Case {
        const char* field;
        double kilobytes_per_second;
    };
    // Each step of the unit is a factor of 1024, in the spellings with and without i alike: 2.00
    // GB/s is 2 * 1024 * 1024 = 2097152. A whole number without decimals is read as well, as in
    // 512 B/s.
    for (const Case& c : {Case{"512 B/s", 0.5}, Case{"0 B/s", 0}, Case{"12.50 kB/s", 12.5}, Case{"12.50 KB/s", 12.5},
                          Case{"12.50 KiB/s", 12.5}, Case{"1.25 MB/s", 1280}, Case{"1.25 MiB/s", 1280},
                          Case{"2.00 GB/s", 2097152}, Case{"2.00 GiB/s", 2097152},
                          Case{"1.00 TB/s", 1073741824.0}, Case{"1.00 TiB/s", 1073741824.0},
                          // the translations' units, all base 1024
                          Case{"1,25 МиБ/с", 1280}, Case{"512 Б/с", 0.5}, Case{"512,00 Kio/s", 512},
                          Case{"512 o/s", 0.5}, Case{"3.00 MiB/秒", 3072}, Case{"2,00 Mt/s", 2048},
                          Case{"1,00 Gb/s", 1048576}, Case{"2,00 MB/s", 2048}, Case{"1.00 PB/s", 1099511627776.0},
                          Case{"1,50 מ\"ב/s", 1536}, Case{"1,00 كيلو  بايت/s", 1}, Case{"1,00 ميجا بايت/s", 1024}}) {
        const std::optional<double> speed = speed_in_kilobytes(c.field);
        ASSERT_TRUE(speed) << c.field;
        EXPECT_DOUBLE_EQ(*speed, c.kilobytes_per_second) << c.field;
    }
    // The whole field has to match: a blank too many at the end, a missing "per second" or a
    // missing unit name is enough to refuse it. Upper and lower case count, and the last Arabic
    // unit has one blank where the accepted one has two.
    for (const char* unknown : {"12.50 kb/s", "12.50 kB", "12.50", "12.50 Mbit/s", "12.50 kB/s ", "1,00 МиБ", "1,00 /с",
                                "1,00 كيلو بايت/s"}) {
        EXPECT_FALSE(speed_in_kilobytes(unknown)) << unknown;
    }
}

// The date and time at the start are read whatever digits they hold, and
// any other byte in any of their places, digit or separator, is no date:
// bytes on either side of the digits and with the top bit set included.
TEST(read_log_line, EveryPlaceOfTheDateAndTime)
{
    const std::string good = kWorkedExample;
    // A 9 stands for any digit; every other character stands for itself, down to the blank in
    // front of the file name.
    const std::string shape = "9999-99-99 99:99: ";
    for (std::size_t at = 0; at < shape.size(); ++at) {
        const bool digit = shape[at] == '9';
        if (digit) {
            // Only the form counts, not the calendar: with 9 in the first place of the month the
            // line says 93 and is still read.
            for (char d : {'0', '5', '9'}) {
                std::string line = good;
                line[at] = d;
                EXPECT_TRUE(read_log_line(line, Direction::upload)) << line;
            }
        }
        // / and : lie directly below 0 and above 9, and \xB0 and \xBA are 0 and : with the top bit
        // set, so a check by range or by masked bits has to be exact to refuse them.
        for (char wrong : {'/', ':', ';', '-', ' ', 'a', '9', '\x7F', '\x80', '\xB0', '\xBA', '\xFF'}) {
            if (wrong == shape[at] || (digit && wrong >= '0' && wrong <= '9')) continue;
            std::string line = good;
            line[at] = wrong;
            SkipReason why = SkipReason::none;
            EXPECT_FALSE(read_log_line(line, Direction::upload, &why)) << at << ": " << line;
            EXPECT_EQ(why, SkipReason::no_date) << at << ": " << line;
        }
    }
}

// A client id and a file hash are 39 characters of A-Z and 2-7: at every
// place, every such character keeps them, any other makes the id part of
// the nickname and the line lose its hash field (then it has no duration).
TEST(read_log_line, EveryPlaceOfTheClientIdAndHash)
{
    const std::string id = "Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA";
    const std::string hash = "TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPBA";
    // The hash follows the duration and the id is in brackets, so one line serves to test both at
    // the same place.
    const auto line = [](const std::string& client, const std::string& file_hash) {
        return "2024-06-02 19:20: D:\\Share\\a.mp3 uploaded to bob (" + client + "), 100 (), 1.5 MiB/s, 0:00:01, " + file_hash;
    };
    for (std::size_t at = 0; at < id.size(); ++at) {
        // Both ends of each range and a letter from the middle; id and hash are changed together,
        // as neither should affect the other.
        for (char good : {'A', 'M', 'Z', '2', '7'}) {
            std::string other_id = id;
            std::string other_hash = hash;
            other_id[at] = good;
            other_hash[at] = good;
            const std::optional<LogLineFields> fields = read_log_line(line(other_id, other_hash), Direction::upload);
            ASSERT_TRUE(fields) << at << good;
            EXPECT_EQ(fields->nickname, "bob") << at << good;
            EXPECT_EQ(fields->record.tth(), other_hash) << at << good;
        }
        // @ and [ lie next to A and Z, 1 and 8 next to 2 and 7, and \xC1 is A with the top bit
        // set: the bytes a range check would let through if it were off by one or ignored that
        // bit.
        for (char wrong : {'@', '[', 'a', 'z', '0', '1', '8', '9', ' ', '\x7F', '\x80', '\xC1', '\xFF'}) {
            std::string other_id = id;
            other_id[at] = wrong;
            const std::optional<LogLineFields> fields = read_log_line(line(other_id, hash), Direction::upload);
            ASSERT_TRUE(fields) << at << wrong;
            if (static_cast<unsigned char>(wrong) < 0x80) {
                EXPECT_EQ(fields->nickname, "bob (" + other_id + ")") << at << wrong;
            } else { // the byte is read in the log's code page
                // Decoding turns such a byte into other bytes, so only the text before and after
                // it can be compared.
                EXPECT_TRUE(fields->nickname.starts_with("bob (") && fields->nickname.ends_with(id.substr(at + 1) + ")"))
                    << at << fields->nickname;
            }
            // With a broken hash the last field is neither hash nor duration, so the line fails on
            // its duration and not on its hash.
            std::string other_hash = hash;
            other_hash[at] = wrong;
            SkipReason why = SkipReason::none;
            EXPECT_FALSE(read_log_line(line(id, other_hash), Direction::upload, &why)) << at << wrong;
            EXPECT_EQ(why, SkipReason::no_duration) << at << wrong;
        }
    }
    // Upload lines carry 39 "A" for no hash.
    const std::optional<LogLineFields> no_hash = read_log_line(line(id, std::string(39, 'A')), Direction::upload);
    ASSERT_TRUE(no_hash);
    EXPECT_EQ(no_hash->record.tth(), "");
}

// Every unit of every language, with every "per second", short or long, is
// read; numbers of the wrong shape are not.
TEST(speed_in_kilobytes, EveryUnitAndEveryNumberShape)
{
    for (std::string_view per_second : per_second_words()) {
        for (const SizeUnit& unit : size_units()) {
            const std::string field = "2,5 " + std::string(unit.name) + std::string(per_second);
            const std::optional<double> speed = speed_in_kilobytes(field);
            ASSERT_TRUE(speed) << field;
            // power is 0 for bytes and 1 for kilobytes, so the factor is 1024 to the power less
            // one: 2,5 gives 2.5 / 1024 for bytes and 2560 for megabytes. Scaling by powers of two
            // is exact, so equality can be asked for.
            EXPECT_EQ(*speed, 2.5 * std::pow(1024.0, unit.power - 1)) << field;
            EXPECT_FALSE(speed_in_kilobytes(field + "s")) << field;
        }
    }
    // A number needs digits on both sides of its one decimal mark, and signs, exponents and blanks
    // inside it are refused.
    for (const char* wrong : {"1..2 kB/s", ".5 kB/s", "5. kB/s", "1,2.3 kB/s", " kB/s", "1 2 kB/s", "1e3 kB/s",
                              "-1 kB/s", "1 /s", "1 B/", "1 KiB/ss", "1 KiB\\s", "1", "1 "}) {
        EXPECT_FALSE(speed_in_kilobytes(wrong)) << wrong;
    }
}

// Lines not in the shape of a transfer are not understood; none is read past
// its end.
TEST(read_log_line, LinesNotUnderstood)
{
    const std::string good = upload_line("file.bin", "bob", "1 (1)");
    // Should the base line itself stop being read, the refusals below would prove nothing.
    ASSERT_TRUE(read_log_line(good, Direction::upload));
    // The broken date is written as two literals because a hex escape takes in all hex digits that
    // follow, and the 4 of the year would become part of \xA9.
    for (const std::string& line : std::vector<std::string>{
             std::string("2004-03-15 21:07: file.bin sent to bob, 1 (1), 12.50 kB/s, 0:01:22 and more"),
             std::string("2004-03-15 21:07: file.bin uploaded to bob 1 (1) 12.50 kB/s 0:01:22 and more"),
             upload_line("file.bin", "bob", "1 [1]"),
             upload_line("file.bin", "bob", "1 (1"),
             upload_line("file.bin", "bob", "1 (1)", "12.50 furlongs", "0:01:22"),
             upload_line("file.bin", "bob", "1 (1)", "12.50 kB/s", "0:01"),
             good.substr(0, good.rfind(", ")),                          // no time field
             "2004-03-15 21:07: file.bin uploaded to bob, 1 (1) 12.50 kB/s, 0:01:22", // no ", " after ")"
             upload_line("file.bin", "", "1 (1)"),                       // empty nickname
             "2004-03-15 21:07: file.bin uploaded to, 1 (1), 12.50 kB/s, 0:01:22 xx",
             "2004-03-15 21:07: " + std::string(60, 'x'),
             "20\xC3\xA9" "4-03-15 21:07: file.bin uploaded to bob, 1 (1), 12.50 kB/s, 0:01:22",
             good + ", AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",  // a hash one character short
             good + ", aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", // not base 32
             upload_line("file.bin", "bob", "1 (1)", "12.50 kB/s", "0:1:22"),
             upload_line("file.bin", "bob", "1 (1)", "12.50 kB/s", "x:01:22"),
             upload_line("file.bin", "bob", "1 (abc)"),
             upload_line("file.bin", "bob", "(1)"),
             upload_line("file.bin", "bob", "-1 (1)"),
             upload_line("file.bin", "bob", "1 (1)", "12.50  kB/s"),
             upload_line("file.bin", "bob", "1 (1)", "12. kB/s"),
             upload_line("file.bin", "bob", "1 (1)", "1.2.3 kB/s"),
             good + "x",
             "2004-03-15 21:07:file.bin uploaded to bob, 1 (1), 12.50 kB/s, 0:01:22",
             "[2004-03-15 21:07] file.bin uploaded to bob, 1 (1), 12.50 kB/s, 0:01:22",
         }) {
        EXPECT_FALSE(read_log_line(line, Direction::upload)) << line;
    }
}

// Every line not understood says why: the first landmark it lacks.
TEST(read_log_line, EachReasonByALineThatShowsIt)
{
    struct Case {
        std::string line;
        SkipReason reason;
        const char* text;
    };
    const std::string good = upload_line("file.bin", "bob", "1 (1)");
    // The first line, of 47 characters, has no duration either, yet is reported as too short: the
    // length is looked at before the fields. Thirty nines do form a number, so that line fails
    // only for its magnitude.
    for (const Case& c : std::vector<Case>{
             {"2004-03-15 21:07: a uploaded to b, 1 (1), 1 B/s", SkipReason::too_short, "too short for a transfer"},
             {"[2004-03-15 21:07] file.bin uploaded to bob, 1 (1), 12.50 kB/s, 0:01:22", SkipReason::no_date,
              "no date and time at the start"},
             {upload_line("file.bin", "bob", "1 (1)", "12.50 kB/s", "0:1:22"), SkipReason::no_duration, "no duration at the end"},
             {upload_line("file.bin", "bob", "1 (1)", "12.50 furlongs/s"), SkipReason::unknown_speed,
              "no speed, or an unknown speed unit"},
             {"2004-03-15 21:07: file.bin uploaded to bob 1 (1), 12.50 kB/s, 0:01:22", SkipReason::no_size, "no size field"},
             {upload_line("file.bin", "bob", "1 (abc)"), SkipReason::size_not_a_number, "size not a number"},
             {"2004-03-15 21:07: file.bin sent to somebody, 1 (1), 12.50 kB/s, 0:01:22", SkipReason::no_marker,
              "no marker of this log's direction"},
             {upload_line("file.bin", "", "1 (1)"), SkipReason::no_nickname, "no nickname"},
             {upload_line("file.bin", "bob", std::string(30, '9') + " (1)"), SkipReason::implausible_number, "implausible number"},
             {good, SkipReason::none, ""},
         }) {
        // Starts as a reason none of these lines gives, so the call has to write the value itself,
        // even when the line is read and the reason is none.
        SkipReason why = SkipReason::too_long;
        EXPECT_EQ(read_log_line(c.line, Direction::upload, &why).has_value(), c.reason == SkipReason::none) << c.line;
        EXPECT_EQ(why, c.reason) << c.line;
        EXPECT_EQ(skip_reason_text(why), c.text) << c.line;
    }
    // No line above brings this reason about, so only its text is checked here.
    EXPECT_EQ(skip_reason_text(SkipReason::too_long), "line too long (over 1 MiB)");
}

// The last marker separates file and nickname, and the sizes are read from
// the right, so neither a file name holding the marker nor a nickname
// holding ", " is cut.
TEST(read_log_line, MarkerInFileNameAndCommaInNickname)
{
    const Parsed marker = read_upload(upload_line("Talks uploaded to X.mp3", "bob", "5 (5)"));
    EXPECT_EQ(marker.record.FileName(), "Talks uploaded to X.mp3");
    EXPECT_EQ(marker.nickname, "bob");

    const Parsed comma = read_upload(upload_line("song.mp3", "Red, Fox", "4194304 (1048576)"));
    EXPECT_EQ(comma.nickname, "Red, Fox");
    EXPECT_EQ(comma.record.sizeComp(), 4194304);
    EXPECT_EQ(comma.record.sizePart(), 1048576);
}

// No line-length limit: landmarks far past any 16-bit position are found.
TEST(read_log_line, VeryLongLines)
{
    // The marker starts at 18 + 70012 = 70030 and the sizes lie some 40000 further on, so a
    // position kept in 16 bits, up to 65535, would wrap.
    const std::string folder = "D:\\" + std::string(70000, 'x') + "\\";
    const Parsed f = read_upload(upload_line(folder + "song.mp3", std::string(40000, 'n'), "7 (7)"));
    EXPECT_EQ(f.record.FileName(), folder + "song.mp3");
    EXPECT_EQ(f.nickname.size(), 40000u);
    EXPECT_EQ(f.record.sizePart(), 7);
    EXPECT_EQ(f.record.timetaken(), 82);
}

// File name and nickname are each UTF-8, or else Windows-1252, on their own:
// one field in the code page leaves the other as it is.
TEST(read_log_line, EachFieldIsDecodedOnItsOwn)
{
    struct Case {
        std::string file, nick;
        std::string file_read, nick_read;
    };
    // \xE9 alone is no valid UTF-8, so José is read by the code page, while Grüße in the same line
    // stays UTF-8. \x80 is the euro sign in Windows-1252 but a control character in Latin-1, which
    // tells the two apart.
    for (const Case& c : {
             Case{"Musik\\Grüße.mp3", "Zoë", "Musik\\Grüße.mp3", "Zoë"},
             Case{"Musik\\Gr\xFC\xDF" "e.mp3", "José", "Musik\\Grüße.mp3", "José"},
             Case{"Grüße.mp3", "Jos\xE9", "Grüße.mp3", "José"},
             Case{"\x80uro.txt", "Jos\xE9", "€uro.txt", "José"},
         }) {
        const Parsed f = read_upload(upload_line(c.file, c.nick, "1 (1)"));
        EXPECT_EQ(f.record.FileName(), c.file_read) << c.file;
        EXPECT_EQ(f.nickname, c.nick_read) << c.nick;
    }
}

// Numbers no real transfer gives: beyond 2^53 a double stops counting whole
// units, and sums of such values hide every real figure. (2^53 + 1 reads as
// 2^53 itself, so the first number past the limit is 2^53 + 2.)
TEST(read_log_line, ImplausibleNumbersAreNotUnderstood)
{
    const std::string huge(30, '9');
    const std::string endless(400, '9');
    struct Case {
        std::string numbers, speed, time;
        bool understood;
    };
    // The limit holds after conversion to kB/s and seconds: 8589934592 is 2^33, times 2^20 for GiB
    // gives 2^53. Likewise 2501999792983 * 3600 + 36 * 60 + 32 is 9007199254740992; two seconds
    // more are refused. One number past the limit is enough, as in "9007199254740994 (1)".
    for (const Case& c : {
             Case{"9007199254740992 (9007199254740992)", "1.00 kB/s", "0:00:01", true}, // 2^53 itself
             Case{"9007199254740994 (1)", "1.00 kB/s", "0:00:01", false},
             Case{"1 (9007199254740994)", "1.00 kB/s", "0:00:01", false},
             Case{huge + " (1)", "1.00 kB/s", "0:00:01", false},
             Case{endless + " (" + endless + ")", "1.00 kB/s", "0:00:01", false},
             Case{"1 (1)", "9007199254740992 kB/s", "0:00:01", true},
             Case{"1 (1)", "9007199254740994 kB/s", "0:00:01", false},
             Case{"1 (1)", "8589934592.00 GiB/s", "0:00:01", true}, // 2^53 kB/s
             Case{"1 (1)", "8589934593.00 GiB/s", "0:00:01", false},
             Case{"1 (1)", endless + ".00 kB/s", "0:00:01", false}, // infinite
             Case{"1 (1)", "1.00 kB/s", "2501999792983:36:32", true}, // 2^53 seconds
             Case{"1 (1)", "1.00 kB/s", "2501999792983:36:34", false},
             Case{"1 (1)", "1.00 kB/s", endless + ":00:00", false},
         }) {
        const std::string line = upload_line("file.bin", "bob", c.numbers, c.speed, c.time);
        EXPECT_EQ(read_log_line(line, Direction::upload).has_value(), c.understood) << line.substr(0, 120);
    }
}

TEST(parse_log_line, FilesRecordsUnderTheirUsers)
{
    clsUserlist users;
    EXPECT_EQ(parse_log_line(kWorkedExample, "upload", users), LineOutcome::registered);
    EXPECT_EQ(parse_log_line(upload_line("b.mp3", "other", "1 (1)"), "upload", users), LineOutcome::registered);
    EXPECT_EQ(parse_log_line(upload_line("c.mp3", "SomeUser", "2 (2)"), "upload", users), LineOutcome::registered);
    // Nicknames are told apart by case, so this is a third user.
    EXPECT_EQ(parse_log_line(upload_line("d.mp3", "someuser", "3 (3)"), "upload", users), LineOutcome::registered);
    EXPECT_EQ(parse_log_line("", "upload", users), LineOutcome::blank);
    EXPECT_EQ(parse_log_line(" \t ", "upload", users), LineOutcome::blank);
    EXPECT_EQ(parse_log_line("too short", "upload", users), LineOutcome::not_understood);
    // The direction has to be the exact word; with a capital even a good line counts as not
    // understood.
    EXPECT_EQ(parse_log_line(kWorkedExample, "Upload", users), LineOutcome::not_understood);

    // Blank and refused lines have added nobody. Users stand in the order they first appeared, and
    // the records of one user in the order of their lines.
    ASSERT_EQ(users.numUsers(), 3);
    EXPECT_EQ(users.user_index(0).user(), "SomeUser");
    EXPECT_EQ(users.user_index(1).user(), "other");
    EXPECT_EQ(users.user_index(2).user(), "someuser");
    const clsFileList& some = users.user_index(0).filelist();
    ASSERT_EQ(some.filecount(), 2);
    EXPECT_EQ(some.retrieve_file(0).FileName(), "C:\\Share\\Music\\track01.mp3");
    EXPECT_EQ(some.retrieve_file(1).FileName(), "c.mp3");
}

// What the splitter tells of a line (ASCII, UTF-8 or not) changes nothing
// in how it is read: an ASCII line is as long as its bytes; 51 characters
// is the least a transfer needs.
TEST(parse_log_line, WhatIsKnownOfTheBytesChangesNothing)
{
    struct Case {
        std::string line;
        LineBytes told;
        SkipReason why;
    };
    // The two bytes of é count as one character: one x more turns too short into no date, since 51
    // characters are then reached.
    const std::vector<Case> cases = {
        {std::string(50, 'x'), LineBytes::ascii, SkipReason::too_short},
        {std::string(51, 'x'), LineBytes::ascii, SkipReason::no_date},
        {std::string(49, 'x') + "\xC3\xA9", LineBytes::utf8, SkipReason::too_short}, // 51 bytes, 50 characters
        {std::string(50, 'x') + "\xC3\xA9", LineBytes::utf8, SkipReason::no_date},
        {"2004-03-15 21:07: f uploaded to b, 1 (1), 1 B/s, 0:00:01", LineBytes::ascii, SkipReason::none},
        {std::string(kWorkedExample), LineBytes::ascii, SkipReason::none},
        {" \t ", LineBytes::ascii, SkipReason::none},
    };
    for (const Case& c : cases) {
        // Two lists, so that the second reading cannot add to the users counted at the end.
        clsUserlist told;
        clsUserlist unchecked;
        SkipReason told_why = SkipReason::none;
        SkipReason unchecked_why = SkipReason::none;
        const LineOutcome outcome = parse_log_line(c.line, "upload", told, &told_why, CodePage::windows1252, c.told);
        EXPECT_EQ(outcome, parse_log_line(c.line, "upload", unchecked, &unchecked_why)) << c.line;
        EXPECT_EQ(told_why, c.why) << c.line;
        EXPECT_EQ(unchecked_why, c.why) << c.line;
        // A blank line also has the reason none, so the outcome is needed to tell it from a
        // registered one.
        EXPECT_EQ(told.numUsers(), c.why == SkipReason::none && outcome != LineOutcome::blank ? 1 : 0) << c.line;
    }
}

TEST(register_transfer, StoresTheRecordItself)
{
    clsUserlist users;
    clsFileProperties r;
    r.set_FileName("x");
    const clsFileProperties& stored = register_transfer(users, "bob", std::move(r));
    // Comparing addresses shows that the reference leads to the record in the list and not to a
    // copy, which a comparison of names could not tell.
    EXPECT_EQ(&users.user_index(0).filelist().retrieve_file(0), &stored);
    EXPECT_EQ(stored.FileName(), "x");
}

} // namespace
} // namespace brimwold

namespace brimwold {
namespace {

// Whether two readings found the same bytes of the line and the same numbers
// to the bit.
bool same_parts(const TransferParts& a, const TransferParts& b)
{
    // By address, not by text: the same characters may stand elsewhere in the line, and a view of
    // the wrong place would pass a comparison of contents.
    const auto same_view = [](std::string_view x, std::string_view y) { return x.data() == y.data() && x.size() == y.size(); };
    // == would take 0 and -0 for equal; their bit patterns differ.
    const auto same_number = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
    return same_view(a.nickname, b.nickname) && same_view(a.file_name, b.file_name) && same_view(a.date, b.date)
        && same_view(a.time, b.time) && same_view(a.tth, b.tth) && same_number(a.size, b.size)
        && same_number(a.part, b.part) && same_number(a.speed, b.speed) && same_number(a.seconds, b.seconds);
}

// Lines of the usual shape in several layouts and languages, then each
// with every byte changed, doubled or dropped: what the quick reading gives
// is what the full one gives, and it reads every line of the usual shape.
TEST(usual_line_parts, GivesWhatTheFullReadingGives)
{
    const std::string cid = "Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA";
    const std::string hash = "HG6RWTOLNUSRPN5CZWRAKEQ7ZZQ6ZN4QTBHY3AQ";
    const std::vector<std::pair<std::string, Direction>> usual{
        {kWorkedExample, Direction::upload},
        {"2011-09-30 22:10: C:\\Users\\me\\talk.avi downloaded from NightOwl (" + cid + "), 4194304 (), 1.00 MiB/s, 0:00:04, " + hash,
         Direction::download},
        {"2008-03-03 03:03: D:\\Share\\b.iso uploaded to Gamma (" + cid + "), 9007199254740992 (123456789012345), 3,50 KiB/s, 10:00:02, AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         Direction::upload},
        {"2016-09-10 14:22: C:\\Share\\Film.mkv  uploaded to  River Stone (), 12345678 (1), 9.09 Kio/s, 0:00:01", Direction::upload},
        {"[2014-11-20 19:03:41] /home/me/disk.iso закачано с Ночь (" + cid + "), 10485760 (), 2.50 МиБ/s, 0:00:04", Direction::download},
        {"2013-02-03 04:05:06: C:\\Загрузки\\a.avi heruntergeladen von Eta, 1048576 (1048576), 1.00 MiB/秒, 0:00:01",
         Direction::download},
        {"2013-02-03 04:05:07 C:\\Share\\b.avi 上传至 用户, 2097152 (2097152), 2 B/s, 2501999:00:01", Direction::upload},
        {"2004-03-15 21:07: a.mp3 uploaded to SomeUser, 4194304 (1048576), 1234567.8 KiB/s, 0:01:22", Direction::upload},
        {"2004-03-15 21:07: a.mp3 uploaded to SomeUser, 4194304 (1048576), 12345678 B/s, 0:01:22", Direction::upload},
        {"2004-03-15 21:07: a.mp3 uploaded to SomeUser, 4194304 (1048576), 1,5 GiB/s, 0:01:22", Direction::upload},
    };
    const std::string changes = std::string(" ,():.09Aa()\xC3\xD0", 15);
    std::size_t read_quickly = 0;
    std::size_t lines = 0;
    const auto check = [&](const std::string& line, Direction direction) {
        ++lines;
        const std::optional<TransferParts> quick = usual_line_parts(line, direction, is_valid_utf8(line));
        if (!quick) return;
        ++read_quickly;
        SkipReason why = SkipReason::none;
        const std::optional<TransferParts> full = line_parts_in_full(line, direction, why, is_valid_utf8(line));
        ASSERT_TRUE(full) << line;
        EXPECT_TRUE(same_parts(*quick, *full)) << line;
    };
    // The quick reader with each set of scans this processor runs; the full
    // reader always scans byte by byte.
    for (const byte_scans::ScanSet* set : byte_scans::runnable_scan_sets()) {
        const testing::ScanSetInUse in_use(*set);
        SCOPED_TRACE(set->name);
        for (const auto& [line, direction] : usual) {
            SCOPED_TRACE(line);
            EXPECT_TRUE(usual_line_parts(line, direction, is_valid_utf8(line)));
            check(line, direction);
            for (std::size_t at = 0; at < line.size(); ++at) {
                std::string changed = line;
                changed.erase(at, 1);
                check(changed, direction);
                changed = line;
                changed.insert(at, 1, line[at]);
                check(changed, direction);
                for (char c : changes) {
                    changed = line;
                    changed[at] = c;
                    check(changed, direction);
                }
            }
        }
    }
    // Many changed lines are still of the usual shape, many are not.
    EXPECT_GT(read_quickly, lines / 4);
    EXPECT_LT(read_quickly, lines);
}

// A marker word with any one of its ASCII bytes changed is no marker, in
// either direction: each byte of a word is compared.
TEST(read_log_line, MarkerWordsAreComparedWhole)
{
    for (const Direction direction : {Direction::upload, Direction::download}) {
        std::vector<std::string_view> words;
        for (const MarkerWords& language : marker_words()) {
            words.push_back(direction == Direction::upload ? language.uploaded_to : language.downloaded_from);
        }
        for (std::string_view word : words) {
            for (std::size_t at = 0; at < word.size(); ++at) {
                if (static_cast<unsigned char>(word[at]) >= 0x80) continue;
                std::string changed(word);
                changed[at] = changed[at] == 'x' ? 'y' : 'x';
                // A change may happen to give another language's word, which would rightly be
                // read.
                if (std::find(words.begin(), words.end(), changed) != words.end()) continue;
                const std::string line = "2004-03-15 21:07: C:\\Share\\track01.mp3 " + changed
                                       + " SomeUser, 4194304 (1048576), 12.50 kB/s, 0:01:22";
                SkipReason why = SkipReason::none;
                EXPECT_FALSE(read_log_line(line, direction, &why)) << line;
                EXPECT_EQ(why, SkipReason::no_marker) << line;
            }
        }
    }
}

// Brackets after a nickname are taken off only when they hold a client id
// (or nothing) and open with a blank and a bracket.
TEST(read_log_line, AClientIdIsTakenOffOnlyInItsBrackets)
{
    const std::string cid = "Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA";
    // An A, a closing bracket or a second blank in place of the opening bracket, and ] in place of
    // the closing one, each leave the nickname as written. So does an id of the right length with
    // a small letter in it. In the last case only the final brackets go, and the open one before
    // them stays: "Nick (x".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Nick (" + cid + ")", "Nick"},
        {"Nick ()", "Nick"},
        {"Nick A" + cid + ")", "Nick A" + cid + ")"},
        {"Nick )" + cid + ")", "Nick )" + cid + ")"},
        {"Nick  " + cid + ")", "Nick  " + cid + ")"},
        {"Nick[(" + cid + ")", "Nick[(" + cid + ")"},
        {"Nick (" + cid + "]", "Nick (" + cid + "]"},
        {"Nick (" + cid.substr(1) + "a)", "Nick (" + cid.substr(1) + "a)"},
        {"Nick (x (" + cid + ")", "Nick (x"},
    };
    for (const auto& [written, nickname] : cases) {
        const std::string line = upload_line("C:\\Share\\track01.mp3", written, "4194304 (1048576)");
        EXPECT_EQ(read_upload(line).nickname, nickname) << line;
    }
}

} // namespace
} // namespace brimwold
