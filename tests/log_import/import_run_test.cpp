#include "log_import/import_run.h"

#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include <optional>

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

// NightOwl is in this log and in the download log, so a run over both has to merge three records
// into two users.
const std::string kUploads = crlf_lines({
    "2004-02-11 08:02: Video\\Clip.mpg uploaded to RiverStone, 10485760 (10485760), 48.77 kB/s, 0:03:30",
    "2004-02-11 09:41: MyList.bz2 uploaded to NightOwl, 98304 (98304), 512 B/s, 0:03:12",
});
const std::string kDownloads = crlf_lines({
    "2004-02-11 09:40: C:\\DC++\\Big Archive.zip downloaded from NightOwl, 629145600 (209715200), 112.40 kB/s, 0:30:22",
});

// Gathers what one import takes and gives. A test makes a new one for each run, since users and
// records from an earlier run would spoil the counts. The default constructor scripts no answers,
// for runs that should ask nothing.
struct ImportRun {
    ImportRun() = default;
    explicit ImportRun(ScriptedPrompts answers) : prompts(std::move(answers)) {}
    bool result = false;
    clsUserlist users;
    ImportSummary summary;
    ScriptedPrompts prompts;
};

// Folds the outcome into a bool: anything other than LoadOutcome::read, whether a refusal or a
// fault, becomes false. Tests that care which it was look at the boxes.
void run(ImportRun& r, const TempFolder& folder) { r.result = import_logs(folder.path(), r.users, r.prompts, r.summary) == LoadOutcome::read; }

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
    // An assertion that stops the test, because the next two lines take files 0 and 1.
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
    // Boxes come in the order the logs are tried. With neither log a Yes leads on to the no_logs
    // box, while a No ends the run after the first. "uploads only, No" fails but still counts 2
    // records, because the uploads are read before the question about the downloads; "downloads
    // only, No" stops before reading anything.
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
        ImportRun r(ScriptedPrompts(c.answers));
        run(r, folder);
        EXPECT_EQ(r.result, c.result) << c.name;
        // Compares the whole sequence, so an extra box or a different order fails as well as a
        // missing one.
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
    // The texts are compared to the letter, line breaks included, so a change of wording has to be
    // made here too.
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
    // The names are in lower case here, so this also shows that a log is found whatever the case
    // of its name. An empty file is read and gives 0 records, which differs from a missing one: no
    // box appears.
    folder.write("uploads.log", "");
    folder.write("downloads.log", kDownloads);
    ImportRun r;
    run(r, folder);
    EXPECT_TRUE(r.result);
    EXPECT_TRUE(r.prompts.shown.empty());
    EXPECT_TRUE(r.summary.uploads.read);
    EXPECT_EQ(r.summary.uploads.records, 0);
    // The one user is NightOwl, from the download log.
    EXPECT_EQ(r.users.numUsers(), 1);
}

TEST(import_logs, CountsRecordsAndLinesNotUnderstood)
{
    const TempFolder folder;
    // Adds four lines: one empty, one of spaces, one that is no transfer, and one that is well
    // formed but for its speed unit. Only the last two count as not understood.
    folder.write("Uploads.log", kUploads + "\r\n   \r\nnot a transfer line\r\n"
                                    + "2004-02-11 08:02: x uploaded to y, 1 (1), 1.00 furlongs/s, 0:00:01\r\n");
    // The last line has no line end and still has to be counted.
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
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. An import that opened it like a plain file would hang, so the kind of file has to
    // be checked first.
    ASSERT_EQ(mkfifo((folder.path() / "Uploads.log").c_str(), 0600), 0);
    folder.write("Downloads.log", kDownloads);
    ImportRun r(ScriptedPrompts({true}));
    run(r, folder);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.prompts.boxes(), std::vector<ImportBox>{ImportBox::uploads_missing});
#endif
}

// A log that is there but cannot be reached or read, or memory running out,
// stops the run with the error box naming the log and the reason.
TEST(import_logs, FaultsThatStopTheRun)
{
    enum class Fault { unreadable, dangling_link, link_loop, out_of_memory };
    struct Case {
        Fault fault;
        const char* log;
        std::string reason;
    };
    for (const Case& c : {
             Case{Fault::unreadable, "Downloads.log", testing::UnreadableFile::reason()},
             Case{Fault::dangling_link, "Downloads.log", std::make_error_code(std::errc::no_such_file_or_directory).message()},
             Case{Fault::link_loop, "downloads.log", std::make_error_code(std::errc::too_many_symbolic_link_levels).message()},
             Case{Fault::out_of_memory, "Downloads.log", "not enough memory"},
         }) {
        const TempFolder folder;
        folder.write("Uploads.log", kUploads);
        const std::filesystem::path log = folder.path() / c.log;
        std::optional<testing::UnreadableFile> unreadable;
        std::error_code no_link;
        switch (c.fault) {
        case Fault::unreadable:
            unreadable.emplace(log);
            if (!unreadable->made()) continue; // no such file on this system
            break;
        // Windows makes links only for some users: then there is no such case.
        case Fault::dangling_link: std::filesystem::create_symlink(folder.path() / "gone.log", log, no_link); break;
        case Fault::link_loop: std::filesystem::create_symlink(log, log, no_link); break;
        case Fault::out_of_memory:
            folder.write(c.log, kDownloads);
            fail_log_reads_for_memory(Direction::download, true); // the uploads fit, the download does not
            break;
        }
        if (no_link) continue;
        ImportRun r;
        run(r, folder);
        fail_log_reads_for_memory(Direction::download, false);
        EXPECT_FALSE(r.result) << c.reason;
        ASSERT_EQ(r.prompts.boxes(), std::vector<ImportBox>{ImportBox::cannot_read}) << c.reason;
        const ImportMessage& box = r.prompts.shown.front();
        EXPECT_EQ(box.title, "Cannot Read Log");
        EXPECT_EQ(box.text, "The log " + path_text(log) + " could not be read:\n" + c.reason);
        EXPECT_FALSE(r.summary.downloads.read);
    }
}

// What a crash, a pre-allocated file or a hostile editor leaves in a log:
// every good line is still read, and every bad one is counted.
TEST(import_logs, HostileLogsLoseNoGoodLine)
{
    const std::string good = "2004-02-11 08:02: a.mpg uploaded to RiverStone, 1000000 (1000000), 48.77 kB/s, 0:03:30\r\n";
    std::string uploads = good;
    // No line break separates the NULs from the good line after them. That line still has to be
    // read, and the NULs do not add to the lines not understood.
    uploads += std::string(3 << 20, '\0') + good;                       // a NUL-filled region
    uploads += std::string(2 << 20, '\xFE') + "\r\n" + good;             // a 2 MiB line of garbage
    uploads += "2004-02-11 08:03: b.mpg uploaded to RiverStone, " + std::string(30, '9')
             + " (1), 1.00 kB/s, 0:00:01\r\n";                            // an impossible size
    uploads += "2004-02-11 08:04: c.mpg uploaded to RiverStone, 1 (1), 1.00 kB/s, " + std::string(400, '9')
             + ":00:00\r\n";                                              // an impossible duration
    // The file name holds ü and ß as the single bytes FC and DF, which are not valid UTF-8, while
    // José follows in the encoding of this source. The literal is split because a hex escape takes
    // every hex digit after it, and the e would become part of the number.
    uploads += "2004-02-11 08:05: Gr\xFC\xDF" "e.mp3 uploaded to José, 2000000 (2000000), 1.00 kB/s, 0:00:01\r\n";
    uploads += "2004-02-11 08:06: Grüße.mp3 uploaded to José, 3000000 (3000000), 1.00 kB/s, 0:00:01\r\n";
    const TempFolder folder;
    folder.write("Uploads.log", uploads);
    // Saved as "Unicode" by a Windows editor: UTF-16 with its mark.
    const std::u16string utf16 = u"\uFEFF2004-02-11 09:40: C:\\Zoë.zip downloaded from Zoë, 5000000 (5000000), 1.00 MiB/s, 0:00:05\r\n";
    std::string downloads;
    // Writes the low byte first, so the mark U+FEFF becomes the bytes FF FE and the file is
    // little-endian UTF-16.
    for (char16_t unit : utf16) downloads += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    folder.write("Downloads.log", downloads);

    ImportRun r;
    run(r, folder);
    ASSERT_TRUE(r.result);
    // The five are the three copies of the good line and the two for José. The three not
    // understood are the line of garbage, the impossible size and the impossible duration.
    EXPECT_EQ(r.summary.uploads.records, 5);
    EXPECT_EQ(r.summary.uploads.not_understood, 3);
    EXPECT_EQ(r.summary.downloads.records, 1);
    EXPECT_EQ(r.summary.downloads.not_understood, 0);
    ASSERT_EQ(r.users.numUsers(), 3); // RiverStone, José (once, whatever the file name's encoding), Zoë
    run_statistics_passes(r.users);
    // Three good lines of 1000000 each. The b.mpg and c.mpg lines name the same user and must add
    // nothing, not even a zero-size file's worth of bytes.
    EXPECT_EQ(r.users.user_info("RiverStone")->filelist().size_UL_Theory(), 3000000);
    EXPECT_EQ(r.users.user_info("José")->filelist().size_UL_Theory(), 5000000);
    // This is the file whose name was written with single bytes, as it comes first in the log. It
    // has to come out as the same UTF-8 text as the name in the line after it.
    EXPECT_EQ(r.users.user_info("José")->filelist().retrieve_file(0).FileName(), "Grüße.mp3");
    EXPECT_EQ(r.users.user_info("Zoë")->filelist().size_DL_Theory(), 5000000);
    EXPECT_EQ(r.users.user_info("Zoë")->filelist().retrieve_file(0).FileName(), "C:\\Zoë.zip");
}

// Each line not understood is kept with its number and reason, the first
// thousand of a log; the rest are counted.
TEST(import_logs, KeepsTheLinesNotUnderstoodWithTheirReasons)
{
    const std::string good = "2004-02-11 08:02: a.mpg uploaded to RiverStone, 1000000 (1000000), 48.77 kB/s, 0:03:30";
    const std::string long_bad = "2004-02-11 08:02: " + std::string(300, 'x');
    const TempFolder folder;
    // The lines are, in order: good, one without a known marker, empty, 2 MiB of x, an unknown
    // speed unit, long_bad, good. The numbers expected below follow from this order.
    folder.write("Uploads.log", crlf_lines({good, "2004-02-11 08:02: a.mpg sent to RiverStone, 1 (1), 48.77 kB/s, 0:03:30", ""})
                                    + std::string(2 << 20, 'x') + "\r\n"
                                    + crlf_lines({"2004-02-11 08:02: a.mpg uploaded to Bob, 1 (1), 48.77 furlongs/s, 0:03:30",
                                                  long_bad, good}));
    std::string many;
    for (int i = 0; i < 1005; ++i) many += "not a transfer\r\n";
    folder.write("Downloads.log", many);
    ImportRun r;
    run(r, folder);
    ASSERT_TRUE(r.result);
    const LogReadCount& up = r.summary.uploads;
    // The 7 lines are 2 records, 4 not understood and the empty one, which is in the total but in
    // neither of the other counts.
    EXPECT_EQ(up.lines, 7);
    EXPECT_EQ(up.records, 2);
    EXPECT_EQ(up.not_understood, 4);
    ASSERT_EQ(up.skipped.size(), 4u);
    const std::vector<std::pair<std::int64_t, SkipReason>> expected = {
        {2, SkipReason::no_marker}, {4, SkipReason::too_long}, {5, SkipReason::unknown_speed}, {6, SkipReason::no_duration}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(up.skipped[i].line_number, expected[i].first) << i;
        EXPECT_EQ(up.skipped[i].reason, expected[i].second) << i;
    }
    EXPECT_EQ(up.skipped[0].text, "2004-02-11 08:02: a.mpg sent to RiverStone, 1 (1), 48.77 kB/s, 0:03:30");
    EXPECT_FALSE(up.skipped[0].cut);
    // A line that is too long is kept with its number and reason but without any text.
    EXPECT_TRUE(up.skipped[1].text.empty());
    // long_bad has 318 bytes, more than is kept of a line, so its start is stored and cut tells
    // that there was more.
    EXPECT_EQ(up.skipped[3].text, long_bad.substr(0, kSkippedLineTextBytes));
    EXPECT_TRUE(up.skipped[3].cut);

    const LogReadCount& down = r.summary.downloads;
    EXPECT_EQ(down.not_understood, 1005);
    EXPECT_EQ(down.skipped.size(), kKeptSkippedLines);
    EXPECT_EQ(down.skipped.back().line_number, 1000);
    EXPECT_EQ(down.skipped.back().reason, SkipReason::too_short);
}

// With no Uploads.log, the logs of one month each are read in name order as
// one upload log; a lone Finished_downloads.log is no download log.
TEST(import_logs, OneLogPerPeriod)
{
    const TempFolder folder;
    // February is written before January, so the expected order cannot come from the order in
    // which the files were made.
    folder.write("Uploads-2023-02.log", crlf_lines({"2023-02-01 10:00: b.avi uploaded to Ann, 2000000 (2000000), 1.00 kB/s, 0:00:01",
                                                    "garbage"}));
    folder.write("Uploads-2023-01.log", crlf_lines({"2023-01-01 10:00: a.avi uploaded to Ann, 1000000 (1000000), 1.00 kB/s, 0:00:01"}));
    folder.write("Uploads-2023-03.log", crlf_lines({"junk", "2023-03-01 10:00: c.avi uploaded to Bob, 3000000 (3000000), 1.00 kB/s, 0:00:01"}));
    folder.write("Finished_downloads.log", kDownloads);
    // The one answer is for the missing download log; the uploads are found under their monthly
    // names and ask nothing.
    ImportRun r(ScriptedPrompts({true}));
    run(r, folder);
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.prompts.boxes(), std::vector<ImportBox>{ImportBox::downloads_missing});
    const LogReadCount& up = r.summary.uploads;
    ASSERT_EQ(up.files.size(), 3u);
    EXPECT_EQ(up.files[0].filename(), "Uploads-2023-01.log");
    EXPECT_EQ(up.files[2].filename(), "Uploads-2023-03.log");
    EXPECT_EQ(up.records, 3);
    ASSERT_EQ(up.skipped.size(), 2u);
    EXPECT_EQ(up.skipped[0].file, 1u);
    EXPECT_EQ(up.skipped[0].line_number, 2);
    EXPECT_EQ(up.skipped[1].file, 2u);
    EXPECT_EQ(up.skipped[1].line_number, 1);
    ASSERT_EQ(r.users.numUsers(), 2);
    // Ann is the first user because the January log is read first, and a.avi is her first file for
    // the same reason.
    EXPECT_EQ(r.users.user_index(0).filelist().retrieve_file(0).FileName(), "a.avi"); // name order
    EXPECT_FALSE(r.summary.downloads.read);
    // The log that was not read is still listed, so that the user can be told about it.
    ASSERT_EQ(r.summary.downloads.finished_downloads.size(), 1U);
    EXPECT_EQ(r.summary.downloads.finished_downloads[0].filename(), "Finished_downloads.log");
}

// Finished-download logs with a dated name, in any case, beside monthly
// download logs, are never read: every download counts once, and the
// summary names what was passed over.
TEST(import_logs, DatedFinishedDownloadLogsAreNeverRead)
{
    const TempFolder folder;
    // The same line goes into all four logs. Two records mean that only the monthly download logs
    // were read; reading the finished ones too would give four.
    const std::string line = "2024-05-02 10:00: D:\\big.iso downloaded from Ann, 1000000 (1000000), 1.00 kB/s, 0:00:01";
    folder.write("Uploads.log", kUploads);
    folder.write("Downloads-2024-05.log", crlf_lines({line}));
    folder.write("Downloads-2024-06.log", crlf_lines({line}));
    folder.write("Finished_downloads-2024-05.log", crlf_lines({line}));
    folder.write("FINISHED_DOWNLOADS-2024-06.LOG", crlf_lines({line}));
    ImportRun r;
    run(r, folder);
    EXPECT_TRUE(r.result);
    const LogReadCount& down = r.summary.downloads;
    ASSERT_EQ(down.files.size(), 2U);
    EXPECT_EQ(down.files[0].filename(), "Downloads-2024-05.log");
    EXPECT_EQ(down.records, 2);
    ASSERT_EQ(down.finished_downloads.size(), 2U);
    EXPECT_EQ(down.finished_downloads[0].filename(), "FINISHED_DOWNLOADS-2024-06.LOG");
    EXPECT_EQ(r.users.user_info("Ann")->filelist().filecount(), 2);
}

TEST(import_logs, TellsWhichSpellingWasRead)
{
    const TempFolder folder;
    // On such a file system the second write would go to the first file and leave only one log, so
    // there would be nothing to pass over.
    if (testing::names_ignore_case(folder.path())) GTEST_SKIP() << "two spellings are one file here";
    folder.write("Uploads.log", kUploads);
    folder.write("UPLOADS.LOG", "2004-01-01 00:00: old.bin uploaded to Someone, 1 (1), 1.00 kB/s, 0:00:01\r\n");
    folder.write("Downloads.log", kDownloads);
    ImportRun r;
    run(r, folder);
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.summary.uploads.path.filename(), "Uploads.log");
    ASSERT_EQ(r.summary.uploads.passed_over.size(), 1u);
    EXPECT_EQ(r.summary.uploads.passed_over[0].filename(), "UPLOADS.LOG");
    EXPECT_TRUE(r.summary.downloads.passed_over.empty());
    // Someone is named only in UPLOADS.LOG, so finding no such user shows that the log passed over
    // was not read into the list.
    EXPECT_EQ(r.users.user_info("Someone"), nullptr);
}

// A name NTFS allows but that is no UTF-16 (a lone surrogate) stops neither
// the search nor a message that names it.
TEST(import_logs, NamesThatAreNotText)
{
    const TempFolder folder;
    folder.write("Downloads.log", kDownloads);
#ifdef _WIN32
    const std::filesystem::path odd = folder.path() / std::wstring(L"\xD800 notes.log");
#else
    // The byte FF cannot occur in UTF-8, so this name is no valid text where names are plain
    // bytes.
    const std::filesystem::path odd = folder.path() / std::string("\xFF notes.log");
#endif
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the import looks at the folder.
    std::ofstream(odd) << "x";
    // Some file systems refuse or change such a name. The file is looked for again, since a failed
    // open raises no error by itself.
    if (!std::filesystem::exists(odd)) GTEST_SKIP() << "this file system takes no such name";
    ImportRun r(ScriptedPrompts({true}));
    EXPECT_NO_THROW(run(r, folder));
    EXPECT_TRUE(r.result);
    EXPECT_EQ(r.prompts.boxes(), std::vector<ImportBox>{ImportBox::uploads_missing});
    std::string shown;
    EXPECT_NO_THROW(shown = path_text(odd));
    // Only the readable rest of the name is checked, which leaves open what stands in for the odd
    // part.
    EXPECT_NE(shown.find(" notes.log"), std::string::npos) << shown;
}

// Messages name a path with the system's separators only.
TEST(import_logs, PathsInMessagesHaveOneKindOfSeparator)
{
    const std::filesystem::path mixed = std::filesystem::path("C:/logs") / "sub" / "Uploads.log";
    EXPECT_EQ(path_text(mixed), path_text(std::filesystem::path(mixed).make_preferred()));
#ifdef _WIN32
    EXPECT_EQ(path_text(mixed), "C:\\logs\\sub\\Uploads.log"); // single: no Windows name holds a backslash
#else
    EXPECT_EQ(path_text(mixed), "C:/logs/sub/Uploads.log");
#endif
}

// A log folder whose path is longer than Windows' old limit of 260
// characters, named in several scripts, is read like any other.
TEST(import_logs, LongFolderNamesInAnyScript)
{
    const TempFolder base;
    std::filesystem::path folder = base.path();
    for (const char8_t* part : {u8"Логи пользователя Direct Connect за много лет",
                             u8"日志 传输记录 上传和下载 每个用户的统计 日志 传输记录",
                             u8"Ελληνικά αρχεία καταγραφής μεταφορών του πελάτη",
                             u8"Journaux des transferts de l’année deux mille quatre",
                             u8"Protokolle der Übertragungen, Jahr für Jahr gesammelt",
                             u8"the last folder, where the client writes its logs"}) {
        folder /= std::filesystem::path(part);
    }
    ASSERT_GT(folder.native().size(), 260u);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Uploads.log", std::ios::binary) << kUploads;
    std::ofstream(folder / "Downloads.log", std::ios::binary) << kDownloads;
    ImportRun r;
    EXPECT_EQ(import_logs(folder, r.users, r.prompts, r.summary), LoadOutcome::read);
    EXPECT_TRUE(r.prompts.shown.empty());
    EXPECT_EQ(r.summary.uploads.records, 2);
    EXPECT_EQ(r.summary.downloads.records, 1);
    EXPECT_EQ(r.users.numUsers(), 2);
}

} // namespace
} // namespace brimwold
