#include "grid_texts/grid_texts.h"

#include "log_import/log_line_parser.h"

#include <gtest/gtest.h>

namespace brimwold::grid_texts {
namespace {

// Fixed locales, so the expected texts hold whatever the settings of the machine that runs the
// tests.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

struct Localized {
    QString english, german;
};

void expect_both(const std::function<QString(const QLocale&)>& text, const Localized& expected, const char* what)
{
    EXPECT_EQ(text(kEnglish), expected.english) << what;
    EXPECT_EQ(text(kGerman), expected.german) << what;
}

// The locale made for numbers writes every number text as the one it was
// made from, options included. (A system locale of mixed settings, where it
// must not be used, is checked by the report's CTests.)
TEST(grid_texts, NumbersLocaleWritesTheSameTexts)
{
    // Leaving out the grouping is an option set on top of the locale, so a locale rebuilt from
    // language and country alone would lose it. This entry catches that.
    QLocale plain_german = kGerman;
    plain_german.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const QLocale& locale : {kEnglish, kGerman, plain_german, QLocale(QLocale::English, QLocale::India),
                                  QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::French, QLocale::Switzerland),
                                  QLocale::c(), QLocale::system()}) {
        const QLocale numbers = numbers_locale(locale);
        EXPECT_EQ(numbers.numberOptions(), locale.numberOptions()) << locale.name().toStdString();
        // The values cover several groups of digits, a number below one, and 0.001, which two
        // decimals show as zero and three do not.
        for (const double value : {123456789.125, 0.5, 1e-3}) {
            EXPECT_EQ(two_decimals(value, numbers), two_decimals(value, locale)) << locale.name().toStdString();
            EXPECT_EQ(three_decimals(value, numbers), three_decimals(value, locale)) << locale.name().toStdString();
            EXPECT_EQ(speed_text(value, numbers), speed_text(value, locale)) << locale.name().toStdString();
        }
        EXPECT_EQ(whole_number(-1234567, numbers), whole_number(-1234567, locale));
    }
    // India groups the last three digits and then by twos.
    EXPECT_EQ(two_decimals(123456.5, numbers_locale(QLocale(QLocale::English, QLocale::India))), "1,23,456.50");
}

TEST(grid_texts, NumberTexts)
{
    // A megabyte is 1,000,000 bytes here, not 1,048,576: 1234567890 / 1e6 is 1234.56789, shown as
    // 1,234.57.
    expect_both([](const QLocale& l) { return two_decimals(1234567890 / 1e6, l); }, {"1,234.57", "1.234,57"}, "MB");
    expect_both([](const QLocale& l) { return two_decimals(1234567890 / 1e9, l); }, {"1.23", "1,23"}, "GB key");
    expect_both([](const QLocale& l) { return two_decimals(0, l); }, {"0.00", "0,00"}, "zero");
    expect_both([](const QLocale& l) { return two_decimals(999999 / 1e6, l); }, {"1.00", "1,00"}, "999999 bytes");
    // 0.0005 MB rounds down to zero, so a transfer that moved bytes can still show 0.00.
    expect_both([](const QLocale& l) { return two_decimals(500 / 1e6, l); }, {"0.00", "0,00"}, "500 bytes");
    expect_both([](const QLocale& l) { return three_decimals(1234567 / 1e3, l); }, {"1,234.567", "1.234,567"}, "kB");
    expect_both([](const QLocale& l) { return three_decimals(1234567 / 1e6, l); }, {"1.235", "1,235"}, "MB key");
    expect_both([](const QLocale& l) { return three_decimals(0, l); }, {"0.000", "0,000"}, "zero kB");
    // Counts are written without grouping, even in locales that group sizes.
    expect_both([](const QLocale& l) { return whole_number(1234, l); }, {"1234", "1234"}, "count");
    expect_both([](const QLocale& l) { return whole_number(-5, l); }, {"-5", "-5"}, "negative count");
    expect_both([](const QLocale& l) { return speed_text(12.5, l); }, {"12.5", "12,5"}, "speed");
    expect_both([](const QLocale& l) { return speed_text(1234.5, l); }, {"1234.5", "1234,5"}, "speed, no grouping");
    expect_both([](const QLocale& l) { return speed_text(20, l); }, {"20", "20"}, "whole speed");
    // The sum is 0.30000000000000004 as a double; limited to 15 significant digits it is written
    // as 0.3.
    expect_both([](const QLocale& l) { return speed_text(0.1 + 0.2, l); }, {"0.3", "0,3"}, "15 digits");
}

TEST(grid_texts, DurationTextsRoundHalvesToEven)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // A half goes to the even second, so 89.5 and 90.5 both give 90 seconds, 00:01:30. From a
    // whole day on the form changes and drops the leading zeros: 90061 = 86400 + 3600 + 60 + 1
    // gives 1d 1:1:1.
    for (const Case& c : {Case{3725.5, "01:02:06"}, Case{3724.5, "01:02:04"}, Case{3599.5, "01:00:00"},
                          Case{89.5, "00:01:30"}, Case{90.5, "00:01:30"}, Case{90061, "1d 1:1:1"}}) {
        EXPECT_EQ(duration_text(c.seconds), c.text) << c.seconds;
    }
}

TEST(grid_texts, RatioIsReadBackFromTheShownTexts)
{
    // The inputs are texts already rounded for display, so the locale is needed to read them as
    // well as to write the result: 1234.57 / 617.28 gives 2.00.
    EXPECT_EQ(ratio_text("1,234.57", "617.28", kEnglish), "2.00");
    EXPECT_EQ(ratio_text("1.234,57", "617,28", kGerman), "2,00");
    EXPECT_EQ(ratio_text("12.00", "0.00", kEnglish), "N/A");
    // A zero on either side gives N/A, not only a zero divisor.
    EXPECT_EQ(ratio_text("0.00", "12.00", kEnglish), "N/A");
    EXPECT_EQ(ratio_text("2,000.00", "1.00", kEnglish), "2,000.00");
}

TEST(grid_texts, DisplayFileName)
{
    struct Case {
        const char* logged;
        const char* shown;
    };
    // Everything up to the last backslash or slash is cut, whichever system the tests run on. A
    // path that ends in a separator leaves an empty name.
    for (const Case& c : {Case{"C:\\Share\\Music\\song.mp3", "song.mp3"}, Case{"MyList.bz2", "MyList.bz2"},
                          Case{"D:\\incoming\\", ""}, Case{"/home/me/Downloads/disk.iso", "disk.iso"},
                          Case{"Musik\\Grüße.mp3", "Grüße.mp3"}}) {
        EXPECT_EQ(display_file_name(c.logged), QString::fromUtf8(c.shown)) << c.logged;
    }
}

// A user list with the given transfers, tallied as after an import.
struct Loaded {
    clsUserlist users;
    // Each pair is a direction and a log line. A line that is not registered throws its own text,
    // so a mistyped line stops the test at once instead of showing up later as a wrong total.
    Loaded(std::initializer_list<std::pair<const char*, const char*>> lines)
    {
        for (const auto& [ulordl, line] : lines) {
            if (parse_log_line(line, ulordl, users) != LineOutcome::registered) throw std::runtime_error(line);
        }
        // Must follow the loop, since the totals are to cover every line.
        run_statistics_passes(users);
    }
};

TEST(grid_texts, UserListRow)
{
    const Loaded l({
        {"upload", "2004-03-15 21:07: big.iso uploaded to Ann, 1234567890 (1234567890), 100.00 kB/s, 3:25:45"},
        {"download", "2004-03-15 21:09: small.txt downloaded from Ann, 999999 (999999), 10.00 kB/s, 0:00:10"},
        {"download", "2004-03-15 21:10: tiny.txt downloaded from Bob, 500 (500), 1.00 kB/s, 0:00:01"},
    });
    // Users are numbered in the order the lines first name them. After the name come megabytes up
    // and down, then gigabytes up and down.
    EXPECT_EQ(user_list_row(l.users.user_index(0), kEnglish),
              (QStringList{"Ann", "1,234.57", "1.00", "1.23", "0.00"}));
    EXPECT_EQ(user_list_row(l.users.user_index(1), kGerman), (QStringList{"Bob", "0,00", "0,00", "0,00", "0,00"}));
}

// The headers are those of the shown columns; each hidden column is the
// sort key of a shown column of the same bytes, and sorts in the same order.
TEST(grid_texts, UserListColumnsFollowTheirDescription)
{
    EXPECT_EQ(user_list_headers(), (QStringList{"Users", "Uploaded Mb", "Downloaded Mb"}));
    int hidden = 0;
    for (int col = 0; col < kUserListColumns; ++col) {
        const UserListColumnShape& column = user_list_column(col);
        if (!is_hidden_user_list_column(col)) {
            EXPECT_EQ(column.sorts, -1) << col;
            continue;
        }
        ++hidden;
        ASSERT_GE(column.sorts, 0) << col;
        EXPECT_FALSE(is_hidden_user_list_column(column.sorts)) << col;
        EXPECT_EQ(user_list_column(column.sorts).bytes, column.bytes) << col;
    }
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(user_list_headers().size() + hidden, kUserListColumns);
}

// A resumed upload counts the bytes it moved.
TEST(grid_texts, ResumedTransferCountsTheBytesMoved)
{
    const Loaded l({
        {"upload",
         "2004-03-15 21:07: C:\\Share\\Music\\track01.mp3 uploaded to SomeUser, 4194304 (1048576), 12.50 kB/s, 0:01:22"},
    });
    // The number in brackets is what the transfer moved, and that is what counts: 1048576 bytes
    // show as 1.05 MB here and as 1,048.576 kB in the file list, not the 4194304 before the
    // brackets.
    EXPECT_EQ(user_list_row(l.users.user_index(0), kEnglish), (QStringList{"SomeUser", "1.05", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(file_list_row(l.users.user_index(0).filelist().retrieve_file(0), kEnglish)[1], "1,048.576");
}

TEST(grid_texts, UserStatistics)
{
    const Loaded l({
        {"download", "2004-03-15 21:09: a.txt downloaded from Dee, 3000000 (3000000), 10.00 kB/s, 1:02:05"},
        {"download", "2004-03-15 21:09: b.DcLst downloaded from Dee, 1000 (1000), 20.50 kB/s, 0:00:01"},
    });
    const auto values = user_stats_values(l.users.user_index(0).filelist(), kEnglish);
    // Each row holds uploads, then downloads: megabytes, transfers, file lists among them (b.DcLst
    // is one), mean speed and total time. The speed is (10.00 + 20.50) / 2 = 15.25.
    const std::array<StatisticsRow, 5> expected{{
        {"0.00", "3.00"},
        {"0", "2"},
        {"0", "1"},
        {"0.00", "15.25"},
        {"00:00:00", "01:02:06"},
    }};
    EXPECT_EQ(values, expected);
}

TEST(grid_texts, ManyFilesShowWithoutGrouping)
{
    clsUserlist users;
    for (int i = 0; i < 1234; ++i) {
        // The same line each time: repeated transfers are not merged, so 1234 of them add up to
        // 1,234.00 MB.
        parse_log_line("2004-03-15 21:07: f.bin uploaded to Ann, 1000000 (1000000), 1.00 kB/s, 0:00:01", "upload", users);
    }
    users.user_index(0).filelist().stats_machine();
    const auto values = user_stats_values(users.user_index(0).filelist(), kEnglish);
    EXPECT_EQ(values[0][0], "1,234.00");
    EXPECT_EQ(values[1][0], "1234");
}

TEST(grid_texts, TotalStatistics)
{
    const Loaded l({
        {"upload", "2004-03-15 21:07: a.bin uploaded to A, 1234567890 (1234567890), 10.00 kB/s, 0:00:10"},
        {"upload", "2004-03-15 21:07: MyList.bz2 uploaded to B, 0 (0), 20.00 kB/s, 0:00:10"},
        {"upload", "2004-03-15 21:07: c.bin uploaded to C, 0 (0), 0 B/s, 0:00:10"},
        {"download", "2004-03-15 21:07: d.bin downloaded from D, 617283945 (617283945), 7.00 kB/s, 25:00:00"},
    });
    const auto values = total_stats_values(l.users, kEnglish);
    // The ratio stands in the second column, uploads over downloads, and the last row counts the
    // users. C's transfer at 0 B/s still counts towards the mean speed, (10 + 20 + 0) / 3 = 10.00,
    // while D, with no upload, does not.
    const std::array<StatisticsRow, 7> expected{{
        {"1,234.57", "617.28"},
        {"3", "1"},
        {"", "2.00"},
        {"1", "0"},
        {"10.00", "7.00"}, // the mean over the users with a transfer in that direction
        {"00:00:30", "1d 1:0:0"},
        {"", "4"},
    }};
    EXPECT_EQ(values, expected);
}

TEST(grid_texts, TotalsOfNoUsersAndTinyTotals)
{
    const Loaded none({});
    const auto empty = total_stats_values(none.users, kEnglish);
    EXPECT_EQ(empty[2][1], "N/A");
    // With no users there is nothing to divide by, and the mean speed shows as zero rather than
    // N/A.
    EXPECT_EQ(empty[4], (StatisticsRow{"0.00", "0.00"}));
    EXPECT_EQ(empty[6], (StatisticsRow{"", "0"}));

    const Loaded tiny({
        {"upload", "2004-03-15 21:07: a.bin uploaded to A, 5000000 (5000000), 10.00 kB/s, 0:00:10"},
        {"download", "2004-03-15 21:07: d.bin downloaded from D, 4000 (4000), 7.00 kB/s, 0:00:01"},
    });
    // 4000 bytes show as 0.00 MB and the ratio follows the shown texts, so it is N/A although the
    // bytes themselves would give 1250.
    EXPECT_EQ(total_stats_values(tiny.users, kEnglish)[2][1], "N/A");
}

TEST(grid_texts, FileListRows)
{
    const Loaded l({
        {"upload",
         "2004-03-15 21:07: C:\\Share\\Music\\track01.mp3 uploaded to SomeUser, 4194304 (1048576), 12.50 kB/s, 0:01:22"},
        {"download", "2004-03-16 08:00: D:\\incoming\\ downloaded from SomeUser, 1234567 (1234567), 1.25 MiB/s, 25:01:01"},
        {"upload", "2004-03-17 09:30: MyList.bz2 uploaded to SomeUser, 0 (0), 0 B/s, 0:00:00"},
    });
    const clsFileList& list = l.users.user_index(0).filelist();
    const auto uploads = file_list_rows(list, Direction::upload, kEnglish);
    ASSERT_EQ(uploads.size(), 2u);
    // Each row has seven cells but there are only six headers: the last cell repeats the size in
    // megabytes.
    EXPECT_EQ(uploads[0], (QStringList{"track01.mp3", "1,048.576", "00:01:22", "12.5", "2004-03-15", "21:07", "1.049"}));
    EXPECT_EQ(uploads[1], (QStringList{"MyList.bz2", "0.000", "00:00:00", "0", "2004-03-17", "09:30", "0.000"}));
    const auto downloads = file_list_rows(list, Direction::download, kGerman);
    ASSERT_EQ(downloads.size(), 1u);
    // Speeds convert by 1024, unlike sizes: 1.25 MiB/s is 1280 kB/s. The logged path ends in a
    // backslash, hence the empty name.
    EXPECT_EQ(downloads[0], (QStringList{"", "1.234,567", "1d 1:1:1", "1280", "2004-03-16", "08:00", "1,235"}));
    EXPECT_EQ(file_list_headers(), (QStringList{"Filename", "Size", "Time Taken", "Speed kB/s", "Date", "Time"}));
}

TEST(grid_texts, RecordWithoutSizeShowsEmptySizeCells)
{
    clsFileProperties r;
    r.set_FileName("x");
    r.set_sizeComp(10);
    // A part size of -1 stands for no size. The complete size of 10 is set to show that it is not
    // used in its place.
    r.set_sizePart(-1);
    const QStringList row = file_list_row(r, kEnglish);
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[6], "");
}

} // namespace
} // namespace brimwold::grid_texts
