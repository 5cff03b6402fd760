#include "log_import/import_run.h"
#include "log_import/log_line_parser.h"

#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace brimwold {
namespace {

using testing::ScriptedPrompts;
using testing::TempFolder;

// Lines of both layouts and several languages, users that appear in one log
// or both, in different orders, with sums whose rounding depends on order.
std::string log_text(Direction direction, int lines)
{
    std::string text;
    const char* const marker = direction == Direction::upload ? "uploaded to" : "downloaded from";
    for (int i = 0; i < lines; ++i) {
        const int user = direction == Direction::upload ? (i * 7) % 23 : 40 - (i * 5) % 31;
        const std::string nick = (user % 4 == 0 ? "Zoë_" : "user") + std::to_string(user);
        const std::string size = std::to_string(1000 + static_cast<long long>(i) * 7919 % 100000);
        const std::string speed = std::to_string(i % 97) + "." + std::to_string(i % 10) + std::to_string(i % 7);
        text += "2004-03-" + std::string(i % 2 ? "15" : "16") + " 21:07: C:\\Share\\dir" + std::to_string(i % 13) + "\\file "
            + std::to_string(i) + (i % 50 == 0 ? ".DcLst " : ".mp3 ") + marker + " " + nick;
        if (i % 3 == 0) {
            text += " (ABCDEFGHIJKLMNOPQRSTUVWXYZ234567ABCDEFG), " + size + " (), " + speed + " KiB/s, 0:0" + std::to_string(i % 10) + ":12";
        } else {
            text += ", " + size + " (" + std::to_string(i % 5 == 0 ? 500 : 1000) + "), " + speed + " kB/s, 1:02:03";
        }
        text += i % 17 == 0 ? "\r\nnot a transfer\r\n" : "\r\n";
    }
    return text;
}

// The same logs read one line after the other on one thread.
void read_sequentially(const std::string& uploads, const std::string& downloads, clsUserlist& users)
{
    for (const auto& [text, word] : {std::pair{&uploads, kUploadWord}, std::pair{&downloads, kDownloadWord}}) {
        std::size_t start = 0;
        while (start < text->size()) {
            const std::size_t end = text->find("\r\n", start);
            parse_log_line(std::string_view(*text).substr(start, end - start), word, users);
            start = end + 2;
        }
    }
    run_statistics_passes(users);
}

// Every figure the windows show, compared exactly, in the same order; with
// `records`, the records too (a load of figures only keeps none).
void expect_same_figures(const clsUserlist& got, const clsUserlist& expected, bool records = true)
{
    ASSERT_EQ(got.numUsers(), expected.numUsers());
    for (std::int64_t i = 0; i < expected.numUsers(); ++i) {
        const clsUser& a = got.user_index(i);
        const clsUser& b = expected.user_index(i);
        ASSERT_EQ(a.user(), b.user()) << i;
        const clsFileList& fa = a.filelist();
        const clsFileList& fb = b.filelist();
        ASSERT_EQ(fa.filecount(), records ? fb.filecount() : 0) << b.user();
        for (std::int64_t r = 0; r < fa.filecount(); ++r) {
            EXPECT_EQ(fa.retrieve_file(r).FileName(), fb.retrieve_file(r).FileName());
            EXPECT_EQ(fa.retrieve_file(r).speed(), fb.retrieve_file(r).speed());
        }
        EXPECT_EQ(fa.size_UL_Theory(), fb.size_UL_Theory()) << b.user();
        EXPECT_EQ(fa.size_DL_Theory(), fb.size_DL_Theory()) << b.user();
        EXPECT_EQ(fa.size_UL_Complete(), fb.size_UL_Complete()) << b.user();
        EXPECT_EQ(fa.size_DL_Partial(), fb.size_DL_Partial()) << b.user();
        EXPECT_EQ(fa.speed_UL_average(), fb.speed_UL_average()) << b.user();
        EXPECT_EQ(fa.speed_DL_average(), fb.speed_DL_average()) << b.user();
        EXPECT_EQ(fa.timetaken_UL(), fb.timetaken_UL()) << b.user();
        EXPECT_EQ(fa.timetaken_DL(), fb.timetaken_DL()) << b.user();
        EXPECT_EQ(fa.count_UL_Complete(), fb.count_UL_Complete()) << b.user();
        EXPECT_EQ(fa.count_DL_Complete(), fb.count_DL_Complete()) << b.user();
        EXPECT_EQ(fa.count_UL_MyList(), fb.count_UL_MyList()) << b.user();
        EXPECT_EQ(fa.count_DL_MyList(), fb.count_DL_MyList()) << b.user();
        EXPECT_EQ(fa.count_UL_Partial(), fb.count_UL_Partial()) << b.user();
        EXPECT_EQ(fa.count_DL_Partial(), fb.count_DL_Partial()) << b.user();
    }
    EXPECT_EQ(got.size_total_UL(), expected.size_total_UL());
    EXPECT_EQ(got.size_total_DL(), expected.size_total_DL());
    EXPECT_EQ(got.speed_total_UL(), expected.speed_total_UL());
    EXPECT_EQ(got.speed_total_DL(), expected.speed_total_DL());
    EXPECT_EQ(got.timetaken_total_UL(), expected.timetaken_total_UL());
    EXPECT_EQ(got.timetaken_total_DL(), expected.timetaken_total_DL());
    EXPECT_EQ(got.count_total_UL(), expected.count_total_UL());
    EXPECT_EQ(got.count_total_DL(), expected.count_total_DL());
    EXPECT_EQ(got.mylist_total_UL(), expected.mylist_total_UL());
    EXPECT_EQ(got.mylist_total_DL(), expected.mylist_total_DL());
}

TEST(load_folder, TwoReadersGiveTheFiguresOfOne)
{
    const TempFolder folder;
    const std::string uploads = log_text(Direction::upload, 20000);
    const std::string downloads = log_text(Direction::download, 15000);
    folder.write("Uploads.log", uploads);
    folder.write("Downloads.log", downloads);

    ScriptedPrompts prompts;
    const LoadResult loaded = load_folder(folder.path(), prompts);
    ASSERT_EQ(loaded.outcome, LoadOutcome::read);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(loaded.summary.uploads.records, 20000);
    EXPECT_EQ(loaded.summary.uploads.not_understood, 20000 / 17 + 1);

    clsUserlist expected;
    read_sequentially(uploads, downloads, expected);
    expect_same_figures(*loaded.users, expected);
}

// A log whose later part the other thread reads (here the download log is
// missing, so that thread has nothing else to do) gives what one reader
// gives: users in the same order, every figure and record, the counts, and
// the lines not understood with their numbers; lines in a code page only
// after the middle, enough users to make the readers file behind reading.
TEST(load_folder, ALaterPartReadOnTheOtherThreadGivesWhatOneReaderGives)
{
    std::string uploads = log_text(Direction::upload, 12000);
    for (int i = 0; i < 4000; ++i) {
        const std::string n = std::to_string(i);
        uploads += "2005-01-02 03:04: D:\\Partage\\f" + n + ".ogg envoy\xe9 \xe0 many" + n + ", " + n + " (" + n
            + "), 1." + std::to_string(i % 7) + " kB/s, 0:00:0" + std::to_string(i % 10) + "\r\n";
    }
    uploads += log_text(Direction::upload, 3000);
    const TempFolder folder;
    folder.write("Uploads.log", uploads);

    for (const bool figures_only : {false, true}) {
        SCOPED_TRACE(figures_only ? "figures only" : "every record");
        ImportOptions alone;
        alone.figures_only = figures_only;
        alone.least_bytes_shared = UINT64_MAX;
        ImportOptions shared = alone;
        shared.least_bytes_shared = 1;
        shared.most_bytes_per_read = 512;
        shared.reader_waits_for_helper = Direction::upload; // so the part is half of the log, whatever the timing
        ScriptedPrompts one_prompts({true});
        ScriptedPrompts two_prompts({true});
        const LoadResult one = load_folder(folder.path(), one_prompts, alone);
        const LoadResult two = load_folder(folder.path(), two_prompts, shared);
        ASSERT_EQ(one.outcome, LoadOutcome::read);
        ASSERT_EQ(two.outcome, LoadOutcome::read);
        EXPECT_EQ(two_prompts.boxes(), std::vector<ImportBox>{ImportBox::downloads_missing});

        const LogReadCount& a = one.summary.uploads;
        const LogReadCount& b = two.summary.uploads;
        EXPECT_EQ(a.helped_lines, 0);
        EXPECT_GT(b.helped_lines, a.lines / 4);
        EXPECT_LT(b.helped_lines, a.lines);
        EXPECT_EQ(b.lines, a.lines);
        EXPECT_EQ(b.lines_in_file, a.lines_in_file);
        EXPECT_EQ(b.records, 19000);
        EXPECT_EQ(b.records, a.records);
        EXPECT_EQ(b.not_understood, a.not_understood);
        EXPECT_EQ(b.code_page, a.code_page);
        ASSERT_EQ(b.skipped.size(), a.skipped.size());
        for (std::size_t i = 0; i < a.skipped.size(); ++i) {
            EXPECT_EQ(b.skipped[i].line_number, a.skipped[i].line_number) << i;
            EXPECT_EQ(b.skipped[i].file, a.skipped[i].file) << i;
            EXPECT_EQ(b.skipped[i].text, a.skipped[i].text) << i;
        }
        expect_same_figures(*two.users, *one.users, !figures_only);
    }
}

// A reader whose log named a hundred thousand users or more does not help
// with the other log (its part would cost more than it saves); with fewer it
// does. Either way the other reader, waiting for a helper, goes on.
TEST(load_folder, AReaderOfVeryManyUsersLeavesTheOtherLogAlone)
{
    const auto distinct_users = [](int users) {
        std::string text;
        for (int i = 0; i < users; ++i) {
            text += "2005-01-02 03:04: D:\\f.ogg uploaded to u" + std::to_string(i) + ", 10 (10), 1.5 kB/s, 0:00:01\n";
        }
        return text;
    };
    for (const auto& [users, helps] : {std::pair{100'000, false}, std::pair{99'999, true}}) {
        SCOPED_TRACE(users);
        const TempFolder folder;
        folder.write("Uploads.log", distinct_users(users));
        folder.write("Downloads.log", log_text(Direction::download, 3000));
        ImportOptions options;
        options.figures_only = true;
        options.least_bytes_shared = 1;
        options.most_bytes_per_read = 512;
        options.reader_waits_for_helper = Direction::download; // until the upload reader helps or will not
        ScriptedPrompts prompts;
        const LoadResult loaded = load_folder(folder.path(), prompts, options);
        ASSERT_EQ(loaded.outcome, LoadOutcome::read);
        EXPECT_EQ(loaded.users->numUsers(), users + 31);
        EXPECT_EQ(loaded.summary.downloads.records, 3000);
        EXPECT_EQ(loaded.summary.downloads.helped_lines > 0, helps);
    }
}

// A load of figures only gives every figure a load of every record gives:
// lines of the usual shapes, lines whose marker is in a code page, lines of
// the user's own format, file lists both ways, and enough users to make the
// readers file behind reading.
TEST(load_folder, FiguresOnlyAreTheFiguresOfEveryRecord)
{
    std::string uploads = log_text(Direction::upload, 3000);
    std::string downloads = log_text(Direction::download, 3000);
    for (int i = 0; i < 40000; ++i) {
        const std::string n = std::to_string(i);
        // Windows-1252: the French marker "envoyé à".
        uploads += "2005-01-02 03:04: D:\\Partage\\f" + n + ".ogg envoy\xe9 \xe0 many" + n + ", " + n + " (" + n
            + "), 1.5 kB/s, 0:00:0" + std::to_string(i % 10) + "\r\n";
        downloads += "2005-01-02 03:04: C:\\FileLists\\many" + n + ".xml.bz2 downloaded from many" + n + ", 9" + n + " (9"
            + n + "), " + n + ".25 KiB/s, 0:00:02\r\n";
        if (i % 1000 == 0) downloads += "DL user" + std::to_string(i % 31) + " " + n + " 0:00:0" + std::to_string(i % 10) + "\r\n";
    }
    const TempFolder folder;
    folder.write("Uploads.log", uploads);
    folder.write("Downloads.log", downloads);
    ImportOptions options;
    options.download_format = "DL %[userNI] %[fileSI] %[time]";

    ScriptedPrompts prompts;
    const LoadResult every_record = load_folder(folder.path(), prompts, options);
    ASSERT_EQ(every_record.outcome, LoadOutcome::read);
    EXPECT_EQ(every_record.summary.uploads.not_understood, 3000 / 17 + 1);
    EXPECT_EQ(every_record.summary.downloads.records, 3000 + 40000 + 40);
    options.figures_only = true;
    const LoadResult figures = load_folder(folder.path(), prompts, options);
    ASSERT_EQ(figures.outcome, LoadOutcome::read);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(figures.summary.uploads.records, every_record.summary.uploads.records);
    EXPECT_EQ(figures.summary.downloads.records, every_record.summary.downloads.records);
    EXPECT_EQ(figures.users->count_total_UL(), 3000 + 40000);
    EXPECT_GT(figures.users->mylist_total_DL(), 40000);
    expect_same_figures(*figures.users, *every_record.users, false);
}

TEST(load_folder, OutcomesAndTheirBoxes)
{
    struct Case {
        const char* name;
        bool uploads;
        bool downloads;
        std::deque<bool> answers;
        LoadOutcome outcome;
        std::vector<ImportBox> boxes;
    };
    for (const Case& c : {
             Case{"both", true, true, {}, LoadOutcome::read, {}},
             Case{"no uploads, go on", false, true, {true}, LoadOutcome::read, {ImportBox::uploads_missing}},
             Case{"no uploads, stop", false, true, {false}, LoadOutcome::stopped, {ImportBox::uploads_missing}},
             Case{"no downloads, stop", true, false, {false}, LoadOutcome::stopped, {ImportBox::downloads_missing}},
             Case{"neither", false, false, {true}, LoadOutcome::no_logs, {ImportBox::uploads_missing, ImportBox::no_logs}},
         }) {
        const TempFolder folder;
        if (c.uploads) folder.write("Uploads.log", log_text(Direction::upload, 10));
        if (c.downloads) folder.write("Downloads.log", log_text(Direction::download, 10));
        ScriptedPrompts prompts(c.answers);
        const LoadResult loaded = load_folder(folder.path(), prompts);
        EXPECT_EQ(loaded.outcome, c.outcome) << c.name;
        EXPECT_EQ(prompts.boxes(), c.boxes) << c.name;
        EXPECT_EQ(loaded.users != nullptr, c.outcome == LoadOutcome::read) << c.name;
        if (loaded.users) {
            EXPECT_GT(loaded.users->size_total_UL() + loaded.users->size_total_DL(), 0) << c.name;
        }
    }
}

// Stopping in the middle of a log: nothing is kept, and the bytes read so
// far were counted.
TEST(load_folder, StopInTheMiddle)
{
    const TempFolder folder;
    folder.write("Uploads.log", log_text(Direction::upload, 30000));
    folder.write("Downloads.log", log_text(Direction::download, 30000));
    LoadControl control;
    std::atomic<int> calls{0};
    control.on_progress = [&] {
        ++calls;
        control.stop = true;
    };
    ScriptedPrompts prompts;
    const LoadResult loaded = load_folder(folder.path(), prompts, {}, &control);
    EXPECT_EQ(loaded.outcome, LoadOutcome::stopped);
    EXPECT_EQ(loaded.users, nullptr);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_GE(calls.load(), 1);
    EXPECT_GT(control.bytes_done(), 0u);
    EXPECT_LT(control.bytes_done(), control.bytes_total());
}

// The readers look for a stop after every 64 KiB of lines, however few the
// lines (a line of a custom format may take milliseconds): 40 lines of
// 100 KB each are looked at after each line, and a stop asked after the
// first ends the load there.
TEST(load_folder, LooksForAStopEvery64KiBWhateverTheLines)
{
    const TempFolder folder;
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += std::string(100000, 'x') + " Bob 12 0:00:0" + std::to_string(i % 10) + "\r\n";
    folder.write("Uploads.log", lines);
    ImportOptions options;
    options.upload_format = "%[hub]x%[hub]x%[hub]x%[hub]x%[userNI] %[fileSI] %[time]";
    for (const bool stop : {false, true}) {
        LoadControl control;
        std::atomic<int> calls{0};
        control.on_progress = [&] {
            ++calls;
            if (stop) control.stop = true;
        };
        ScriptedPrompts prompts({true});
        const LoadResult loaded = load_folder(folder.path(), prompts, options, &control);
        if (stop) {
            EXPECT_EQ(loaded.outcome, LoadOutcome::stopped);
            EXPECT_EQ(calls.load(), 1);
            EXPECT_LE(control.bytes_done(), 2 * 100016u);
        } else {
            ASSERT_EQ(loaded.outcome, LoadOutcome::read);
            EXPECT_EQ(loaded.summary.uploads.records, 40);
            EXPECT_GE(calls.load(), 40);
        }
    }
}

// Formats that cannot be read, however big or however their variables
// stand, are set aside with the reason; the built-in layouts read on.
TEST(load_folder, FormatsThatCannotBeReadAreSetAside)
{
    const TempFolder folder;
    folder.write("Uploads.log", "2004-02-11 08:02: a.avi uploaded to Ann, 1000 (1000), 1.00 kB/s, 0:00:01\r\n"
                                "Ann|12|0:00:01|\r\n");
    struct Case {
        std::string format;
        std::string problem;
    };
    for (const Case& c : {Case{"%[userNI]%a%a%a%a%a%a|%[fileSI]|%[time]|",
                               "%[userNI] and %a stand side by side with no text between them, so where one ends cannot "
                               "be told"},
                          Case{std::string(90 * 1024, '(') + "%[userNI]|%[fileSI]|%[time]|", "it is longer than 64 KiB"}}) {
        ImportOptions options;
        options.upload_format = c.format;
        ScriptedPrompts prompts({true});
        const LoadResult loaded = load_folder(folder.path(), prompts, options);
        ASSERT_EQ(loaded.outcome, LoadOutcome::read);
        EXPECT_EQ(loaded.summary.uploads.custom_format_problem, c.problem);
        EXPECT_FALSE(loaded.summary.uploads.custom_format_used);
        EXPECT_EQ(loaded.summary.uploads.records, 1);
        EXPECT_EQ(loaded.summary.uploads.not_understood, 1);
    }
}

// A line in neither the user's format nor a built-in layout is listed with
// where it stops fitting the format.
TEST(load_folder, LinesNotInTheUsersFormatSayWhere)
{
    const TempFolder folder;
    folder.write("Uploads.log", "2024-01-02 03:04: a.avi to Bob, 12, 1.00 furlongs/s, 0:00:01\r\n"
                                "2024-01-02 03:04: a.avi to Bob, 12, 1.00 kB/s 0:00:01\r\n"
                                "2024-01-02 03:04: a.avi to Bob, 12, 1.00 kB/s, 0:00:01 and more\r\n"
                                "2024-01-02 03:04: a.avi to , 12, 1.00 kB/s, 0:00:01\r\n"
                                "junk\r\n"
                                "2024-01-02 03:04: a.avi to Bob, 12, 1.00 kB/s, 0:00:01\r\n");
    ImportOptions options;
    options.upload_format = "%Y-%m-%d %H:%M: %[source] to %[userNI], %[fileSI], %[speed], %[time]";
    ScriptedPrompts prompts({true});
    const LoadResult loaded = load_folder(folder.path(), prompts, options);
    ASSERT_EQ(loaded.outcome, LoadOutcome::read);
    EXPECT_EQ(loaded.summary.uploads.records, 1);
    std::vector<std::string> details;
    for (const SkippedLine& line : loaded.summary.uploads.skipped) details.push_back(line.detail);
    const std::string at = "does not match the custom upload format at ";
    // The fourth line's empty nickname leaves ", 12" for it; what then
    // fails is the text after the size.
    EXPECT_EQ(details, (std::vector<std::string>{at + "%[speed]", at + "\", \" after %[speed]", at + "the end of the line",
                                                 at + "\", \" after %[fileSI]", at + "%Y"}));
}

TEST(load_folder, CountsEveryByteOfBothLogs)
{
    const TempFolder folder;
    folder.write("Uploads.log", log_text(Direction::upload, 9000));
    folder.write("Downloads.log", log_text(Direction::download, 5000));
    LoadControl control;
    ScriptedPrompts prompts;
    ASSERT_EQ(load_folder(folder.path(), prompts, {}, &control).outcome, LoadOutcome::read);
    EXPECT_EQ(control.bytes_total(), log_text(Direction::upload, 9000).size() + log_text(Direction::download, 5000).size());
    EXPECT_EQ(control.bytes_done(), control.bytes_total());
}

} // namespace
} // namespace brimwold
