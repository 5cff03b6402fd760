/*
 * Checks that a custom log format, once cut into pieces, splits a line at the right bytes. The
 * matcher has two ways to do this, a search with a step budget and a table, and the tests hold
 * them against two independent answers: a std::regex built from the same pieces and the plain
 * ReferenceSplit. Results are compared as a vector with the end offset of each piece, so a wrong
 * split shows even where both sides agree that the line fits. The last test covers which formats
 * are refused, with the exact reason.
 */
#include "log_import/custom_format.h"
#include "log_import/format_matcher.h"
#include "support/format_reference.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace brimwold {
namespace {

using testing::ReferenceSplit;
using Shape = FormatPiece::Shape;

// The formats of the clients (both directions' words) and formats users set.
const std::vector<std::string> kFormats = {
    "%Y-%m-%d %H:%M: %[target] downloaded from %[user], %[size] (%[chunksize]), %[speed], %[time]",
    "%Y-%m-%d %H:%M: %[source] uploaded to %[user], %[size] (%[chunksize]), %[speed], %[time]",
    "%Y-%m-%d %H:%M: %[target] downloaded from %[userNI] (%[userCID]), %[fileSI] (%[fileSIchunk]), %[speed], %[time]",
    "%Y-%m-%d %H:%M: %[source] uploaded to %[userNI] (%[userCID]), %[fileSI] (%[fileSIchunk]), %[speed], %[time]",
    "%Y-%m-%d %H:%M: %[target] downloaded from %[userNI] (%[userCID]), %[fileSI] (%[fileSIchunk]), %[speed], %[time], "
    "%[fileTR]",
    "%Y-%m-%d %H:%M: %[target] downloaded from %[userNI] (%[userCID]), %[fileSI] (%[fileSIactual]), %[speed], %[time], "
    "%[fileTR]",
    "%Y-%m-%d %H:%M: %[source]  uploaded to  %[userNI] (%[userCID]), %[fileSI] (%[fileSIchunk]), %[speed], %[time]",
    "%Y-%m-%d %H:%M:%S %[source] uploaded to %[userNI] (%[userCID]), %[fileSI] (%[fileSIchunk]), %[speed], %[time]",
    "[%Y-%m-%d %H:%M:%S] %[target] downloaded from %[userNI] (%[userCID]), %[fileSI] (%[fileSIchunk]), %[speed], "
    "%[time], %[fileTR]",
    "%Y-%m-%d %H:%M: %[source] hochgeladen an %[userNI] (%[userCID]), %[fileSI] (%[fileSIactual]), %[speed], %[time], "
    "%[fileTR]",
    "%Y-%m-%d %H:%M:%S %[userNI] %[fileSI] %[time] %[target]",
    "%Y-%m-%d %H:%M: %[source] hochgeladen an %[userNI] (%[userCID]) über %[hub], %[fileSI] (%[fileSIactual]), "
    "%[speed], %[time]",
    "[%d.%m.%Y %H:%M] %[userNI] <- %[target] %[size]/%[chunksize] bytes in %[time]%[unknown]",
    "%a %d %b %Y %H:%M %[userNI]@%[userI4] %[hubURL]: %[target], %[fileSI]%[fileSIshort] %[time] %%",
    "%[fileSI]%[userNI], %[time]",
    "%[userNI] %[fileSI]%[fileSIactual] %[time]",
};

// Lines of those formats, with the texts that make a reader look twice: a
// path holding the next fixed text, a nickname with brackets and commas, a
// hub with a comma.
const std::vector<std::string> kLines = {
    "2004-02-11 08:02: Video\\Holiday Clip.mpg uploaded to RiverStone, 10485760 (10485760), 48.77 kB/s, 0:03:30",
    "2004-02-11 09:40: C:\\DC++\\Downloads\\Big Archive.zip downloaded from NightOwl, 629145600 (209715200), 112.40 "
    "kB/s, 0:30:22",
    "2004-02-11 09:40: C:\\a, b downloaded from x, 1 (2), 3 B/s, 0:00:01\\c.zip downloaded from Night, Owl, 6 (2), "
    "1,50 KiB/s, 0:30:22",
    "2006-04-01 10:00: D:\\Share\\Video\\talk.avi uploaded to NightOwl (), 20971520 (20971520), 2.00 MiB/s, 0:00:10",
    "2011-09-30 22:10: C:\\Users\\me\\Downloads\\talk.avi downloaded from NightOwl "
    "(Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA), 4194304 (), 1.00 MiB/s, 0:00:04, HG6RWTOLNUSRPN5CZWRAKEQ7ZZQ6ZN4QTBHY3AQ",
    "2011-09-30 22:10: C:\\x (y), 1 (2), z.avi downloaded from Night (Owl) (Q4WQ), 4194304 (), 1.00 MiB/s, 0:00:04, "
    "HG6RWTOL",
    "2016-09-10 14:22: C:\\Share\\Movies\\Film.mkv  uploaded to  RiverStone (JZKQ7HXG5NEWYJ3WFM2DA3QWLTXFKAJ2TZUX2DY), "
    "10485760 (10485760), 9.09 MiB/s, 0:00:01",
    "2016-09-10 14:22:05 C:\\Share\\Film.mkv uploaded to RiverStone (JZKQ), 10485760 (10485760), 9.09 MiB/s, 0:00:01",
    "[2014-11-20 19:03:41] /home/me/Downloads/disk.iso downloaded from NightOwl (Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA), "
    "10485760 (), 2.50 MiB/s, 0:00:04, LZ2UDY7OJK3HPXQSLM4FQ2XUTP4D7VW5A3KQJMI",
    "2012-03-04 21:15: C:\\Share\\Urlaub.avi hochgeladen an Kolibri (Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA), 734003200 "
    "(734003200), 1,25 MiB/s, 0:09:20, AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
    "2012-03-04 21:15: C:\\Share\\Urlaub.avi hochgeladen an Red, Fox (Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA) über "
    "Hub, eins, 734003200 (700000000), 1,25 MiB/s, 0:09:20",
    "2024-01-02 03:04:05 Bob 1048576 0:00:10 C:\\Downloads\\x y.avi",
    "2024-01-02 03:04:05 Bob 12 34 0:00:10 0:00:11 a b",
    "[05.06.2007 08:09] Zoë <- a.iso 5000/ bytes in 1:00:00",
    "[05.06.2007 08:09] a <- b <- c 5000/12 bytes in 1:00:00 bytes in 2:00:00",
    "Tue 02 Jan 2024 03:04 Bob@10.0.0.1 adc://hub:411: a, b.iso, 1234001.2 MiB 0:00:01 %",
    "123456, 0:00:01",
    "1, 0:00:01",
    "Bob 1234 0:00:01",
    "Bob 1 0:00:0",
    "",
};

// Today's expression for a format's pieces: each field a capture group.
std::regex as_regex(const std::vector<FormatPiece>& pieces)
{
    // The pattern is built piece by piece in order, and a field adds exactly one capture group
    // while fixed text adds none. Group n is therefore the nth field, which the comparison with
    // field_spans relies on.
    std::string pattern;
    for (const FormatPiece& piece : pieces) {
        switch (piece.shape) {
        case Shape::text:
            for (const char c : piece.text) {
                // Fixed text has to match literally, so characters with a meaning in the pattern
                // get a backslash. The text " (" before a field becomes " \(", which would
                // otherwise open another group and shift the numbering.
                if (std::string_view("\\^$.|?*+()[]{}/").find(c) != std::string_view::npos) pattern += '\\';
                pattern += c;
            }
            break;
        case Shape::any_longest: pattern += "(.*)"; break;
        // A least of 0 lets the field be empty and any other value asks for one byte or more. The
        // question mark after the quantifier makes the group stop at the first place where the
        // rest of the line still fits.
        case Shape::any_shortest: pattern += piece.least ? "(.+?)" : "(.*?)"; break;
        case Shape::digits: pattern += piece.least ? "(\\d+)" : "(\\d*)"; break;
        case Shape::base32: pattern += "([A-Z2-7]*)"; break;
        case Shape::address: pattern += "([0-9A-Fa-f.:\\[\\]]*)"; break;
        // Here least is the exact number of digits, so a value of 4 gives (\d{4}) and a value of 2
        // gives (\d{2}).
        case Shape::fixed_digits: pattern += "(\\d{" + std::to_string(piece.least) + "})"; break;
        // Hours may have any number of digits but minutes and seconds need two each, so the line
        // ending in "0:00:0" does not fit.
        case Shape::duration: pattern += "(\\d+:\\d{2}:\\d{2})"; break;
        }
    }
    return std::regex(pattern, std::regex::ECMAScript);
}

// The ends of the fields alone, as [begin, end) pairs.
std::vector<std::pair<std::size_t, std::size_t>> field_spans(const std::vector<FormatPiece>& pieces,
                                                            const std::vector<std::uint32_t>& ends)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A piece begins where the one before it ended, and the first begins at 0. With ends {1,
        // 5, 6} and fixed text at both sides, the one field is the pair (1, 5). Fixed text is left
        // out because the expression has no group for it.
        if (pieces[i].shape != Shape::text) spans.emplace_back(i == 0 ? 0 : ends[i - 1], ends[i]);
    }
    return spans;
}

// Every format against every line: the matcher splits each line as the
// regular expression the program used before did, by search and by table.
TEST(LineFormatMatcher, SplitsLinesAsTheRegularExpressionDid)
{
    int matched = 0;
    for (const std::string& text : kFormats) {
        const CustomLineFormat format(text);
        // An unusable format stops the test here with its reason, since comparing matches for it
        // would say nothing about the matcher.
        ASSERT_TRUE(format.usable()) << text << ": " << format.problem();
        const LineFormatMatcher matcher(format.pieces());
        const std::regex regex = as_regex(format.pieces());
        for (const std::string& line : kLines) {
            // The match keeps iterators into line, so line has to stay unchanged for as long as
            // the groups are read.
            std::smatch match;
            // The whole line has to fit, not just a part of it, so a leftover tail counts as no
            // match on this side and must do so in the matcher too.
            const bool regex_matched = std::regex_match(line, match, regex);
            std::vector<std::uint32_t> ends;
            ASSERT_EQ(matcher.match(line, ends), regex_matched) << text << "\n" << line;
            std::vector<std::uint32_t> by_table;
            ASSERT_EQ(matcher.match_by_table(line, by_table), regex_matched) << text << "\n" << line;
            // For a line that does not fit there are no groups to compare; agreement on the
            // refusal was already checked for both ways.
            if (!regex_matched) continue;
            ++matched;
            std::vector<std::pair<std::size_t, std::size_t>> expected;
            // Group 0 is the whole line, so the fields start at 1.
            for (std::size_t group = 1; group < match.size(); ++group) {
                // Positions count bytes, not characters: "Zoë" in UTF-8 takes four. The ends from
                // the matcher have to use the same unit.
                const auto begin = static_cast<std::size_t>(match.position(group));
                expected.emplace_back(begin, begin + static_cast<std::size_t>(match.length(group)));
            }
            EXPECT_EQ(field_spans(format.pieces(), ends), expected) << text << "\n" << line;
            // The regular expression shows only the ends of fields, so this comparison also covers
            // the ends of the fixed text between them.
            EXPECT_EQ(by_table, ends) << text << "\n" << line;
        }
    }
    // Without a lower bound the test would also pass if no line fitted any format, with both sides
    // agreeing on nothing but refusals.
    EXPECT_GE(matched, 20); // the table holds lines of most formats
}

// Random pieces and lines of few bytes, where splits go wrong if anywhere:
// the search, the table and the plain reference agree.
TEST(LineFormatMatcher, SearchTableAndReferenceAgreeOnRandomFormats)
{
    // A fixed seed makes a failure come back on the next run with the same standard library. The
    // distribution may draw other numbers in another library, so the failing line is printed as
    // well.
    std::mt19937 random(20261219);
    const std::vector<Shape> shapes = {Shape::any_longest, Shape::any_shortest, Shape::digits, Shape::base32,
                                       Shape::address,     Shape::fixed_digits, Shape::duration};
    // The bytes are chosen to overlap between shapes: 2 fits digits, base32 and address, 1 and 0
    // fit digits and address but not base32, a fits address only, and the colon belongs to address
    // and duration. Neighbouring pieces can thus compete for the same byte.
    const std::string alphabet = "aA2:, 1(0";
    // Gives an index from 0 to n - 1. It needs n to be at least 1, because n - 1 wraps around for
    // 0.
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    int matches = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<FormatPiece> pieces;
        const std::size_t count = 1 + pick(6);
        for (std::size_t i = 0; i < count; ++i) {
            if (pick(2) == 0) {
                std::string text;
                for (std::size_t k = 1 + pick(2); k > 0; --k) text += alphabet[pick(alphabet.size())];
                pieces.push_back({Shape::text, 0, text, -1});
            } else {
                const Shape shape = shapes[pick(shapes.size())];
                // The width of fixed_digits is 1 or 2, never 0. The other shapes draw 0 or 1, so
                // both the form that may be empty and the one that may not come up.
                pieces.push_back({shape, static_cast<std::uint32_t>(shape == Shape::fixed_digits ? 1 + pick(2) : pick(2)), {}, 0});
            }
        }
        const LineFormatMatcher matcher(pieces);
        for (int l = 0; l < 20; ++l) {
            std::string line;
            // Lines have 0 to 13 bytes, so the empty line is tried too.
            for (std::size_t k = pick(14); k > 0; --k) line += alphabet[pick(alphabet.size())];
            const std::optional<std::vector<std::uint32_t>> expected = ReferenceSplit(pieces, line).split();
            std::vector<std::uint32_t> searched;
            std::vector<std::uint32_t> tabled;
            // The largest possible budget keeps the search from giving up. The next check only
            // asks whether the answer is yes, so a search that gave up would look like a line that
            // does not fit.
            const LineFormatMatcher::Found found = matcher.match_by_search(line, searched, ~std::uint64_t{0});
            ASSERT_EQ(found == LineFormatMatcher::Found::yes, expected.has_value()) << line;
            ASSERT_EQ(matcher.match_by_table(line, tabled), expected.has_value()) << line;
            // Where a line stops fitting: nowhere for a line that fits.
            const std::size_t failing = matcher.failing_piece(line);
            // failing_piece has to agree with the split as well: the largest size_t means that the
            // line fits, and any other value is the index where it stopped.
            ASSERT_EQ(failing == std::numeric_limits<std::size_t>::max(), expected.has_value()) << line;
            // The index may equal pieces.size(), one past the last piece, but not go beyond it.
            // The largest size_t is replaced by 0 first, as it would break the bound for each line
            // that fits.
            ASSERT_LE(failing == std::numeric_limits<std::size_t>::max() ? 0 : failing, pieces.size()) << line;
            if (!expected) continue;
            ++matches;
            EXPECT_EQ(searched, *expected) << line;
            EXPECT_EQ(tabled, *expected) << line;
        }
    }
    // Of the 60000 lines tried, more than 1000 have to fit, otherwise the comparison of the ends
    // would hardly have been exercised.
    EXPECT_GT(matches, 1000);
}

// Fields that let a search try a number of splits that grows as a power of
// the line's length: the search gives up within its bound and the table
// answers, as the reference does.
TEST(LineFormatMatcher, LinesThatMakeASearchTryEverySplitAreAnsweredByTheTable)
{
    // Twelve fields, each followed by an x, meet a run of 300 x, so there is a huge number of ways
    // to share the run out among them.
    std::string text;
    for (int i = 0; i < 12; ++i) text += "%[hub]x";
    text += "%[userNI] %[fileSI] %[time]";
    const CustomLineFormat format(text);
    ASSERT_TRUE(format.usable()) << format.problem();
    const LineFormatMatcher matcher(format.pieces());
    // The incomplete line lacks the last digit of its duration. That shows only at its very end,
    // after the fields before it have been placed, so a search has to go back and try the next way
    // to share out the x.
    for (const bool complete : {false, true}) {
        const std::string line = std::string(300, 'x') + " Bob 12 0:00:0" + (complete ? "1" : "");
        std::vector<std::uint32_t> ends;
        // The budget grows with the line's bytes times the number of pieces, not with the number
        // of splits. For the incomplete line of 314 bytes it is 4 * 315 times one more than the
        // number of pieces.
        const std::uint64_t budget = 4 * (line.size() + 1) * (matcher.pieces().size() + 1);
        if (!complete) {
            EXPECT_EQ(matcher.match_by_search(line, ends, budget), LineFormatMatcher::Found::gave_up);
        }
        const std::optional<std::vector<std::uint32_t>> expected = ReferenceSplit(matcher.pieces(), line).split();
        // Called without a budget, match has to give a definite answer for both lines, including
        // the one on which the search alone gave up.
        ASSERT_EQ(matcher.match(line, ends), expected.has_value());
        if (expected) {
            EXPECT_EQ(ends, *expected);
        }
    }
}

TEST(CustomLineFormat, FormatsThatCannotBeReadAreSetAsideWithTheReason)
{
    // Holds the three variables that leave missing() empty, so the cases that append it test their
    // own fault and not an absent variable.
    const std::string needed = " %[userNI] %[fileSI] %[time]";
    struct Case {
        std::string format;
        bool usable;
        std::string problem;
    };
    // Two fields that could share bytes need text between them, and %[bogus] does not count as
    // such text: the reason names the fields on either side of it. Neighbours such as
    // %[fileSI]%[fileSIactual] are accepted. The row of "[" adds up to exactly 65536 bytes with
    // the tail, so the limit itself is still allowed.
    const std::vector<Case> cases = {
        {"%[userNI]%a%a%a%a%a%a|%[fileSI]|%[time]|", false,
         "%[userNI] and %a stand side by side with no text between them, so where one ends cannot be told"},
        {"%[target]%[userNI] %[fileSI] %[time]", false,
         "%[target] and %[userNI] stand side by side with no text between them, so where one ends cannot be told"},
        {"%[userNI]%[bogus]%[speed] %[fileSI] %[time]", false,
         "%[userNI] and %[speed] stand side by side with no text between them, so where one ends cannot be told"},
        {"%[userNI]%[bogus], %[fileSI]%[fileSIactual] %Y%m%d%H%M %[time]%[fileTR]", true, ""},
        {std::string(34 * 1024, '(') + needed, true, ""},
        {std::string(64 * 1024 - needed.size(), '[') + needed, true, ""},
        {std::string(90 * 1024, 'x') + needed, false, "it is longer than 64 KiB"},
        {[] {
             std::string many;
             // The 5000 variables here and the three in the tail make the 5003 in the message. The
             // text is about 30 KB, so the count is what refuses it, not the length.
             for (int i = 0; i < 5000; ++i) many += "%[hub],";
             return many;
         }() + needed,
         false, "it has 5003 variables, more than the 64 read"},
    };
    for (const Case& c : cases) {
        const CustomLineFormat format(c.format);
        // An unusable format is not the same as one with missing variables: the refused cases have
        // to report none missing as well.
        EXPECT_TRUE(format.missing().empty()) << c.format.substr(0, 60);
        EXPECT_EQ(format.usable(), c.usable) << c.format.substr(0, 60);
        EXPECT_EQ(format.problem(), c.problem) << c.format.substr(0, 60);
        if (!c.usable) {
            // A refused format must read nothing, not even when it is handed its own text.
            EXPECT_FALSE(format.read(c.format, Direction::upload));
        }
    }
    // A format of 34 KB reads its own lines.
    const CustomLineFormat big(std::string(34 * 1024, '(') + needed);
    // The opening brackets are fixed text and have to be matched as such, so the line repeats all
    // 34816 of them before the nickname.
    const std::optional<LogLineFields> fields = big.read(std::string(34 * 1024, '(') + " Bob 12 0:00:01", Direction::upload);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->nickname, "Bob");
}

} // namespace
} // namespace brimwold
