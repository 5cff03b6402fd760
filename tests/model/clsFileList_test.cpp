#include "model/clsFileList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace brimwold {
namespace {

clsFileProperties make_record(std::string_view ulordl, double comp, double part, std::string name, double speed,
                              double timetaken)
{
    clsFileProperties r;
    r.set_FileName(std::move(name));
    r.set_sizeComp(comp);
    r.set_sizePart(part);
    r.set_speed(speed);
    r.set_timetaken(timetaken);
    r.set_ulordl(ulordl);
    return r;
}

// One user's five transfers: a file list upload, two resumed uploads, a
// download whose part exceeds the whole, a complete download. The uploads
// are one complete and two partial, so complete and partial cannot be mixed up.
clsFileList five_record_list()
{
    clsFileList list;
    list.add_file(make_record("upload", 1000, 1000, "MyList.bz2", 5, 10));
    list.add_file(make_record("upload", 5000, 1200, "C:\\Share\\song.mp3", 10.5, 60));
    list.add_file(make_record("upload", 3000, 500, "C:\\Share\\film.avi", 8.5, 20));
    list.add_file(make_record("download", 1200, 5000, "C:\\DC++\\FileLists\\bob.DcLst", 2.5, 30));
    list.add_file(make_record("download", 800, 800, "C:\\DC++\\Downloads\\a.txt", 3.5, 5));
    return list;
}

TEST(clsFileList, NewListIsEmptyWithZeroTallies)
{
    const clsFileList list;
    EXPECT_EQ(list.filecount(), 0);
    EXPECT_EQ(list.count_UL_Complete(), 0);
    EXPECT_EQ(list.size_DL_Theory(), 0);
    EXPECT_EQ(list.speed_UL_average(), 0);
    EXPECT_EQ(list.speed_DL_average(), 0);
}

TEST(clsFileList, KeepsTheAddedObjectsInOrder)
{
    clsFileList list;
    const clsFileProperties* a = &list.add_file(make_record("upload", 1, 1, "A", 0, 0));
    const clsFileProperties* b = &list.add_file(make_record("upload", 2, 2, "B", 0, 0));
    const clsFileProperties* c = &list.add_file(make_record("download", 3, 3, "C", 0, 0));
    EXPECT_EQ(list.filecount(), 3);
    EXPECT_EQ(&list.retrieve_file(0), a);
    EXPECT_EQ(&list.retrieve_file(1), b);
    EXPECT_EQ(&list.retrieve_file(2), c);
    EXPECT_EQ(list.retrieve_file(2).FileName(), "C");
    EXPECT_THROW(list.retrieve_file(3), std::out_of_range);
    EXPECT_THROW(list.retrieve_file(-1), std::out_of_range);
}

TEST(clsFileList, TalliesStayZeroUntilStatsMachine)
{
    clsFileList list = five_record_list();
    EXPECT_EQ(list.count_UL_Complete(), 0);
    EXPECT_EQ(list.size_UL_Theory(), 0);
    list.stats_machine();
    EXPECT_EQ(list.count_UL_Complete(), 3);
}

TEST(clsFileList, StatsMachineOnFiveRecords)
{
    clsFileList list = five_record_list();
    list.stats_machine();

    EXPECT_EQ(list.size_UL_Theory(), 2700); // 1000 + 1200 + 500 bytes moved
    EXPECT_EQ(list.count_UL_Complete(), 3);
    EXPECT_EQ(list.count_UL_Partial(), 2);
    EXPECT_EQ(list.count_UL_MyList(), 1);
    EXPECT_EQ(list.timetaken_UL(), 90);
    EXPECT_EQ(list.speed_UL_average(), 8.0); // 24 over the three uploads

    EXPECT_EQ(list.size_DL_Theory(), 5800); // 5000 + 800, never negative
    EXPECT_EQ(list.count_DL_Complete(), 2);
    EXPECT_EQ(list.count_DL_Partial(), 1);
    EXPECT_EQ(list.count_DL_MyList(), 1);
    EXPECT_EQ(list.timetaken_DL(), 35);
    EXPECT_EQ(list.speed_DL_average(), 3.0); // 6 over the two downloads

    EXPECT_EQ(list.size_UL_Complete(), 9000);
    EXPECT_EQ(list.size_UL_Partial(), 6300);
    EXPECT_EQ(list.size_DL_Complete(), 2000);
    EXPECT_EQ(list.size_DL_Partial(), -3800);
    EXPECT_EQ(list.count_UL_Complete() + list.count_DL_Complete(), list.filecount());
}

TEST(clsFileList, QueryPasses)
{
    const clsFileList list = five_record_list();
    struct SizeCase {
        const char* direction;
        const char* selector;
        double expected;
    };
    for (const SizeCase& c : {SizeCase{"upload", "theory", 2700}, SizeCase{"upload", "complete", 9000},
                              SizeCase{"upload", "partial", 6300}, SizeCase{"download", "theory", 5800},
                              SizeCase{"download", "complete", 2000}, SizeCase{"download", "partial", -3800},
                              SizeCase{"Upload", "theory", 0}, SizeCase{"upload", "total", 0}}) {
        EXPECT_EQ(list.size_machine(c.direction, c.selector), c.expected) << c.direction << " " << c.selector;
    }
    struct CountCase {
        const char* direction;
        const char* selector;
        std::int64_t expected;
    };
    for (const CountCase& c : {CountCase{"upload", "theory", 3}, CountCase{"upload", "complete", 1},
                               CountCase{"upload", "partial", 2}, CountCase{"download", "theory", 2},
                               CountCase{"download", "complete", 1}, CountCase{"download", "partial", 1},
                               CountCase{"Upload", "theory", 0}, CountCase{"upload", "total", 0}}) {
        EXPECT_EQ(list.count_machine(c.direction, c.selector), c.expected) << c.direction << " " << c.selector;
    }
    EXPECT_EQ(clsFileList{}.size_machine("upload", "theory"), 0);
    EXPECT_EQ(clsFileList{}.count_machine("upload", "theory"), 0);
}

// File lists under the names of every era of the clients.
TEST(clsFileList, FileListNames)
{
    struct Case {
        const char* direction;
        const char* name;
        bool file_list;
    };
    for (const Case& c : {
             Case{"upload", "MyList.DcLst", true},
             Case{"upload", "MyList.bz2", true},
             Case{"upload", "C:\\Program Files\\DC++\\MyList.bz2", true},
             Case{"upload", "files.xml.bz2", true},
             Case{"upload", "/home/me/.dc++/files.xml.bz2", true},
             Case{"upload", "Partial file list", true},
             Case{"upload", "Partial file list: /Music", true},
             Case{"upload", "mylist.bz2", false},
             Case{"upload", "C:\\Share\\MyList.bz2.bak", false},
             Case{"upload", "C:\\Share\\x.DcLst", false},
             Case{"download", "C:\\DC++\\bob.DcLst", true},
             Case{"download", ".DcLst", true},
             Case{"download", "bob.dclst", false},
             Case{"download", "C:\\DC++\\FileLists\\bob.xml.bz2", true},
             Case{"download", "/home/me/.dc++/FileLists/NightOwl.Q4WQMV7Q2X4YYKBEQNQ6RKJK3W4NZ2N7ZHYBGRA.xml.bz2", true},
             Case{"download", "C:\\DC++\\FileLists\\bob", true},
             Case{"download", "C:\\DC++\\filelists\\bob", false},
             Case{"download", "C:\\MyFileLists\\bob", false},
             Case{"download", "C:\\Downloads\\FileLists", false},
             // Longer paths, the folder's first byte elsewhere too, the name
             // across sixteen bytes, and at the end with nothing after it.
             Case{"download", "FileLists\\bob.txt.and.more", true},
             Case{"download", "C:\\Fotos\\Family\\Films\\FileLists\\x", true},
             Case{"download", "D:\\0123456789\\FileLists/x", true},
             Case{"download", "D:\\0123456789ab\\FileLists\\x", true},
             Case{"download", "D:\\0123456789abcdefghijklmno\\FileLists\\x", true},
             Case{"download", "C:\\Share\\Music\\Folder\\FileListsX\\y", false},
             Case{"download", "C:\\Share\\Music\\Fi\\FileLists", false},
             Case{"download", "a.txt", false},
             Case{"download", "MyList.bz2", false},
         }) {
        clsFileList list;
        list.add_file(make_record(c.direction, 1, 1, c.name, 1, 1));
        list.stats_machine();
        EXPECT_EQ(list.count_UL_MyList() + list.count_DL_MyList(), c.file_list ? 1 : 0) << c.direction << " " << c.name;
        EXPECT_EQ(list.count_UL_Complete() + list.count_DL_Complete(), 1) << c.name;
    }
}

// Speed sums keep their fractions in both directions; each average divides
// by the records of its own direction.
TEST(clsFileList, AverageSpeedsPerDirection)
{
    clsFileList list;
    list.add_file(make_record("upload", 1, 1, "a", 10.5, 1));
    list.add_file(make_record("upload", 1, 1, "b", 20.25, 1));
    list.add_file(make_record("download", 1, 1, "c", 8.4, 1));
    list.add_file(make_record("download", 1, 1, "d", 8.6, 1));
    list.stats_machine();
    EXPECT_DOUBLE_EQ(list.speed_UL_average(), 15.375);
    EXPECT_DOUBLE_EQ(list.speed_DL_average(), 8.5);

    clsFileList uploads_only;
    uploads_only.add_file(make_record("upload", 1, 1, "a", 42.5, 1));
    uploads_only.stats_machine();
    EXPECT_EQ(uploads_only.speed_UL_average(), 42.5);
    EXPECT_EQ(uploads_only.speed_DL_average(), 0);
}

TEST(clsFileList, RecordsOfNoDirectionAreSkipped)
{
    clsFileList list;
    list.add_file(make_record("Upload", 100, 100, "a", 1, 1));
    list.stats_machine();
    EXPECT_EQ(list.filecount(), 1);
    EXPECT_EQ(list.count_UL_Complete() + list.count_DL_Complete(), 0);
    EXPECT_EQ(list.size_UL_Theory(), 0);
}

// A list on its own keeps its records in its own memory: appended to
// another, they outlive the list they came from.
TEST(clsFileList, AppendedRecordsOutliveTheirList)
{
    for (const bool first_empty : {true, false}) {
        clsFileList list;
        if (!first_empty) list.add_file(make_record("upload", 1, 1, "C:\\Share\\first.mp3", 1, 1));
        {
            clsFileList later;
            for (int i = 0; i < 50; ++i) later.add_file(make_record("download", 2, 2, "D:\\later" + std::to_string(i), 1, 1));
            list.append(std::move(later));
            EXPECT_EQ(later.filecount(), 0);
        }
        const std::int64_t offset = first_empty ? 0 : 1;
        ASSERT_EQ(list.filecount(), 50 + offset);
        for (int i = 0; i < 50; ++i) EXPECT_EQ(list.retrieve_file(offset + i).FileName(), "D:\\later" + std::to_string(i));
        list.add_file(make_record("download", 3, 3, "after", 1, 1));
        EXPECT_EQ(list.retrieve_file(50 + offset).FileName(), "after");
        list.stats_machine();
        EXPECT_EQ(list.size_DL_Theory(), 50 * 2 + 3);
    }
}

// A list moves whole, its tallies with it; the list moved from is empty
// and takes records of its own again. Tallied lists merge their tallies.
TEST(clsFileList, MovesLeaveAnEmptyListAndMergeTallies)
{
    clsFileList first = five_record_list();
    first.stats_machine();
    clsFileList moved(std::move(first));
    EXPECT_EQ(first.filecount(), 0); // NOLINT: moved from on purpose
    EXPECT_EQ(first.count_UL_Complete(), 0);
    first.add_file(make_record("upload", 7, 7, "C:\\again.mp3", 1, 1));
    ASSERT_EQ(first.filecount(), 1);
    EXPECT_EQ(first.retrieve_file(0).FileName(), "C:\\again.mp3");
    ASSERT_EQ(moved.filecount(), 5);
    EXPECT_EQ(moved.retrieve_file(4).FileName(), "C:\\DC++\\Downloads\\a.txt");
    EXPECT_EQ(moved.count_UL_Complete(), 3);

    clsFileList assigned;
    assigned = std::move(moved);
    EXPECT_EQ(moved.filecount(), 0); // NOLINT: moved from on purpose
    EXPECT_EQ(assigned.size_DL_Theory(), 5000 + 800);
    first.stats_machine();
    assigned.append(std::move(first));
    EXPECT_EQ(assigned.filecount(), 6);
    EXPECT_EQ(assigned.count_UL_Complete(), 4);
    EXPECT_EQ(assigned.size_UL_Theory(), 1000 + 1200 + 500 + 7);
    EXPECT_EQ(assigned.retrieve_file(5).FileName(), "C:\\again.mp3");
}

// Tallies are summed while records are filed, so they must come out as a
// pass over the records would add them, to the last bit, however lists were
// joined first. 2^53 + 1 rounds back down, so summing the two lists on their
// own and then adding the sums would give 2^53 + 2, not the pass's 2^53.
TEST(clsFileList, TalliesOfJoinedListsAreThePassOverTheirRecords)
{
    constexpr double kBig = 9007199254740992.0; // 2^53
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, double>> first;
        std::vector<std::pair<const char*, double>> second;
    };
    const std::vector<Case> cases = {
        {"one direction each", {{"upload", kBig}, {"upload", 1}}, {{"download", kBig}, {"download", 1}}},
        {"uploads in both", {{"upload", kBig}}, {{"upload", 1}, {"upload", 1}}},
        {"both directions in both", {{"download", 1}, {"upload", kBig}}, {{"upload", 1}, {"download", kBig}}},
        {"an empty list first", {}, {{"upload", kBig}, {"upload", 1}, {"upload", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsFileList joined;
        clsFileList second;
        clsFileList reference; // every record filed in order into one list
        for (const auto& [ulordl, bytes] : c.first) {
            joined.add_file(make_record(ulordl, bytes, bytes, "f", bytes, bytes));
            reference.add_file(make_record(ulordl, bytes, bytes, "f", bytes, bytes));
        }
        for (const auto& [ulordl, bytes] : c.second) {
            second.add_file(make_record(ulordl, bytes, bytes, "f", bytes, bytes));
            reference.add_file(make_record(ulordl, bytes, bytes, "f", bytes, bytes));
        }
        joined.append(std::move(second));
        EXPECT_EQ(joined.size_UL_Theory(), 0); // nothing shown before the pass
        joined.stats_machine();
        reference.stats_machine();
        for (const char* ulordl : {"upload", "download"}) {
            const bool up = std::string_view(ulordl) == "upload";
            const double passed = joined.size_machine(ulordl, "theory"); // read from the records
            EXPECT_EQ(up ? joined.size_UL_Theory() : joined.size_DL_Theory(), passed) << ulordl;
            EXPECT_EQ(up ? reference.size_UL_Theory() : reference.size_DL_Theory(), passed) << ulordl;
            EXPECT_EQ(up ? joined.timetaken_UL() : joined.timetaken_DL(), passed) << ulordl;
            EXPECT_EQ(up ? joined.count_UL_Complete() : joined.count_DL_Complete(), joined.count_machine(ulordl, "theory"));
        }
    }
    // Records filed after the pass stay out of the tallies until another
    // pass, which adds every record again.
    clsFileList list;
    list.add_file(make_record("upload", 5, 5, "f", 1, 1));
    list.stats_machine();
    list.add_file(make_record("upload", 7, 7, "f", 1, 1));
    EXPECT_EQ(list.size_UL_Theory(), 5);
    list.stats_machine();
    EXPECT_EQ(list.size_UL_Theory(), 5 + 5 + 7);
}

// A list kept for its figures counts each transfer as a pass adds its
// record, from a transfer's values or from a record not stored: the same
// figures to the last bit, and no records.
TEST(clsFileList, CountedTransfersGiveTheFiguresOfTheirRecords)
{
    constexpr double kBig = 9007199254740992.0; // 2^53: sums depend on order
    std::vector<clsFileProperties> records;
    for (clsFileList list = five_record_list(); const clsFileProperties* r : {&list.retrieve_file(0), &list.retrieve_file(1),
                                                                              &list.retrieve_file(2), &list.retrieve_file(3),
                                                                              &list.retrieve_file(4)}) {
        records.push_back(make_record(r->ulordl(), r->sizeComp(), r->sizePart(), std::string(r->FileName()), r->speed(),
                                      r->timetaken()));
    }
    for (int i = 0; i < 3; ++i) {
        records.push_back(make_record("upload", i == 0 ? kBig : 1, i == 0 ? kBig : 1, "f", i == 0 ? kBig : 0.1, 1));
        records.push_back(make_record("download", kBig, 1, "C:\\DC++\\FileLists\\x.xml.bz2", 0.7, kBig));
    }
    records.push_back(make_record("sideways", 4, 4, "MyList.bz2", 1, 1)); // counted nowhere

    clsFileList filed;
    clsFileList from_values;
    clsFileList from_records;
    for (const clsFileProperties& r : records) {
        filed.add_file(make_record(r.ulordl(), r.sizeComp(), r.sizePart(), std::string(r.FileName()), r.speed(), r.timetaken()));
        const std::string date = r.fdate();
        const std::string time = r.ftime();
        from_values.count_transfer(clsFileList::figures_of(
            TransferValues{r.FileName(), date, time, r.sizeComp(), r.sizePart(), r.speed(), r.timetaken(), r.direction(), {}}));
        from_records.count_transfer(clsFileList::figures_of(r));
    }
    filed.stats_machine();
    from_values.stats_machine(); // shows the sums, adds nothing
    from_records.stats_machine();
    for (const clsFileList* counted : {&from_values, &from_records}) {
        EXPECT_EQ(counted->filecount(), 0);
        EXPECT_EQ(counted->size_UL_Theory(), filed.size_UL_Theory());
        EXPECT_EQ(counted->size_DL_Theory(), filed.size_DL_Theory());
        EXPECT_EQ(counted->size_UL_Complete(), filed.size_UL_Complete());
        EXPECT_EQ(counted->size_DL_Complete(), filed.size_DL_Complete());
        EXPECT_EQ(counted->size_UL_Partial(), filed.size_UL_Partial());
        EXPECT_EQ(counted->size_DL_Partial(), filed.size_DL_Partial());
        EXPECT_EQ(counted->speed_UL_average(), filed.speed_UL_average());
        EXPECT_EQ(counted->speed_DL_average(), filed.speed_DL_average());
        EXPECT_EQ(counted->timetaken_UL(), filed.timetaken_UL());
        EXPECT_EQ(counted->timetaken_DL(), filed.timetaken_DL());
        EXPECT_EQ(counted->count_UL_Complete(), 6);
        EXPECT_EQ(counted->count_DL_Complete(), 5);
        EXPECT_EQ(counted->count_UL_Partial(), filed.count_UL_Partial());
        EXPECT_EQ(counted->count_DL_Partial(), 4);
        EXPECT_EQ(counted->count_UL_MyList(), 1);
        EXPECT_EQ(counted->count_DL_MyList(), 4);
    }
    // Nothing is kept to count again: a transfer counted after the pass shows at once.
    from_values.count_transfer(clsFileList::figures_of(records[1]));
    EXPECT_EQ(from_values.size_UL_Theory(), filed.size_UL_Theory() + records[1].sizePart());
}

// A move takes the list's own arena along, its chunk and tallies with it,
// and the list moved from is free to take records of its own.
TEST(clsFileList, AListOfOneChunkMovesWhole)
{
    clsFileList source;
    source.add_file(make_record("upload", 1, 1, "one", 1, 1));
    source.add_file(make_record("download", 2, 2, "two", 1, 1));
    clsFileList moved(std::move(source));
    source.add_file(make_record("upload", 9, 9, "other", 1, 1)); // NOLINT: reused on purpose
    clsFileList assigned;
    assigned = std::move(moved);
    moved.add_file(make_record("upload", 8, 8, "another", 1, 1)); // NOLINT: reused on purpose
    ASSERT_EQ(assigned.filecount(), 2);
    EXPECT_EQ(assigned.retrieve_file(0).FileName(), "one");
    EXPECT_EQ(assigned.retrieve_file(1).FileName(), "two");
    for (int i = 0; i < 10; ++i) assigned.add_file(make_record("upload", 3, 3, "more" + std::to_string(i), 1, 1));
    ASSERT_EQ(assigned.filecount(), 12);
    EXPECT_EQ(assigned.retrieve_file(11).FileName(), "more9");
    std::vector<std::string> names;
    assigned.for_each_file([&](const clsFileProperties& f) { names.emplace_back(f.FileName()); });
    EXPECT_EQ(names.front(), "one");
    EXPECT_EQ(names.size(), 12u);
    assigned.stats_machine();
    EXPECT_EQ(assigned.size_UL_Theory(), 1 + 10 * 3);
    EXPECT_EQ(source.retrieve_file(0).FileName(), "other");
    EXPECT_EQ(moved.retrieve_file(0).FileName(), "another");
}

// Far more records than a 16-bit count holds, none dropped.
TEST(clsFileList, HoldsMoreThan32767Records)
{
    clsFileList list;
    constexpr std::int64_t kRecords = 70000;
    for (std::int64_t i = 0; i < kRecords; ++i) list.add_file(make_record("download", 10, 10, "f", 40000, 1));
    list.stats_machine();
    EXPECT_EQ(list.filecount(), kRecords);
    EXPECT_EQ(list.count_DL_Complete(), kRecords);
    EXPECT_EQ(list.size_DL_Theory(), 10.0 * kRecords);
    EXPECT_EQ(list.speed_DL_average(), 40000);
    EXPECT_EQ(list.timetaken_DL(), kRecords);
}

} // namespace
} // namespace brimwold
