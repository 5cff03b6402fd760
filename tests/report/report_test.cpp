#include "report/report.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <sstream>

namespace brimwold {
namespace {

using testing::crlf_lines;
using testing::TempFolder;

const std::string kUploads = crlf_lines({
    "2004-02-11 08:02: Video\\Holiday Clip.mpg uploaded to RiverStone, 10485760 (10485760), 48.77 kB/s, 0:03:30",
    "2004-02-11 09:41: MyList.bz2 uploaded to NightOwl, 98304 (98304), 512 B/s, 0:03:12",
    "this line is not a transfer",
});
const std::string kDownloads = crlf_lines({
    "2004-02-11 09:40: C:\\DC++\\Big Archive.zip downloaded from NightOwl, 629145600 (209715200), 112.40 kB/s, 0:30:22",
    "2004-02-13 23:10: C:\\DC++\\Big Archive.zip downloaded from NightOwl, 629145600 (419430400), 1.25 MiB/s, 26:48:29",
});

struct Result {
    int code;
    std::string out, err;
};

// Runs the report in a fixed locale.
Result report(const QLocale& locale, std::vector<std::string> args)
{
    const QLocale before;
    QLocale::setDefault(locale);
    std::ostringstream out, err;
    const int code = run_report(args, out, err);
    QLocale::setDefault(before);
    return {code, out.str(), err.str()};
}

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

TEST(report, AllUsersAndTotals)
{
    const TempFolder folder;
    folder.write("Uploads.log", kUploads);
    folder.write("Downloads.log", kDownloads);
    const Result english = report(kEnglish, {folder.path().string()});
    EXPECT_EQ(english.code, 0);
    EXPECT_EQ(english.out,
              "Users\tUploaded Mb\tDownloaded Mb\n"
              "RiverStone\t10.49\t0.00\n"
              "NightOwl\t0.10\t629.15\n"
              "\n"
              "\tUploaded\tDownloaded\n"
              "Total\t10.58\t629.15\n"
              "Files\t2\t2\n"
              "Ratio\t\t0.02\n"
              "MyList\t1\t0\n"
              "Average kB/s\t24.64\t696.20\n"
              "Time Elapsed\t00:06:42\t1d 3:18:51\n"
              "No. Users\t\t2\n");
    EXPECT_EQ(english.err, "4 transfers read from Uploads.log and Downloads.log; 1 line not understood\n");

    const Result german = report(kGerman, {folder.path().string()});
    EXPECT_EQ(german.code, 0);
    EXPECT_NE(german.out.find("NightOwl\t0,10\t629,15\n"), std::string::npos) << german.out;
    EXPECT_NE(german.out.find("Average kB/s\t24,64\t696,20\n"), std::string::npos) << german.out;
}

TEST(report, OneUsersStatisticsAndFiles)
{
    const TempFolder folder;
    folder.write("Uploads.log", kUploads);
    folder.write("Downloads.log", kDownloads);
    const Result r = report(kGerman, {folder.path().string(), "--user", "NightOwl"});
    EXPECT_EQ(r.code, 0);
    const std::string tail = r.out.substr(r.out.find("\n\nNightOwl\t"));
    EXPECT_EQ(tail,
              "\n\nNightOwl\tUploaded\tDownloaded\n"
              "Total MB\t0,10\t629,15\n"
              "Files\t1\t2\n"
              "MyList\t1\t0\n"
              "Average kB/s\t0,50\t696,20\n"
              "Time Elapsed\t00:03:12\t1d 3:18:51\n"
              "\n"
              "Uploads\n"
              "Filename\tSize\tTime Taken\tSpeed kB/s\tDate\tTime\n"
              "MyList.bz2\t98,304\t00:03:12\t0,5\t2004-02-11\t09:41\n"
              "\n"
              "Downloads\n"
              "Filename\tSize\tTime Taken\tSpeed kB/s\tDate\tTime\n"
              "Big Archive.zip\t209.715,200\t00:30:22\t112,4\t2004-02-11\t09:40\n"
              "Big Archive.zip\t419.430,400\t1d 2:48:29\t1280\t2004-02-13\t23:10\n");
}

TEST(report, ExitCodesAndMessages)
{
    const TempFolder empty;
    const TempFolder uploads_only;
    uploads_only.write("uploads.log", kUploads);
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err_contains;
        bool prints_statistics;
    };
    const std::vector<Case> cases = {
        {{empty.path().string()}, 2, "Impetuous Fool! You have selected\na directory containing no logs!\n", false},
        {{uploads_only.path().string()}, 0, "Downloads.log not found", true},
        {{uploads_only.path().string(), "--user", "nightowl"}, 2, "no user named nightowl\n", false},
        {{}, 2, "usage: brimwold-report FOLDER [--user NICK]", false},
        {{uploads_only.path().string(), "--user"}, 2, "usage:", false},
        {{uploads_only.path().string(), "--colour"}, 2, "usage:", false},
        {{(empty.path() / "nowhere").string()}, 2, "nowhere is not a folder\n", false},
        {{(uploads_only.path() / "uploads.log").string()}, 2, "uploads.log is not a folder\n", false},
    };
    for (const Case& c : cases) {
        const Result r = report(kEnglish, c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        EXPECT_NE(r.err.find(c.err_contains), std::string::npos) << r.err;
        EXPECT_EQ(r.out.starts_with("Users\t"), c.prints_statistics) << r.out;
    }
}

TEST(report, UnreadableLogExitsOne)
{
    const TempFolder folder;
    if (!testing::make_unreadable_file(folder.path() / "Uploads.log")) GTEST_SKIP() << "no unreadable file here";
    const Result r = report(kEnglish, {folder.path().string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("Uploads.log could not be read"), std::string::npos) << r.err;
}

} // namespace
} // namespace brimwold
