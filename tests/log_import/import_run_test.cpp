#include "log_import/import_run.h"

#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <string>
#include <vector>

namespace brimwold {
namespace {

using testing::crlf_lines;
using testing::ScriptedPrompts;
using testing::TempFolder;

const std::string kUploads = crlf_lines({
    "2004-02-11 08:02: Video\\Clip.mpg uploaded to RiverStone, 10485760 (10485760), 48.77 kB/s, 0:03:30",
    "2004-02-11 09:41: MyList.bz2 uploaded to NightOwl, 98304 (98304), 512 B/s, 0:03:12",
});
const std::string kDownloads = crlf_lines({
    "2004-02-11 09:40: C:\\DC++\\Big Archive.zip downloaded from NightOwl, 629145600 (209715200), 112.40 kB/s, 0:30:22",
});

struct ImportRun {
    bool result;
    clsUserlist users;
    ImportSummary summary;
    ScriptedPrompts prompts;
};

void run(ImportRun& r, const TempFolder& folder) { r.result = import_logs(folder.path(), r.users, r.prompts, r.summary); }

TEST(import_logs, BothLogsNoBox)
{
    const TempFolder folder;
    folder.write("Uploads.log", kUploads);
    folder.write("Downloads.log", kDownloads);
    ImportRun r;
    run(r, folder);
    EXPECT_TRUE(r.result);
    EXPECT_TRUE(r.prompts.shown.empty());
    ASSERT_EQ(r.users.numUsers(), 2);
    // NightOwl is in both logs: one user, uploads before downloads.
    const clsFileList& owl = r.users.user_info("NightOwl")->filelist();
    ASSERT_EQ(owl.filecount(), 2);
    EXPECT_EQ(owl.retrieve_file(0).ulordl(), "upload");
    EXPECT_EQ(owl.retrieve_file(1).ulordl(), "download");
    EXPECT_EQ(r.summary.uploads.records, 2);
    EXPECT_EQ(r.summary.downloads.records, 1);
    EXPECT_EQ(r.summary.uploads.path.filename(), "Uploads.log");
}

TEST(import_logs, MissingLogs)
{
    using B = ImportBox;
    struct Case {
        const char* name;
        bool uploads, downloads;
        std::deque<bool> answers;
        std::vector<ImportBox> boxes;
        bool result;
        std::int64_t upload_records, download_records;
    };
    const std::vector<Case> cases = {
        {"neither, Yes", false, false, {true}, {B::uploads_missing, B::no_logs}, false, 0, 0},
        {"neither, No", false, false, {false}, {B::uploads_missing}, false, 0, 0},
        {"uploads only, Yes", true, false, {true}, {B::downloads_missing}, true, 2, 0},
        {"uploads only, No", true, false, {false}, {B::downloads_missing}, false, 2, 0},
        {"downloads only, Yes", false, true, {true}, {B::uploads_missing}, true, 0, 1},
        {"downloads only, No", false, true, {false}, {B::uploads_missing}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        if (c.uploads) folder.write("Uploads.log", kUploads);
        if (c.downloads) folder.write("Downloads.log", kDownloads);
        ImportRun r{false, {}, {}, ScriptedPrompts(c.answers)};
        run(r, folder);
        EXPECT_EQ(r.result, c.result) << c.name;
        EXPECT_EQ(r.prompts.boxes(), c.boxes) << c.name;
        EXPECT_EQ(r.summary.uploads.records, c.upload_records) << c.name;
        EXPECT_EQ(r.summary.downloads.records, c.download_records) << c.name;
    }
}

TEST(import_logs, BoxTexts)
{
    struct Case {
        ImportMessage message;
        const char* title;
        const char* text;
    };
    for (const Case& c : {
             Case{uploads_missing_message(), "Uploads.log Not Found",
                  "Only Downloads.log will be processed\n\nContinue? What say you?"},
             Case{downloads_missing_message(), "Downloads.log Not Found",
                  "Only Uploads.log will be processed.\n\nA decision is required!"},
             Case{no_logs_message(), "DC++ Logs Not Present",
                  "Impetuous Fool! You have selected\na directory containing no logs!"},
         }) {
        EXPECT_EQ(c.message.title, c.title);
        EXPECT_EQ(c.message.text, c.text);
    }
}

TEST(import_logs, EmptyLogCountsAsPresent)
{
    const TempFolder folder;
    folder.write("uploads.log", "");
    folder.write("downloads.log", kDownloads);
    ImportRun r;
    run(r, folder);
    EXPECT_TRUE(r.result);
    EXPECT_TRUE(r.prompts.shown.empty());
    EXPECT_TRUE(r.summary.uploads.read);
    EXPECT_EQ(r.summary.uploads.records, 0);
    EXPECT_EQ(r.users.numUsers(), 1);
}

TEST(import_logs, CountsRecordsAndLinesNotUnderstood)
{
    const TempFolder folder;
    folder.write("Uploads.log", kUploads + "\r\n   \r\nnot a transfer line\r\n"
                                    + "2004-02-11 08:02: x uploaded to y, 1 (1), 1.00 furlongs/s, 0:00:01\r\n");
    folder.write("Downloads.log", kDownloads + "garbage");
    ImportRun r;
    run(r, folder);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.summary.uploads.records, 2);
    EXPECT_EQ(r.summary.uploads.not_understood, 2); // blank lines are not counted
    EXPECT_EQ(r.summary.downloads.records, 1);
    EXPECT_EQ(r.summary.downloads.not_understood, 1);
}

TEST(import_logs, FifoCountsAsMissingAndNeverHangs)
{
#ifdef _WIN32
    GTEST_SKIP() << "no FIFOs here";
#else
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder.path() / "Uploads.log").c_str(), 0600), 0);
    folder.write("Downloads.log", kDownloads);
    ImportRun r{false, {}, {}, ScriptedPrompts({true})};
    run(r, folder);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.prompts.boxes(), std::vector<ImportBox>{ImportBox::uploads_missing});
#endif
}

// A log that is there but cannot be read stops the run with an error box.
TEST(import_logs, UnreadableLogStopsTheRun)
{
    const TempFolder folder;
    if (!testing::make_unreadable_file(folder.path() / "Downloads.log")) GTEST_SKIP() << "no unreadable file here";
    folder.write("Uploads.log", kUploads);
    ImportRun r;
    run(r, folder);
    EXPECT_FALSE(r.result);
    ASSERT_EQ(r.prompts.boxes(), std::vector<ImportBox>{ImportBox::cannot_read});
    const ImportMessage& box = r.prompts.shown.front();
    EXPECT_EQ(box.title, "Cannot Read Log");
    EXPECT_NE(box.text.find(path_text(folder.path() / "Downloads.log")), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(std::make_error_code(std::errc::io_error).message()), std::string::npos) << box.text;
    EXPECT_FALSE(r.summary.downloads.read);
}

} // namespace
} // namespace brimwold
