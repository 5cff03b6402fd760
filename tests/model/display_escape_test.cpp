/*
 * Runs a table of names through escape_for_display, which writes control characters, some
 * direction marks and bytes that are not UTF-8 as visible escapes. Backslashes are doubled, so an
 * escape cannot be confused with the same text in a name.
 */
#include "model/display_escape.h"

#include <gtest/gtest.h>

namespace brimwold {
namespace {

TEST(escape_for_display, ControlsDirectionMarksBackslashesAndStrayBytes)
{
    struct Case {
        std::string name;
        std::string shown;
    };
    for (const Case& c : {
             // The zero-byte case gives its length, as a plain literal would stop there. U+009B
             // takes two bytes but is shown once, by code point, while an incomplete sequence is
             // escaped byte by byte.
             Case{"NightOwl", "NightOwl"},
             Case{"Zoë 音楽", "Zoë 音楽"},
             Case{"", ""},
             Case{"a\tb\rc\nd", "a\\tb\\rc\\nd"},
             Case{"C:\\Share", "C:\\\\Share"},
             Case{"\x1B[2Jgone", "\\x1B[2Jgone"},
             Case{std::string("nul\0x", 5), "nul\\x00x"},
             Case{"del\x7F", "del\\x7F"},
             Case{"csi\xC2\x9B", "csi\\x9B"},                       // U+009B, a C1 control
             Case{"evil\xE2\x80\xAEtxt.exe", "evil\\u202Etxt.exe"}, // right-to-left override
             Case{"\xE2\x80\xAA\xE2\x81\xA6\xE2\x81\xA9", "\\u202A\\u2066\\u2069"},
             Case{"\xE2\x80\x8F", "\xE2\x80\x8F"}, // a right-to-left mark is left alone
             Case{"caf\xE9", "caf\\xE9"},          // not UTF-8
             Case{"\xF0\x9F\x8E", "\\xF0\\x9F\\x8E"},
         }) {
        EXPECT_EQ(escape_for_display(c.name), c.shown) << c.name;
    }
}

} // namespace
} // namespace brimwold
