#include "report/report.h"
#include "report/report_arguments.h"

#include "support/report_run.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <sstream>

namespace brimwold {
namespace {

using testing::crlf_lines;
using testing::kEnglish;
using testing::kGerman;
using testing::TempFolder;

using Result = testing::ReportResult;

Result report(const QLocale& locale, const std::vector<std::string>& args) { return testing::run_report_in(locale, args); }

// Transfers on both sides of midnight between two ISO weeks (Sunday
// 2004-02-01, Monday 2004-02-02), none in March, one in April.
class ReportOptions : public ::testing::Test {
protected:
    // Ann uploads 1.0 and 1.5 million bytes, Red 2.0 million, and Cy sends 1,234,567. The
    // bracketed number is the one that counts, so c.mp3 adds 1.5 million and not 3. Red's nickname
    // holds a comma and quotes, which tests both the reading of the log and the quoting of the
    // output.
    ReportOptions()
    {
        folder.write("Uploads.log",
                     crlf_lines({
                         "2004-02-01 23:59: C:\\a.mp3 uploaded to Ann, 1000000 (1000000), 10.00 kB/s, 0:01:40",
                         "2004-02-02 00:00: C:\\b.mp3 uploaded to Red, \"Fox\", 2000000 (2000000), 20.00 kB/s, 0:01:40",
                         "2004-04-15 10:00: C:\\c.mp3 uploaded to Ann, 3000000 (1500000), 1.00 MiB/s, 0:00:02",
                     }));
        folder.write("Downloads.log",
                     crlf_lines({"2004-02-02 12:00: C:\\x.zip downloaded from Cy, 1234567 (1234567), 5.00 kB/s, 0:04:07"}));
    }
    std::vector<std::string> args(std::vector<std::string> options) const
    {
        options.insert(options.begin(), folder.path().string());
        return options;
    }
    TempFolder folder;
};

TEST_F(ReportOptions, APeriodLimitsEveryFigure)
{
    // Both of Ann's uploads fall outside: one ends a minute before the first day, the other is in
    // April.
    const Result r = report(kEnglish, args({"--since", "2004-02-02", "--until", "2004-03-31", "--by", "week"}));
    EXPECT_EQ(r.code, 0) << r.err;
    // The ratio fits the rounded figures, 2.00 / 1.23 = 1.626, shown as 1.63; the raw bytes would
    // give 1.62. Only one week is listed although the period runs to the end of March, because the
    // rows span the transfers found and not the dates asked for.
    EXPECT_EQ(r.out,
              "Users\tUploaded Mb\tDownloaded Mb\n"
              "Red, \"Fox\"\t2.00\t0.00\n"
              "Cy\t0.00\t1.23\n"
              "\n"
              "\tUploaded\tDownloaded\n"
              "Total\t2.00\t1.23\n"
              "Files\t1\t1\n"
              "Ratio\t\t1.63\n"
              "MyList\t0\t0\n"
              "Average kB/s\t20.00\t5.00\n"
              "Time Elapsed\t00:01:40\t00:04:07\n"
              "No. Users\t\t2\n"
              "\n"
              "Period\tUploaded Mb\tDownloaded Mb\tUploads\tDownloads\n"
              "2004-W06\t2.00\t1.23\t1\t1\n");

    // 23:59 of the last day is in, 00:00 of the next day out.
    const Result until = report(kEnglish, args({"--until", "2004-02-01"}));
    // Cut at the first blank line, which ends the user table, so that any extra user would make
    // the comparison fail.
    EXPECT_EQ(until.out.substr(0, until.out.find("\n\n")), "Users\tUploaded Mb\tDownloaded Mb\nAnn\t1.00\t0.00");

    // A user with no transfer in the period is as unknown as a wrong name.
    const Result gone = report(kEnglish, args({"--since", "2004-02-02", "--until", "2004-03-31", "--user", "Ann"}));
    EXPECT_EQ(gone.code, 2);
    EXPECT_EQ(gone.out, "");
    EXPECT_NE(gone.err.find("no user named Ann\n"), std::string::npos) << gone.err;
}

TEST_F(ReportOptions, PeriodsRunFromFirstToLastWithEmptyOnesIn)
{
    const Result r = report(kGerman, args({"--by", "month", "--user", "Ann"}));
    EXPECT_EQ(r.code, 0) << r.err;
    // March has no transfers but keeps its row of zeros. German changes only the decimal sign, not
    // the headings or the period names. The text runs on into Ann's heading, which pins the table
    // between the totals and the user's section, and its figures cover all users although --user
    // is given.
    const std::string periods = "\n\nPeriod\tUploaded Mb\tDownloaded Mb\tUploads\tDownloads\n"
                                "2004-02\t3,00\t1,23\t2\t1\n"
                                "2004-03\t0,00\t0,00\t0\t0\n"
                                "2004-04\t1,50\t0,00\t1\t0\n"
                                "\nAnn\tUploaded\tDownloaded\n";
    EXPECT_NE(r.out.find("No. Users\t\t3" + periods), std::string::npos) << r.out;

    struct Case {
        const char* step;
        const char* first_row;
        std::size_t rows;
    };
    // From 1 February to 15 April 2004, a leap year, there are 29 + 31 + 15 = 75 days. The weeks
    // run from W05 to W16, which is 12, and the single year adds up all three uploads to 4.50.
    for (const Case& c : {Case{"day", "2004-02-01\t1.00\t0.00\t1\t0", 75}, Case{"week", "2004-W05\t1.00\t0.00\t1\t0", 12},
                          Case{"year", "2004\t4.50\t1.23\t3\t1", 1}}) {
        const Result by = report(kEnglish, args({"--by", c.step}));
        const std::string table = by.out.substr(by.out.find("Period\t"));
        EXPECT_EQ(table.substr(table.find('\n') + 1, std::string(c.first_row).size()), c.first_row) << c.step;
        // The period table ends the output when no user is asked for, so the newlines counted are
        // its rows and one heading.
        EXPECT_EQ(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')), c.rows + 1) << c.step;
    }
}

TEST_F(ReportOptions, CsvQuotesAndWritesPlainNumbers)
{
    const Result r = report(kGerman, args({"--format", "csv", "--user", "Ann"}));
    EXPECT_EQ(r.code, 0) << r.err;
    // German is set, yet numbers keep the decimal point, since a decimal comma would clash with
    // the separator. The nickname is put in quotes with its own quotes doubled, and lines end in
    // CR LF.
    EXPECT_TRUE(r.out.starts_with("Users,Uploaded Mb,Downloaded Mb\r\n"
                                  "Ann,2.50,0.00\r\n"
                                  "\"Red, \"\"Fox\"\"\",2.00,0.00\r\n"
                                  "Cy,0.00,1.23\r\n"
                                  "\r\n"
                                  ",Uploaded,Downloaded\r\n"
                                  "Total,4.50,1.23\r\n"))
        << r.out;
    // The size is in thousands of bytes with three decimals, so 1,500,000 becomes 1500.000. A
    // logged speed of 1.00 MiB/s is turned into 1024 kB/s. File names are shown without their
    // folder.
    EXPECT_NE(r.out.find("\r\nUploads\r\nFilename,Size,Time Taken,Speed kB/s,Date,Time\r\n"
                         "a.mp3,1000.000,00:01:40,10,2004-02-01,23:59\r\n"
                         "c.mp3,1500.000,00:00:02,1024,2004-04-15,10:00\r\n"),
              std::string::npos)
        << r.out;
    // The default is today's TSV, byte for byte.
    EXPECT_EQ(report(kGerman, args({"--format", "tsv"})).out, report(kGerman, args({})).out);
}

TEST_F(ReportOptions, JsonHoldsEveryFigure)
{
    const Result r = report(kGerman, args({"--format", "json", "--by", "month", "--user", "Red, \"Fox\""}));
    EXPECT_EQ(r.code, 0) << r.err;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error);
    // Checked before the rest: a failed parse leaves an empty document, and the lookups below
    // would then quietly read default values.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
    const QJsonObject root = document.object();
    const QJsonArray users = root[QStringLiteral("users")].toArray();
    // Users stand in order of first appearance with the uploads first: Ann, Red, then Cy.
    ASSERT_EQ(users.size(), 3);
    EXPECT_EQ(users[1][QStringLiteral("nick")].toString(), QStringLiteral("Red, \"Fox\""));
    EXPECT_EQ(users[0][QStringLiteral("uploaded_bytes")].toInteger(), 2500000);
    // JSON gives exact bytes where the tables show 1.23.
    EXPECT_EQ(users[2][QStringLiteral("downloaded_bytes")].toInteger(), 1234567);
    const QJsonObject totals = root[QStringLiteral("totals")].toObject();
    EXPECT_EQ(totals[QStringLiteral("users")].toInteger(), 3);
    EXPECT_EQ(totals[QStringLiteral("uploaded")][QStringLiteral("files")].toInteger(), 3);
    // The three uploads took 100 + 100 + 2 seconds.
    EXPECT_EQ(totals[QStringLiteral("uploaded")][QStringLiteral("seconds")].toInteger(), 202);
    EXPECT_EQ(totals[QStringLiteral("downloaded")][QStringLiteral("average_speed_kbps")].toDouble(), 5.0);
    const QJsonArray periods = root[QStringLiteral("periods")].toArray();
    ASSERT_EQ(periods.size(), 3);
    // The empty month is present here too, just as in the text table.
    EXPECT_EQ(periods[1][QStringLiteral("period")].toString(), QStringLiteral("2004-03"));
    EXPECT_EQ(periods[2][QStringLiteral("uploaded_bytes")].toInteger(), 1500000);
    const QJsonObject user = root[QStringLiteral("user")].toObject();
    EXPECT_EQ(user[QStringLiteral("nick")].toString(), QStringLiteral("Red, \"Fox\""));
    const QJsonArray uploads = user[QStringLiteral("uploads")].toArray();
    ASSERT_EQ(uploads.size(), 1);
    // Unlike the CSV rows, JSON keeps the full path.
    EXPECT_EQ(uploads[0][QStringLiteral("file")].toString(), QStringLiteral("C:\\b.mp3"));
    EXPECT_EQ(uploads[0][QStringLiteral("bytes")].toInteger(), 2000000);
    EXPECT_EQ(uploads[0][QStringLiteral("speed_kbps")].toDouble(), 20.0);
    EXPECT_EQ(uploads[0][QStringLiteral("date")].toString(), QStringLiteral("2004-02-02"));
    EXPECT_TRUE(user[QStringLiteral("downloads")].toArray().isEmpty());
}

// --locale wins over the regional settings (which Windows reads from its
// Region settings, not from LC_ALL).
TEST_F(ReportOptions, LocaleByName)
{
    const Result german = report(kEnglish, args({"--locale", "de_DE", "--by", "year"}));
    EXPECT_EQ(german.code, 0);
    EXPECT_NE(german.out.find("Ann\t2,50\t0,00\n"), std::string::npos) << german.out;
    EXPECT_NE(german.out.find("2004\t4,50\t1,23\t3\t1\n"), std::string::npos) << german.out;
    // The whole output is compared, so every number has to follow the named locale and none may
    // still come from the German setting.
    EXPECT_EQ(report(kGerman, args({"--locale", "en_US"})).out, report(kEnglish, args({})).out);
    EXPECT_TRUE(report(kGerman, args({"--locale", "C"})).out.starts_with("Users\tUploaded Mb\tDownloaded Mb\nAnn\t2.50\t0.00\n"));
}

TEST_F(ReportOptions, WrongOptionsExitTwoWithAMessage)
{
    struct Case {
        std::vector<std::string> options;
        std::string message;
    };
    // Each after the folder; the folder itself is args()'s first.
    for (const Case& c : {
             Case{{"--since", "2004-02-30"}, "--since needs a date as YYYY-MM-DD, not 2004-02-30"},
             Case{{"--until=yesterday"}, "--until needs a date as YYYY-MM-DD, not yesterday"},
             Case{{"--since"}, "--since needs a date as YYYY-MM-DD"},
             Case{{"--since="}, "--since needs a date as YYYY-MM-DD"},
             Case{{"--since", "--until", "2004-01-01"}, "--since needs a date as YYYY-MM-DD"},
             Case{{"--since", "2004-01-01", "--since=2004-01-02"}, "--since given twice"},
             Case{{"--since", "2004-03-01", "--until", "2004-02-01"}, "--since 2004-03-01 is after --until 2004-02-01"},
             Case{{"--by", "hour"}, "--by needs day, week, month or year, not hour"},
             Case{{"--format", "xml"}, "--format needs tsv, csv or json, not xml"},
             Case{{"--locale", "xx_NOWHERE"}, "--locale needs a locale such as de_DE, not xx_NOWHERE"},
             Case{{"--codepage", "437"}, "--codepage needs 1250, 1251, 1252, 1253 or 1254, not 437"},
             Case{{"--codepage"}, "--codepage needs 1250, 1251, 1252, 1253 or 1254"},
             Case{{"--user"}, "--user needs a nickname"},
             Case{{"--user", "Ann", "--user", "Bob"}, "--user given twice"},
             Case{{"--output="}, "--output needs a file name"},
             Case{{"--colour"}, "unknown option --colour"},
             Case{{"-q"}, "unknown option -q"},
             Case{{"second-folder"}, "unexpected argument second-folder (one folder only)"},
             Case{{"--", "--user"}, "unexpected argument --user (one folder only)"},
         }) {
        const Result r = report(kEnglish, args(c.options));
        EXPECT_EQ(r.code, 2) << c.options[0];
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("brimwold-report: " + c.message + "\nusage: ")) << r.err;
    }
    const Result none = report(kEnglish, {});
    EXPECT_EQ(none.code, 2);
    EXPECT_TRUE(none.err.starts_with("brimwold-report: no FOLDER given: which log folder should be read?\nusage: ")) << none.err;

    // Values after "=", -h, and a folder after "--" even when it looks like an option.
    EXPECT_EQ(report(kEnglish, args({"--since=2004-02-02", "--by=week"})).out,
              report(kEnglish, args({"--since", "2004-02-02", "--by", "week"})).out);
    EXPECT_EQ(report(kEnglish, {"-h"}).out, report(kEnglish, {"--help"}).out);
    const Result help = report(kEnglish, {"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--user", "--since", "--until", "--by", "--format", "--locale", "--skipped", "--codepage", "--version"}) {
        EXPECT_NE(help.out.find(std::string("  ") + option), std::string::npos) << option;
    }
    const Result version = report(kEnglish, {"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.starts_with("brimwold-report ")) << version.out;
}

} // namespace
} // namespace brimwold

TEST(report_arguments, AFolderAfterTwoDashesMayLookLikeAnOption)
{
    const brimwold::ParsedArguments dashed = brimwold::parse_report_arguments({"--user", "-x", "--", "-folder"});
    ASSERT_TRUE(dashed.arguments) << dashed.problem;
    EXPECT_EQ(dashed.arguments->folder, "-folder");
    EXPECT_EQ(dashed.arguments->user, "-x"); // a nickname may begin with "-" too
    // A folder that begins with "/" is a folder on every system, never a Windows-style option.
    const brimwold::ParsedArguments slashed = brimwold::parse_report_arguments({"/work/logs", "--by", "day"});
    ASSERT_TRUE(slashed.arguments) << slashed.problem;
    EXPECT_EQ(slashed.arguments->folder, "/work/logs");
    const brimwold::ParsedArguments undashed = brimwold::parse_report_arguments({"-folder"});
    EXPECT_FALSE(undashed.arguments);
    EXPECT_EQ(undashed.problem, "unknown option -folder");
}
