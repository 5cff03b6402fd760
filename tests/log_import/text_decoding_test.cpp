/*
 * Checks the text decoding used for log import against fixed byte strings and against a second
 * decoder written here. UTF-8 validation is tested on hand-picked cases, then on a dense set of
 * short sequences where decodes_as_utf8 supplies the expected answer. The remaining tests cover
 * turning a field into UTF-8, comparing a line's length in characters, and encoding single code
 * points. Expected values are spelled as raw bytes, so they don't depend on the encoding of the
 * source.
 */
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
    // Among the rejected cases, C0 AF and E0 80 AF are overlong forms of '/', ED A0 80 is the
    // surrogate U+D800, and F4 90 80 80 is 0x110000, one past the last code point.
    for (const Case& c : {Case{"", true}, Case{"plain ASCII line that is long enough", true},
                          Case{"caf\xC3\xA9", true}, Case{"\xE2\x82\xAC", true}, Case{"\xF0\x9F\x8E\xB5", true},
                          Case{"caf\xE9", false}, Case{"\xC0\xAF", false}, Case{"\xE0\x80\xAF", false},
                          Case{"\xED\xA0\x80", false}, Case{"\xF4\x90\x80\x80", false}, Case{"\xC3", false},
                          Case{"abcdefgh\xC3", false}, Case{"\x80", false}, Case{"\xFF", false}}) {
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
    }
}

// Decodes code point by code point and checks each value: slow and plain.
bool decodes_as_utf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[at]);
        std::size_t extra = 0;
        char32_t cp = c;
        char32_t min = 0;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) {
                extra = 1, min = 0x80, cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                extra = 2, min = 0x800, cp = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                extra = 3, min = 0x10000, cp = c & 0x07;
            } else {
                return false;
            }
        }
        // Must come before the loop reads ahead. A lone C3 has one byte left and needs one more,
        // so 1 <= 1 rejects it.
        if (bytes.size() - at <= extra) return false;
        for (std::size_t i = 1; i <= extra; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            // Each following byte adds six low bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        // The minimum catches overlong forms, which have well-formed bits: C0 AF decodes to 0x2F,
        // below the 0x80 that two bytes must reach.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        at += extra + 1;
    }
    return true;
}

// Every lead byte that is not ASCII, followed by the bytes on either side
// of each range a following byte is checked against; whole, cut short, and
// after ASCII runs that end on either side of the eight- and sixteen-byte
// steps.
TEST(is_valid_utf8, AgreesWithDecodingOnEveryShortSequence)
{
    // 8F/90 splits the second bytes allowed after F0 and F4, 9F/A0 those after E0 and ED; 7F/80
    // and BF/C0 bound following bytes in general.
    const unsigned char telling[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0};
    std::string bytes;
    for (const std::size_t ascii : {0U, 7U, 15U, 17U, 33U}) {
        for (int lead = 0x80; lead < 0x100; ++lead) {
            for (const unsigned char second : telling) {
                for (const unsigned char third : telling) {
                    for (const unsigned char fourth : telling) {
                        bytes.assign(ascii, 'a');
                        bytes += {static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third),
                                  static_cast<char>(fourth)};
                        // Starts one past the ASCII run, so the lead byte is always included.
                        for (std::size_t cut = ascii + 1; cut <= bytes.size(); ++cut) {
                            const std::string_view text(bytes.data(), cut);
                            ASSERT_EQ(is_valid_utf8(text), decodes_as_utf8(text)) << testing::PrintToString(std::string(text));
                        }
                    }
                }
            }
        }
    }
}

TEST(decode_log_field, Utf8KeptElseWindows1252)
{
    std::string scratch;
    EXPECT_EQ(decode_log_field("caf\xC3\xA9", scratch), "caf\xC3\xA9");
    EXPECT_EQ(decode_log_field("caf\xE9", scratch), "caf\xC3\xA9");
    EXPECT_EQ(decode_log_field("\x80 \x9C \xFF", scratch), "\xE2\x82\xAC \xC5\x93 \xC3\xBF");
    // Windows-1252 assigns no character to 81 and 8D; they are expected as the code points of the
    // same value.
    EXPECT_EQ(decode_log_field("\x81\x8D", scratch), "\xC2\x81\xC2\x8D");
    EXPECT_EQ(decode_log_field("", scratch), "");
}

TEST(line_has_length, CountsCharactersOfUtf8AndBytesOfACodePage)
{
    // The literal is split because a hex escape would otherwise take the following 'b' as another
    // digit.
    const std::string utf8 = "a\xC3\xA9" "b\xE2\x82\xAC" "c"; // seven bytes, five characters
    EXPECT_TRUE(line_has_length(utf8, 5));
    EXPECT_FALSE(line_has_length(utf8, 6));
    // E9 followed by 'b' is not valid UTF-8, so every byte counts as one character.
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
        // Expected count for the whole line: 17 repeats of a two-character unit plus a
        // one-character tail give 35.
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
    // The code points take one, two, three and four bytes, each appended after what is already
    // there.
    for (char32_t cp : {U'A', U'\u00E9', U'\u20AC', U'\U0001F3B5'}) append_utf8(out, cp);
    EXPECT_EQ(out, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5");
}

} // namespace
} // namespace brimwold
