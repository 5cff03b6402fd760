#include "model/clsFileProperties.h"
#include "speed/record_arena.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace brimwold {
namespace {

// Checked while compiling, so a copy constructor added by accident stops the build. Code that
// needs a second record has to name the arena that will hold it.
static_assert(!std::is_copy_constructible_v<clsFileProperties>, "records are shared, never copied");

TEST(clsFileProperties, FreshRecordIsEmpty)
{
    const clsFileProperties r;
    EXPECT_EQ(r.FileName(), "");
    EXPECT_EQ(r.ulordl(), "");
    EXPECT_EQ(r.fdate(), "");
    EXPECT_EQ(r.ftime(), "");
    EXPECT_EQ(r.sizeComp(), 0);
    EXPECT_EQ(r.sizePart(), 0);
    EXPECT_EQ(r.speed(), 0);
    EXPECT_EQ(r.timetaken(), 0);
    // Complete means that the two sizes agree, so a record with 0 and 0 already counts as
    // complete.
    EXPECT_TRUE(r.is_complete());
    EXPECT_EQ(r.sizeTheory(), "0");
}

TEST(clsFileProperties, SettersStoreValuesUnchanged)
{
    clsFileProperties r;
    r.set_FileName("C:\\Share\\a b.mp3");
    r.set_ulordl("download");
    r.set_fdate("2004-03-15");
    r.set_ftime("21:07");
    r.set_sizeComp(4194304);
    r.set_sizePart(1048576);
    r.set_speed(12.5);
    r.set_timetaken(82);
    EXPECT_EQ(r.FileName(), "C:\\Share\\a b.mp3");
    EXPECT_EQ(r.ulordl(), "download");
    EXPECT_EQ(r.direction(), Direction::download);
    EXPECT_EQ(r.fdate(), "2004-03-15");
    EXPECT_EQ(r.ftime(), "21:07");
    EXPECT_EQ(r.sizeComp(), 4194304);
    EXPECT_EQ(r.sizePart(), 1048576);
    EXPECT_EQ(r.speed(), 12.5);
    EXPECT_EQ(r.timetaken(), 82);
}

// Dates and times of the usual shape are kept as digits, any other text as
// it is (cut to its width); setting one keeps the other and the name, and a
// move or a copy into an arena keeps all three.
TEST(clsFileProperties, DatesAndTimesOfAnyShapeComeBackAsSet)
{
    struct Case {
        const char* date;
        const char* time;
        const char* date_back;
        const char* time_back;
    };
    // Digits in the usual places are enough: no calendar check is made, so 9999-99-99 and 99:99
    // come back. A date is cut to 10 bytes and a time to 5, so "2004-03-15xx" loses its xx and
    // "21:07:59" its seconds. The last case holds multi-byte characters that fit within those
    // widths and must not be damaged.
    for (const Case& c : {Case{"2004-03-15", "21:07", "2004-03-15", "21:07"}, Case{"0000-00-00", "00:00", "0000-00-00", "00:00"},
                          Case{"9999-99-99", "99:99", "9999-99-99", "99:99"}, Case{"", "", "", ""},
                          Case{"2004-03-15", "", "2004-03-15", ""}, Case{"", "7:05", "", "7:05"},
                          Case{"2004/03/15", "21:07", "2004/03/15", "21:07"}, Case{"2004-03-15", "21h07", "2004-03-15", "21h07"},
                          Case{"2004-03-15xx", "21:07:59", "2004-03-15", "21:07"}, Case{"15.03.2004", "ab", "15.03.2004", "ab"},
                          Case{"Ä-ö", "\xe2\x80\xa6", "Ä-ö", "\xe2\x80\xa6"}}) {
        for (const char* name : {"", "C:\\Share\\a b.mp3"}) {
            clsFileProperties r;
            r.set_FileName(name);
            r.set_fdate(c.date);
            r.set_ftime(c.time);
            EXPECT_EQ(r.fdate(), c.date_back) << c.date;
            EXPECT_EQ(r.ftime(), c.time_back) << c.time;
            EXPECT_EQ(r.FileName(), name);
            // A much longer name now replaces the first one, and the date is set again after it.
            // Neither call may disturb the time, which was set before both.
            r.set_FileName(std::string(200, 'n'));
            r.set_fdate(c.date);
            EXPECT_EQ(r.FileName(), std::string(200, 'n'));
            EXPECT_EQ(r.ftime(), c.time_back) << c.time;

            clsFileProperties moved(std::move(r));
            EXPECT_EQ(moved.fdate(), c.date_back);
            EXPECT_EQ(moved.ftime(), c.time_back);
            EXPECT_EQ(r.FileName(), ""); // NOLINT: the moved-from record is empty
            RecordArena arena;
            // Built from the moved-to record, so the fields have passed through a move and an
            // arena copy. The flag true is what is_file_list() reports. The arena is declared
            // first and is therefore destroyed after the record that uses it.
            const clsFileProperties stored(moved, true, arena);
            EXPECT_EQ(stored.fdate(), c.date_back);
            EXPECT_EQ(stored.ftime(), c.time_back);
            EXPECT_EQ(stored.FileName(), std::string(200, 'n'));
            EXPECT_TRUE(stored.is_file_list());
        }
    }
}

TEST(clsFileProperties, AHashComesBackAsSetThroughEveryCopy)
{
    // Each hash is 39 characters from A-Z and 2-7. The values made of 7s, or ending in one, use
    // the last character of that set, so the final position has to be kept in full too.
    for (const std::string tth : {"TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPBA", "777777777777777777777777777777777777777",
                                  "ZAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA7"}) {
        clsFileProperties r;
        r.set_tth(tth);
        r.set_FileName("C:\\a.bin");
        r.set_fdate("2004/03/15");
        r.set_ftime("21:07");
        EXPECT_EQ(r.tth(), tth);
        RecordArena arena;
        const clsFileProperties stored(r, false, arena);
        EXPECT_EQ(stored.tth(), tth);
        EXPECT_EQ(stored.FileName(), "C:\\a.bin");
        EXPECT_EQ(stored.fdate(), "2004/03/15");
        // The other way in: the fields are given as one list with the hash last, and the arena as
        // a pointer.
        const clsFileProperties made({"b", "2004-03-15", "21:07", 1, 1, 1, 1, Direction::download, tth}, false, &arena);
        EXPECT_EQ(made.tth(), tth);
        EXPECT_EQ(made.FileName(), "b");
        EXPECT_EQ(made.fdate(), "2004-03-15");
    }
    // Only the hash's shape is kept: anything else is no hash.
    for (const char* other : {"", "tq2zwkdzbf5lrnaoy7weuxcrhw6qgm5v3jxwpba", "TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPB",
                              "TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPB1"}) {
        clsFileProperties r;
        // In turn: no text, lower case, 38 characters instead of 39, and 39 characters ending in
        // 1, which is outside A-Z and 2-7. set_tth raises no error; the hash simply reads as
        // empty.
        r.set_tth(other);
        EXPECT_EQ(r.tth(), "") << other;
    }
}

TEST(clsFileProperties, OnlyTheExactDirectionWordsAreDirections)
{
    clsFileProperties r;
    for (const char* word : {"Upload", "uploads", "", "DOWNLOAD"}) {
        // An unknown word is not kept as text either: it becomes Direction::none, which reads back
        // as "".
        r.set_ulordl(word);
        EXPECT_EQ(r.direction(), Direction::none) << word;
        EXPECT_EQ(r.ulordl(), "") << word;
    }
    r.set_ulordl("upload");
    EXPECT_EQ(r.ulordl(), "upload");
}

// The theory size is the bytes the transfer moved, the bracketed number,
// whether the record is complete or resumed; it is never the bytes left over.
TEST(clsFileProperties, TheorySizeIsTheBytesMoved)
{
    struct Case {
        double comp, part;
        bool complete;
        const char* theory;
    };
    // The theory text follows the second size: 4194304 with 1048576 gives "1048576", not the
    // 3145728 still missing. Any difference makes a record incomplete, including 1200 with 5000,
    // where more was moved than the first size says. A negative second size gives empty text.
    for (const Case& c : {Case{5000, 5000, true, "5000"}, Case{5000, 1200, false, "1200"},
                          Case{1200, 5000, false, "5000"}, Case{0, 0, true, "0"},
                          Case{4194304, 1048576, false, "1048576"}, Case{5000, -1, false, ""}}) {
        clsFileProperties r;
        r.set_sizeComp(c.comp);
        r.set_sizePart(c.part);
        EXPECT_EQ(r.is_complete(), c.complete) << c.comp << " " << c.part;
        EXPECT_EQ(r.sizeTheory(), c.theory) << c.comp << " " << c.part;
    }
}

TEST(clsFileProperties, PlainNumberText)
{
    // Up to 15 significant digits are written: 0.1 + 0.2 is stored as 0.30000000000000004 and
    // comes out as "0.3". Fifteen nines still fit as plain digits, while 1e15 would need a
    // sixteenth and switches to an exponent. Negative zero loses its sign.
    EXPECT_EQ(plain_number_text(4194304), "4194304");
    EXPECT_EQ(plain_number_text(999999999999999), "999999999999999");
    EXPECT_EQ(plain_number_text(12.5), "12.5");
    EXPECT_EQ(plain_number_text(0.1 + 0.2), "0.3");
    EXPECT_EQ(plain_number_text(-0.0), "0");
    EXPECT_EQ(plain_number_text(1e15), "1e+15");
}

} // namespace
} // namespace brimwold
