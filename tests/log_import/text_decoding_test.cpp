#include "log_import/text_decoding.h"

#include <gtest/gtest.h>

namespace brimwold {
namespace {

TEST(is_valid_utf8, AcceptsOnlyStrictUtf8)
{
    struct Case {
        std::string bytes;
        bool valid;
    };
    for (const Case& c : {Case{"", true}, Case{"plain ASCII line that is long enough", true},
                          Case{"caf\xC3\xA9", true}, Case{"\xE2\x82\xAC", true}, Case{"\xF0\x9F\x8E\xB5", true},
                          Case{"caf\xE9", false}, Case{"\xC0\xAF", false}, Case{"\xE0\x80\xAF", false},
                          Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false}, Case{"\xC3", false},
                          Case{"abcdefgh\xC3", false}, Case{"\x80", false}, Case{"\xFF", false}}) {
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
    }
}

TEST(decode_log_field, Utf8KeptElseWindows1252)
{
    std::string scratch;
    EXPECT_EQ(decode_log_field("caf\xC3\xA9", scratch), "caf\xC3\xA9");
    EXPECT_EQ(decode_log_field("caf\xE9", scratch), "caf\xC3\xA9");
    EXPECT_EQ(decode_log_field("\x80 \x9C \xFF", scratch), "\xE2\x82\xAC \xC5\x93 \xC3\xBF");
    EXPECT_EQ(decode_log_field("\x81\x8D", scratch), "\xC2\x81\xC2\x8D");
    EXPECT_EQ(decode_log_field("", scratch), "");
}

TEST(line_has_length, CountsCharactersOfUtf8AndBytesOfACodePage)
{
    const std::string utf8 = "a\xC3\xA9" "b\xE2\x82\xAC" "c"; // seven bytes, five characters
    EXPECT_TRUE(line_has_length(utf8, 5));
    EXPECT_FALSE(line_has_length(utf8, 6));
    const std::string code_page = "a\xE9" "b\x80" "c"; // five bytes, five characters
    EXPECT_TRUE(line_has_length(code_page, 5));
    EXPECT_FALSE(line_has_length(code_page, 6));
    EXPECT_TRUE(line_has_length("", 0));
    EXPECT_FALSE(line_has_length("", 1));
    // Longer lines are counted eight bytes at a time: characters of every
    // width, across the words and in the tail.
    struct Case {
        const char* unit;
        int repeats;
        const char* tail;
        std::size_t chars;
    };
    for (const Case& c : {Case{"\xC3\xA9", 30, "", 30}, Case{"\xE8\xAA\x9E", 21, "ab", 23},
                          Case{"\xF0\x9F\x98\x80", 13, "", 13}, Case{"a\xC3\xBC", 17, "\xE2\x82\xAC", 35},
                          Case{"x", 60, "", 60}}) {
        std::string line;
        for (int i = 0; i < c.repeats; ++i) line += c.unit;
        line += c.tail;
        EXPECT_TRUE(line_has_length(line, c.chars, true)) << line;
        EXPECT_FALSE(line_has_length(line, c.chars + 1, true)) << line;
        EXPECT_TRUE(line_has_length(line, c.chars)) << line;
    }
}

TEST(append_utf8, EveryLength)
{
    std::string out;
    for (char32_t cp : {U'A', U'\u00E9', U'\u20AC', U'\U0001F3B5'}) append_utf8(out, cp);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5");
}

} // namespace
} // namespace brimwold
