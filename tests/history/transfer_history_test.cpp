#include "history/history_count.h"
#include "history/transfer_history.h"
#include "log_import/log_line_parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace brimwold {
namespace {

DayNumber day(const char* text) { return day_from_text(text).value(); }

// Two different hashes, so that files with the same name can be told apart and files with
// different names can be found equal.
const std::string kHashA = "TQ2ZWKDZBF5LRNAOY7WEUXCRHW6QGM5V3JXWPBA";
const std::string kHashB = "LWPNACQDBZRYXW3VHJVCJ64QBZNGHOHHHZWCLNQ";

// Only the fields that the tests look at can be chosen. Without a hash, a file is recognised by
// its name and size.
void add(clsUserlist& users, const char* nick, Direction direction, const char* name, double size, double part,
         const char* date, const char* time = "12:00", std::string_view tth = {})
{
    file_transfer(users, nick, {name, date, time, size, part, 10, 1, direction, tth});
}

// Two users over the turn of a month, an undated transfer, files shared by
// name and size and by hash.
void fill_small_list(clsUserlist& users)
{
    // Users are numbered in the order of their first transfer: ann is 0, bob 1 and cy 2. The tests
    // below use these numbers.
    add(users, "ann", Direction::upload, "C:\\a.mp3", 100, 100, "2024-01-31", "23:59");
    add(users, "bob", Direction::upload, "C:\\a.mp3", 100, 40, "2024-02-01", "00:00");
    add(users, "ann", Direction::upload, "C:\\a.mp3", 100, 100, "2024-02-03");
    add(users, "bob", Direction::upload, "C:\\a.mp3", 999, 999, "2024-02-03"); // same name, other size
    add(users, "ann", Direction::download, "D:\\x.iso", 500, 250, "2024-01-15", "08:00", kHashA);
    add(users, "ann", Direction::download, "D:\\renamed.iso", 500, 250, "2024-01-16", "08:00", kHashA);
    add(users, "bob", Direction::download, "D:\\x.iso", 500, 500, "2024-01-16", "09:00", kHashB);
    add(users, "bob", Direction::download, "D:\\y.bin", 7, 7, "2024-01-20");
    add(users, "bob", Direction::download, "D:\\y.bin", 7, 7, "2024-01-21");
    add(users, "cy", Direction::upload, "C:\\old.txt", 5, 5, "15.03.2004"); // undated: not the usual shape
}

TEST(TransferHistory, PeriodsIncludeTheirEdgeDays)
{
    clsUserlist users;
    fill_small_list(users);
    const TransferHistory history(users);
    // The upload dated 15.03.2004 has no day, so it does not become the oldest one.
    EXPECT_EQ(history.oldest_day(), day("2024-01-15"));
    EXPECT_EQ(history.newest_day(), day("2024-02-03"));

    // 23:59 on the last day is in; 00:00 on the next day is out.
    const Period january{day("2024-01-01"), day("2024-01-31")};
    const std::vector<TransferHistory::UserFigures> in_january = history.users_in(january);
    // cy has no transfer in January and gets no entry, rather than one full of zeros.
    ASSERT_EQ(in_january.size(), 2U);
    EXPECT_EQ(in_january[0].user, 0); // ann
    EXPECT_EQ(in_january[0].sums.uploaded, 100);
    EXPECT_EQ(in_january[0].sums.uploads, 1);
    // Two halves of 250; the file's size of 500 is not counted twice.
    EXPECT_EQ(in_january[0].sums.downloaded, 500);
    EXPECT_EQ(in_january[0].sums.downloads, 2);
    EXPECT_EQ(in_january[0].first, day("2024-01-15"));
    EXPECT_EQ(in_january[0].last, day("2024-01-31"));
    EXPECT_EQ(in_january[1].user, 1); // bob
    EXPECT_EQ(in_january[1].sums.uploads, 0);
    // 500 + 7 + 7. The same file fetched on two days counts both times.
    EXPECT_EQ(in_january[1].sums.downloaded, 514);

    const TransferHistory::Totals february = history.totals_in({day("2024-02-01"), day("2024-02-29")});
    EXPECT_EQ(february.transfers(), 3);
    EXPECT_EQ(february.sums.uploaded, 40 + 100 + 999);
    EXPECT_EQ(february.first, day("2024-02-01"));
    EXPECT_EQ(february.last, day("2024-02-03"));

    // The undated transfer counts only when the period is unbounded.
    const std::vector<TransferHistory::UserFigures> all = history.users_in(kAllTime);
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[2].sums.uploaded, 5);
    EXPECT_EQ(all[2].first, kUndated);
    EXPECT_EQ(history.totals_in(kAllTime).transfers(), 10);
    // Even a period wide enough for every dated transfer gives 9 of the 10, since its limits shut
    // out the undated one.
    EXPECT_EQ(history.totals_in({day("2000-01-01"), day("2030-01-01")}).transfers(), 9);
    EXPECT_TRUE(history.users_in({day("2025-01-01"), day("2025-12-31")}).empty());
}

TEST(TransferHistory, DistinctFilesByHashOrByNameAndSize)
{
    clsUserlist users;
    fill_small_list(users);
    const TransferHistory history(users);
    const TransferHistory::Totals all = history.totals_in(kAllTime);
    // Uploads: a.mp3 of 100, a.mp3 of 999, old.txt.
    EXPECT_EQ(all.distinct_uploaded_files, 3);
    // Downloads: hash A (two names), hash B (x.iso's name again), y.bin.
    EXPECT_EQ(all.distinct_downloaded_files, 3);

    // The file with 3 transfers comes first although the other moved more bytes, 999 against 240.
    // The undated old.txt is missing because the period has limits.
    std::vector<TransferHistory::FileFigures> files = history.uploaded_files_in({day("2024-01-01"), day("2024-12-31")});
    ASSERT_EQ(files.size(), 2U);
    const TransferHistory::FileFigures& shared = files[0];
    EXPECT_EQ(history.file_name(shared.file), "C:\\a.mp3");
    EXPECT_EQ(history.file_size(shared.file), 100);
    EXPECT_EQ(shared.transfers, 3);
    EXPECT_EQ(shared.users, 2);
    // 100 + 40 + 100, with bob's upload counted by the part he received.
    EXPECT_EQ(shared.bytes, 240);
    EXPECT_EQ(shared.last, day("2024-02-03"));
    EXPECT_EQ(files[1].transfers, 1);
    EXPECT_EQ(history.file_size(files[1].file), 999);
    EXPECT_EQ(history.users_of_file(shared.file, kAllTime), (std::vector<std::int64_t>{0, 1}));
    // bob had this file on February 1, a day too early; his upload on February 3 is the file of
    // 999 bytes, so only ann is left.
    EXPECT_EQ(history.users_of_file(shared.file, {day("2024-02-02"), day("2024-02-03")}), (std::vector<std::int64_t>{0}));
}

TEST(TransferHistory, BarsCoverEveryStepFromFirstToLast)
{
    clsUserlist users;
    fill_small_list(users);
    const TransferHistory history(users);
    const std::vector<TransferHistory::DayTally> weeks = history.bars(kAllTime, Step::week);
    // 2024-01-15 (a Monday) to 2024-02-03: three weeks, the undated one has none.
    ASSERT_EQ(weeks.size(), 3U);
    EXPECT_EQ(weeks[0].day, day("2024-01-15"));
    // All five downloads fall between Monday the 15th and Sunday the 21st.
    EXPECT_EQ(weeks[0].downloads, 5);
    EXPECT_EQ(weeks[1].day, day("2024-01-22"));
    // A week without transfers keeps its bar with zeros, so that the bars stay evenly spaced in
    // time.
    EXPECT_EQ(weeks[1].uploads + weeks[1].downloads, 0);
    EXPECT_EQ(weeks[2].uploads, 4);
    EXPECT_EQ(weeks[2].uploaded, 100 + 40 + 100 + 999);

    // The last argument limits the bars to one user, here bob. A number beyond the last user, as
    // in the final check of this test, gives no bars instead of failing.
    const std::vector<TransferHistory::DayTally> bob = history.bars(kAllTime, Step::month, 1);
    ASSERT_EQ(bob.size(), 2U);
    EXPECT_EQ(bob[0].downloaded, 514);
    EXPECT_EQ(bob[1].uploaded, 40 + 999);
    EXPECT_EQ(history.bars({day("2024-01-20"), day("2024-01-21")}, Step::day, 1).size(), 2U);
    EXPECT_TRUE(history.bars(kAllTime, Step::day, 2).empty()); // cy's only transfer is undated
    EXPECT_TRUE(history.bars(kAllTime, Step::day, 3).empty());
}

// A log may name any year: the days far apart are counted all the same.
TEST(TransferHistory, DaysFarApart)
{
    clsUserlist users;
    add(users, "ann", Direction::upload, "a", 10, 10, "9999-12-31");
    add(users, "bob", Direction::download, "b", 20, 20, "0001-01-01");
    add(users, "ann", Direction::download, "c", 30, 30, "0001-01-01");
    add(users, "cy", Direction::upload, "d", 40, 40, "2024-13-01"); // no such day
    const TransferHistory history(users);
    EXPECT_EQ(history.oldest_day(), day("0001-01-01"));
    EXPECT_EQ(history.newest_day(), day("9999-12-31"));
    const TransferHistory::Totals all = history.totals_in(kAllTime);
    EXPECT_EQ(all.transfers(), 4);
    EXPECT_EQ(all.sums.downloaded, 50);
    const std::vector<TransferHistory::DayTally> years = history.bars(kAllTime, Step::year);
    // From year 1 to year 9999, both included. The upload with month 13 has no day and so no bar,
    // yet it is one of the 4 transfers above.
    ASSERT_EQ(years.size(), 9999U);
    EXPECT_EQ(years.front().downloaded, 50);
    EXPECT_EQ(years.back().uploaded, 10);
    EXPECT_EQ(history.users_in({day("0001-01-01"), day("0001-01-01")}).size(), 2U);
}

// Every user's figures over all time are the statistics passes' figures,
// and every period's tallies add up to the records in it. Few days, so that
// users next to each other share days.
TEST(TransferHistory, DayTalliesEqualTheSumsOverRecords)
{
    clsUserlist users;
    // A fixed seed, so that a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) {
        const std::string nick = "user" + std::to_string(random() % 2000);
        char date[16];
        // Months 03 to 07 and days 01 to 06 give at most 30 different dates, all of them valid,
        // and the text of 10 characters fits the buffer.
        std::snprintf(date, sizeof date, "2011-%02u-%02u", static_cast<unsigned>(3 + random() % 5),
                      static_cast<unsigned>(1 + random() % 6));
        // Whole sizes and their halves are exact in a double, and 5000 of them stay far below the
        // point where digits are lost. Sums therefore come out equal in whatever order they are
        // added, and the checks can ask for equality.
        const auto size = static_cast<double>(random() % 1000000);
        add(users, nick.c_str(), random() % 2 ? Direction::upload : Direction::download, "f", size, size / 2, date);
    }
    // Needed for the totals of each file list that the loop below compares with. TransferHistory
    // itself works without these passes, as the tests above show.
    run_statistics_passes(users);
    const TransferHistory history(users);
    const std::vector<TransferHistory::UserFigures> all = history.users_in(kAllTime);
    // Each generated transfer has a valid date and unbounded time takes them all, so no user is
    // left out.
    ASSERT_EQ(static_cast<std::int64_t>(all.size()), users.numUsers());
    for (const TransferHistory::UserFigures& f : all) {
        const clsFileList& list = users.user_index(f.user).filelist();
        EXPECT_EQ(f.sums.uploaded, list.size_UL_Theory());
        EXPECT_EQ(f.sums.downloaded, list.size_DL_Theory());
        EXPECT_EQ(f.sums.uploads, list.count_UL_Complete());
        EXPECT_EQ(f.sums.downloads, list.count_DL_Complete());
    }
    // The first day cuts into the generated dates and leaves out March 1 to 4; the last lies
    // beyond all of them.
    const Period period{day("2011-03-05"), day("2011-07-19")};
    double uploaded = 0;
    std::int64_t lines = 0;
    for (std::int64_t u = 0; u < users.numUsers(); ++u) {
        users.user_index(u).filelist().for_each_file([&](const clsFileProperties& f) {
            // Read without a check for an empty result, which holds only as long as the generated
            // dates are valid.
            if (!period.contains(*day_from_text(f.fdate()))) return;
            ++lines;
            if (f.direction() == Direction::upload) uploaded += f.theory_size();
        });
    }
    const TransferHistory::Totals totals = history.totals_in(period);
    EXPECT_EQ(totals.transfers(), lines);
    EXPECT_EQ(totals.sums.uploaded, uploaded);
    double in_bars = 0;
    // 2011-03-05 is a Saturday, so the first bar's week begins on February 28. The transfers of
    // March 1 to 4 lie in that week but must not be added to the bar, or the sum would exceed the
    // period's.
    for (const TransferHistory::DayTally& bar : history.bars(period, Step::week)) in_bars += bar.uploaded;
    EXPECT_EQ(in_bars, uploaded);
}

bool finishes(const HistoryCount& count)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!count.done() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return count.done();
}

TEST(HistoryCount, CountsOnItsOwnThreadWhatTheListHolds)
{
    auto users = std::make_shared<clsUserlist>();
    fill_small_list(*users);
    run_statistics_passes(*users);
    const TransferHistory direct(*users);
    HistoryCount count(users);
    ASSERT_TRUE(finishes(count));
    const std::shared_ptr<const TransferHistory> counted = count.history();
    ASSERT_TRUE(counted);
    EXPECT_EQ(count.progress(), 1.0);
    users.reset(); // the history keeps the list it reads
    const auto a = direct.users_in(kAllTime);
    const auto b = counted->users_in(kAllTime);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].user, b[i].user);
        EXPECT_EQ(a[i].sums.uploaded, b[i].sums.uploaded);
        EXPECT_EQ(a[i].sums.downloads, b[i].sums.downloads);
        EXPECT_EQ(a[i].first, b[i].first);
    }
    EXPECT_EQ(counted->totals_in(kAllTime).distinct_downloaded_files, 3); // hash A, hash B, y.bin
    ASSERT_EQ(counted->file_count(), direct.file_count());
    for (std::uint32_t f = 0; f < counted->file_count(); ++f) EXPECT_EQ(counted->file_name(f), direct.file_name(f));
}

TEST(HistoryCount, StopsWhenAskedAndGivesNothing)
{
    auto users = std::make_shared<clsUserlist>();
    for (int i = 0; i < 20000; ++i) {
        add(*users, ("user" + std::to_string(i % 300)).c_str(), i % 2 ? Direction::upload : Direction::download,
            ("file " + std::to_string(i)).c_str(), 10, 10, "2020-05-05");
    }
    run_statistics_passes(*users);
    // Asked before it starts.
    HistoryCount::hold_counts(true);
    {
        HistoryCount count(users);
        EXPECT_FALSE(count.done());
        EXPECT_EQ(count.progress(), 0.0);
        count.cancel();
        ASSERT_TRUE(finishes(count));
        EXPECT_FALSE(count.history());
    }
    HistoryCount::hold_counts(false);
    // Asked midway: the count stops within a few thousand records.
    HistoryCountControl control;
    control.cancel = true;
    EXPECT_EQ(TransferHistory::count(*users, control), nullptr);
    EXPECT_LT(control.records_done, control.records_total);
    HistoryCountControl whole;
    ASSERT_NE(TransferHistory::count(*users, whole), nullptr);
    EXPECT_EQ(whole.records_done, whole.records_total);
}

} // namespace
} // namespace brimwold
