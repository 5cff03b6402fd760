#include "grid_texts/import_summary_text.h"

#include <gtest/gtest.h>

#include <QDir>

namespace brimwold::grid_texts {
namespace {

// A log that was read, with itself as the only entry in files. The text shows file names without
// their folder, so the /logs part never appears in the expected strings.
LogReadCount log(const char* name, std::int64_t records, std::int64_t skipped,
                 std::vector<std::filesystem::path> passed_over = {}, bool changed = false)
{
    LogReadCount count;
    count.path = std::filesystem::path("/logs") / name;
    count.read = true;
    count.records = records;
    count.not_understood = skipped;
    count.passed_over = std::move(passed_over);
    // The changed list holds the log's own path, and the warning about incomplete figures takes
    // its name from there.
    if (changed) count.changed.push_back(count.path);
    count.files = {count.path};
    return count;
}

// One count that stands for several log files, with one record for each name, so three names give
// "3 transfers". The list must not be empty, because the first name also serves as the path.
LogReadCount several(const std::vector<std::string>& names)
{
    LogReadCount count = log(names.front().c_str(), static_cast<std::int64_t>(names.size()), 0);
    // log() has already entered the first name; without clearing, it would be listed and counted
    // twice.
    count.files.clear();
    for (const std::string& name : names) count.files.push_back(std::filesystem::path("/logs") / name);
    return count;
}

// Leaves read at its default and fills only finished_downloads, so the summary explains why the
// file is not read without naming it among the logs that were.
LogReadCount finished_only()
{
    LogReadCount count;
    count.finished_downloads = {"/logs/Finished_downloads.log"};
    return count;
}

TEST(import_summary_text, NamesTheLogsAndCounts)
{
    // Only the grouping of digits follows the locale: 1000 + 234 gives "1,234" here and "1.234" in
    // German, while the words stay English.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        ImportSummary summary;
        // A reference, so each case must name one of the locals above; a temporary locale would be
        // gone before the loop uses it.
        const QLocale& locale;
        const char* text;
    };
    // An empty LogReadCount stands for a log that was not read and drops out of the sentence; with
    // two of them the text says "no log". The counts 0 and 3 take the plural, 1 the singular. Two
    // names are joined with "and", three shrink to the first and the last, and a tab inside a name
    // is written as \t.
    const std::vector<Case> cases = {
        {{log("Uploads.log", 1000, 3), log("Downloads.log", 234, 0)}, english,
         "1,234 transfers read from Uploads.log and Downloads.log; 3 lines not understood"},
        {{log("Uploads.log", 1000, 3), log("Downloads.log", 234, 0)}, german,
         "1.234 transfers read from Uploads.log and Downloads.log; 3 lines not understood"},
        {{{}, log("downloads.log", 1, 1)}, english, "1 transfer read from downloads.log; 1 line not understood"},
        {{log("Uploads.log", 0, 0), {}}, english, "0 transfers read from Uploads.log; 0 lines not understood"},
        {{}, english, "0 transfers read from no log; 0 lines not understood"},
        {{log("Uploads.log", 2, 0, {"/logs/UPLOADS.LOG", "/logs/uploads.LOG"}), log("Downloads.log", 1, 0, {}, true)},
         english,
         "3 transfers read from Uploads.log and Downloads.log; 0 lines not understood; "
         "read Uploads.log, not UPLOADS.LOG, uploads.LOG; "
         "Downloads.log changed while it was read; the figures may be incomplete"},
        {{log("Up\tloads.log", 1, 0), {}}, english, "1 transfer read from Up\\tloads.log; 0 lines not understood"},
        {{several({"Uploads-2023-01.log", "Uploads-2023-02.log", "Uploads-2023-03.log"}), finished_only()}, english,
         "3 transfers read from 3 upload logs; 0 lines not understood; "
         "read 3 upload logs: Uploads-2023-01.log ... Uploads-2023-03.log; "
         "Finished_downloads.log is not read: it repeats the downloads as whole files"},
        {{several({"Uploads-2023-01.log", "Uploads-2023-02.log"}), log("Downloads.log", 1, 0)}, english,
         "3 transfers read from 2 upload logs and Downloads.log; 0 lines not understood; "
         "read 2 upload logs: Uploads-2023-01.log and Uploads-2023-02.log"},
    };
    for (const Case& c : cases) EXPECT_EQ(import_summary_text(c.summary, c.locale).toStdString(), c.text);

    ImportSummary finished{{}, log("Downloads.log", 1, 0)};
    // The same two forms as for upload logs: two names are written out, three become a count with
    // the first and last name.
    for (const auto& names : {std::vector<std::string>{"Finished_downloads-2024-05.log", "Finished_downloads-2024-06.log"},
                              std::vector<std::string>{"F-1.log", "F-2.log", "F-3.log"}}) {
        // The summary is reused for both lists, so the names of the round before have to go first.
        finished.downloads.finished_downloads.clear();
        for (const std::string& name : names) finished.downloads.finished_downloads.push_back("/logs/" + name);
        EXPECT_EQ(import_summary_text(finished, english).toStdString(),
                  names.size() == 2 ? "1 transfer read from Downloads.log; 0 lines not understood; "
                                      "Finished_downloads-2024-05.log and Finished_downloads-2024-06.log are not read: "
                                      "they repeat the downloads as whole files"
                                    : "1 transfer read from Downloads.log; 0 lines not understood; 3 finished-download "
                                      "logs, F-1.log ... F-3.log, are not read: they repeat the downloads as whole files");
    }
}

// records counts all transfers of the log and in_format those read with the custom format. Zero
// for the latter gives the "no line matched" wording.
LogReadCount in_custom_format(const char* name, std::int64_t records, std::int64_t in_format)
{
    LogReadCount count = log(name, records, 0);
    count.custom_format_used = true;
    count.custom_format_records = in_format;
    return count;
}

// Which settings file's formats were used, whether they read any line, and
// which files were passed over and why; on Linux the home folder shows as
// "~", on Windows the whole path with single separators.
TEST(import_summary_text, NamesTheSettingsFileUsedAndThosePassedOver)
{
#ifdef _WIN32
    const std::string home_shown = QDir::toNativeSeparators(QDir::homePath()).toStdString() + "\\";
    const std::string tmp_shown = "\\tmp\\";
    const std::string sep = "\\";
#else
    const std::string home_shown = "~/";
    const std::string tmp_shown = "/tmp/";
    const std::string sep = "/";
#endif
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const std::filesystem::path home(QDir::homePath().toStdU16String());
    ImportSummary summary{in_custom_format("Uploads.log", 5, 4), in_custom_format("Downloads.log", 2, 0)};
    summary.formats_file = home / ".dc++" / "DCPlusPlus.xml";
    summary.settings_passed_over = {{"/tmp/DCPlusPlus.xml", "owned by another user"},
                                    {home / ".airdcpp" / "DCPlusPlus.xml", "larger than 16 MiB"}};
    EXPECT_EQ(import_summary_text(summary, english).toStdString(),
              "7 transfers read from Uploads.log and Downloads.log; 0 lines not understood; "
              "lines read in the custom upload format of " + home_shown + ".dc++" + sep + "DCPlusPlus.xml; "
              "no line matched the custom download format of " + home_shown + ".dc++" + sep + "DCPlusPlus.xml; "
              + tmp_shown + "DCPlusPlus.xml passed over: owned by another user; "
              + home_shown + ".airdcpp" + sep + "DCPlusPlus.xml passed over: larger than 16 MiB");

    ImportSummary unreadable{log("Uploads.log", 1, 0), {}};
    unreadable.uploads.custom_format_problem = "it is longer than 64 KiB";
    EXPECT_EQ(import_summary_text(unreadable, english).toStdString(),
              "1 transfer read from Uploads.log; 0 lines not understood; the custom upload format cannot be read (it is "
              "longer than 64 KiB); its lines are read with the built-in layouts");
}

// A skipped line shows the custom format's reason when it has one, and every
// character that shows as nothing escaped.
TEST(shown_reason, TheCustomFormatsReasonAndInvisibleCharacters)
{
    // The bytes are U+FEFF after the a and U+200D after the b. The literal is split because b is a
    // hex digit and would otherwise be read as part of the escape before it.
    SkippedLine line{0, 3, "a\xEF\xBB\xBF" "b\xE2\x80\x8D", false, SkipReason::no_date, {}};
    EXPECT_EQ(shown_reason(line).toStdString(), "no date and time at the start");
    EXPECT_EQ(shown_line(line).toStdString(), "a\\uFEFFb\\u200D");
    // A detail takes the place of the general text for no_date, though the reason itself is
    // unchanged.
    line.detail = "does not match the custom upload format at %[speed]";
    EXPECT_EQ(shown_reason(line).toStdString(), line.detail);
}

} // namespace
} // namespace brimwold::grid_texts
