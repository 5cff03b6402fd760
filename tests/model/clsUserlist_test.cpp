/*
 * Exercises the list of users, which gives every nickname a position in order of first appearance
 * and holds a clsFileList of transfers for each. Transfers go in as whole records through
 * insertUserInfo or as bare tallies through count_transfer. The figures need two steps in order: a
 * pass over each user's transfers, then userlist_stat_machine, which adds the users up into grand
 * totals. append merges a second list into the first and leaves the second empty, and the later
 * tests compare that merge with what adding one by one would give.
 */
#include "model/clsUserlist.h"
#include "support/alike_names.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brimwold {
namespace {

// Makes a complete record, since both sizes get the same value, with a fixed 10 seconds. Tests can
// therefore predict time totals by counting records. The record has no copy constructor, so it
// leaves here by move.
clsFileProperties record(std::string_view ulordl, double bytes, double speed, std::string name = "f")
{
    clsFileProperties r;
    r.set_FileName(std::move(name));
    r.set_sizeComp(bytes);
    r.set_sizePart(bytes);
    r.set_speed(speed);
    r.set_timetaken(10);
    r.set_ulordl(ulordl);
    return r;
}

TEST(clsUserlist, NewListHasNoUsersAndZeroTotals)
{
    clsUserlist users;
    EXPECT_EQ(users.numUsers(), 0);
    EXPECT_EQ(users.userexists("alpha"), -1);
    EXPECT_EQ(users.userexists(""), -1);
    EXPECT_EQ(users.user_info("alpha"), nullptr);
    // The lookups differ on a miss: userexists gives -1 and user_info a null pointer, but
    // user_index throws for a position outside the list.
    EXPECT_THROW(users.user_index(0), std::out_of_range);
    // Running the totals over an empty list is allowed and leaves them at zero.
    users.userlist_stat_machine();
    EXPECT_EQ(users.count_total_UL(), 0);
    EXPECT_EQ(users.size_total_DL(), 0);
    EXPECT_EQ(users.speed_users_UL(), 0);
}

TEST(clsUserlist, LooksUpUsersByExactNickname)
{
    clsUserlist users;
    EXPECT_EQ(users.add_user("alpha"), 0);
    EXPECT_EQ(users.add_user("beta"), 1);
    struct Case {
        const char* nick;
        std::int64_t position;
    };
    // The match is byte for byte: another case or a trailing space makes another name, and the
    // empty name is not found unless it was added.
    for (const Case& c : {Case{"alpha", 0}, Case{"beta", 1}, Case{"Beta", -1}, Case{"gamma", -1}, Case{"", -1},
                          Case{"beta ", -1}}) {
        EXPECT_EQ(users.userexists(c.nick), c.position) << '"' << c.nick << '"';
    }
    EXPECT_EQ(users.user_index(0).user(), "alpha");
    // Both lookups lead to the same object, so a change made through one is seen through the
    // other.
    EXPECT_EQ(users.user_info("beta"), &users.user_index(1));
    EXPECT_EQ(users.numUsers(), 2);
}

// Names the table cannot tell apart by their hashes are told apart by
// their bytes: short and long ones, and names of every length up to past
// the longest kept whole for comparing.
TEST(clsUserlist, TellsNamesApartWhoseHashesAgree)
{
    // One stem gives names of fifteen bytes or fewer, the other longer ones, so both ways of
    // keeping a name for comparison meet a hash clash.
    for (const std::string stem : {"n", "a nickname longer than fifteen bytes "}) {
        const auto [first, second] = testing::names_alike_to_the_table(stem);
        clsUserlist users;
        EXPECT_EQ(users.add_user(first), 0);
        // Asked while only the first name is in. A lookup that trusted the hash alone would answer
        // 0 here.
        EXPECT_EQ(users.userexists(second), -1) << first << " / " << second;
        EXPECT_EQ(users.find_or_add_user(second), 1);
        EXPECT_EQ(users.userexists(first), 0);
        EXPECT_EQ(users.userexists(second), 1);
    }
    clsUserlist users;
    std::vector<std::string> names;
    for (std::size_t length = 0; length <= 20; ++length) {
        names.push_back(std::string(length, 'x'));
        // A trailing zero byte counts as part of the name. If short names were padded with zeros
        // and compared without their length, "x" and "x" plus a zero byte would be one user.
        names.push_back(std::string(length, 'x') + '\0');
        if (length > 0) names.push_back(std::string(length - 1, 'x') + 'y');
    }
    for (const std::string& name : names) users.find_or_add_user(name);
    // The loop makes 21 + 21 + 20 = 62 different names. A smaller count would mean that
    // find_or_add_user took two of them for the same user.
    ASSERT_EQ(users.numUsers(), static_cast<std::int64_t>(names.size()));
    for (const std::string& name : names) {
        const std::int64_t at = users.userexists(name);
        ASSERT_GE(at, 0) << name.size();
        EXPECT_EQ(users.user_index(at).user(), name);
        // A name's key names its user and no other.
        const clsUserlist::NameKey key = clsUserlist::NameKey::of(name);
        // Names of up to 15 bytes sit whole inside the key, so the key alone can give the name
        // back. A longer one cannot be read from its key, and is_user_named is handed the full
        // name as well.
        EXPECT_EQ(key.is_long(), name.size() > 15) << name.size();
        if (!key.is_long()) {
            EXPECT_EQ(key.name(), name);
        }
        for (std::int64_t other = 0; other < users.numUsers(); ++other) {
            EXPECT_EQ(users.is_user_named(other, key, name), other == at) << name.size() << " at " << other;
        }
    }
}

TEST(clsUserlist, NicknamesAreStoredUnchanged)
{
    clsUserlist users;
    for (const char* nick : {" lead", "trail ", "MiXeD", "[a,b]", "Zoë"}) users.add_user(nick);
    EXPECT_EQ(users.user_index(0).user(), " lead");
    EXPECT_EQ(users.user_index(1).user(), "trail ");
    EXPECT_EQ(users.userexists("MiXeD"), 2);
    EXPECT_EQ(users.userexists("mixed"), -1);
    EXPECT_EQ(users.userexists("Zoë"), 4);
}

TEST(clsUserlist, InsertUserInfoFilesTheRecordItself)
{
    clsUserlist users;
    users.add_user("alpha");
    // The returned reference is to the stored record, not to the temporary passed in. It is kept
    // across the second insert and compared by address below, so filing more records must not move
    // this one.
    const clsFileProperties& first = users.insertUserInfo("alpha", record("upload", 1, 1, "one"));
    const clsFileProperties& second = users.insertUserInfo("alpha", record("download", 2, 2, "two"));
    const clsFileList& list = users.user_info("alpha")->filelist();
    ASSERT_EQ(list.filecount(), 2);
    EXPECT_EQ(&list.retrieve_file(0), &first);
    EXPECT_EQ(&list.retrieve_file(1), &second);
    EXPECT_EQ(list.retrieve_file(1).FileName(), "two");
    // Filing a record does not create its user: add_user or find_or_add_user has to come first.
    EXPECT_THROW(users.insertUserInfo("nobody", record("upload", 1, 1)), std::out_of_range);
}

TEST(clsUserlist, GrandTotals)
{
    clsUserlist users;
    users.add_user("a");
    users.add_user("b");
    users.add_user("c");
    // This name and x.DcLst below are the two counted as MyList. Such transfers still count in the
    // ordinary totals: the 6000 uploaded bytes include the 1000 of this one.
    users.insertUserInfo("a", record("upload", 1000, 10, "MyList.bz2"));
    users.insertUserInfo("a", record("download", 500, 4, "x.DcLst"));
    users.insertUserInfo("b", record("upload", 3000, 20));
    users.insertUserInfo("b", record("upload", 2000, 40));
    users.insertUserInfo("c", record("download", 7000, 8));
    run_statistics_passes(users);

    EXPECT_EQ(users.count_total_UL(), 3);
    EXPECT_EQ(users.count_total_DL(), 2);
    EXPECT_EQ(users.size_total_UL(), 6000);
    EXPECT_EQ(users.size_total_DL(), 7500);
    EXPECT_EQ(users.timetaken_total_UL(), 30);
    EXPECT_EQ(users.timetaken_total_DL(), 20);
    // The speed total adds one average per user, not one speed per transfer: b's is (20 + 40) / 2
    // = 30. speed_users_UL counts the users who contributed, which makes it the divisor for an
    // overall average.
    EXPECT_EQ(users.speed_total_UL(), 10 + 30); // a's average 10, b's average 30
    EXPECT_EQ(users.speed_users_UL(), 2);       // c has no upload
    EXPECT_EQ(users.speed_total_DL(), 4 + 8);
    EXPECT_EQ(users.speed_users_DL(), 2);
    EXPECT_EQ(users.mylist_total_UL(), 1);
    EXPECT_EQ(users.mylist_total_DL(), 1);
}

TEST(clsUserlist, StatMachineAddsToWhatIsThere)
{
    clsUserlist users;
    users.add_user("a");
    users.insertUserInfo("a", record("upload", 1000, 10, "MyList.bz2"));
    run_statistics_passes(users);
    // run_statistics_passes has already filled the totals once. They are not reset first, so a
    // second call doubles every one of them, and a caller who wants fresh totals must not call it
    // twice.
    users.userlist_stat_machine();
    EXPECT_EQ(users.count_total_UL(), 2);
    EXPECT_EQ(users.size_total_UL(), 2000);
    EXPECT_EQ(users.mylist_total_UL(), 2);
    EXPECT_EQ(users.speed_users_UL(), 2);
}

// More users than a 16-bit position holds.
TEST(clsUserlist, HoldsMoreThan32766Users)
{
    clsUserlist users;
    // Signed 16 bits end at 32767, so the positions read back below lie on that edge and well past
    // it.
    constexpr std::int64_t kUsers = 40000;
    for (std::int64_t i = 0; i < kUsers; ++i) users.add_user("user" + std::to_string(i));
    EXPECT_EQ(users.numUsers(), kUsers);
    EXPECT_EQ(users.userexists("user39999"), 39999);
    EXPECT_EQ(users.user_index(32767).user(), "user32767");
}

// A second list's users follow in their order; one already here keeps their
// place and gets the other's records after their own. Both the empty and
// the filled list take it.
TEST(clsUserlist, AppendKeepsOrderOfFirstAppearance)
{
    for (const bool start_empty : {true, false}) {
        clsUserlist users;
        if (!start_empty) {
            users.add_user("b");
            users.insertUserInfo("b", record("upload", 1, 1, "b-up"));
        }
        clsUserlist uploads;
        uploads.add_user("a");
        uploads.insertUserInfo("a", record("upload", 2, 1, "a-up"));
        uploads.add_user("b");
        uploads.insertUserInfo("b", record("upload", 3, 1, "b-up2"));
        clsUserlist downloads;
        downloads.add_user("c");
        downloads.insertUserInfo("c", record("download", 4, 1, "c-down"));
        downloads.add_user("a");
        // Nine records, so that a's list has to take in several at once behind the single upload
        // it already holds.
        for (int i = 0; i < 9; ++i) downloads.insertUserInfo("a", record("download", 5, 1, "a-down" + std::to_string(i)));

        users.append(std::move(uploads));
        users.append(std::move(downloads));
        // An emptied list is part of what append promises, so reading its count after the move is
        // intended.
        EXPECT_EQ(uploads.numUsers(), 0);
        EXPECT_EQ(downloads.numUsers(), 0);
        const std::vector<std::string> order = start_empty ? std::vector<std::string>{"a", "b", "c"}
                                                           : std::vector<std::string>{"b", "a", "c"};
        ASSERT_EQ(users.numUsers(), 3);
        for (std::int64_t i = 0; i < 3; ++i) {
            EXPECT_EQ(users.user_index(i).user(), order[static_cast<std::size_t>(i)]);
            // The name lookup must agree with the new positions: a user who was at 0 in the other
            // list may now be at 1.
            EXPECT_EQ(users.userexists(order[static_cast<std::size_t>(i)]), i);
        }
        const clsFileList& a = users.user_info("a")->filelist();
        ASSERT_EQ(a.filecount(), 10);
        EXPECT_EQ(a.retrieve_file(0).FileName(), "a-up");
        for (std::int64_t r = 1; r < 10; ++r) EXPECT_EQ(a.retrieve_file(r).FileName(), "a-down" + std::to_string(r - 1));
        EXPECT_EQ(users.user_info("b")->filelist().filecount(), start_empty ? 1 : 2);
        // The list goes on taking users and records.
        users.insertUserInfo("c", record("upload", 6, 1, "c-up"));
        users.add_user("d");
        EXPECT_EQ(users.user_info("c")->filelist().retrieve_file(1).FileName(), "c-up");
        run_statistics_passes(users);
        // c's 4 bytes and nine times 5 from a give 49. The c-up record added after the merge is an
        // upload and stays out of it.
        EXPECT_EQ(users.size_total_DL(), 4 + 9 * 5);
        EXPECT_EQ(users.numUsers(), 4);
    }
}

// Long lists merge on two threads: every user and record still lands
// where a one-by-one merge puts it, the new users in the other's order.
std::string numbered(const char* prefix, int n)
{
    std::string text(prefix);
    text += std::to_string(n);
    return text;
}

TEST(clsUserlist, LongListsMergeLikeShortOnes)
{
    constexpr int kUsers = 20000; // over the two-thread threshold and a block of users
    // A few users have records in many chunks, so lists of chunks grow
    // while both threads merge.
    const auto later_records = [](int i) { return i % 97 == 0 ? 60 : 1 + i % 3; };
    clsUserlist users;
    // This list gets only the even numbers, one upload each. The other holds all 20,000 users, so
    // half of its users meet one already here and half are new.
    for (int i = 0; i < kUsers; i += 2) {
        const std::string name = numbered("u", i);
        users.add_user(name);
        users.insertUserInfo(name, record("upload", i, 1, name + "-up"));
    }
    clsUserlist later;
    // Filled from the highest number down, so that the order of the new users shows whether the
    // merge kept the other list's order or sorted by name or number.
    for (int i = kUsers - 1; i >= 0; --i) {
        const std::string name = numbered("u", i);
        later.add_user(name);
        for (int r = 0; r < later_records(i); ++r) later.insertUserInfo(name, record("download", r, 1, name + numbered("-down", r)));
    }
    users.append(std::move(later));
    ASSERT_EQ(users.numUsers(), kUsers);
    for (int k = 0; k < kUsers / 2; ++k) EXPECT_EQ(users.user_index(k).user(), numbered("u", 2 * k));
    // The new ones, the odd numbers, in the other list's order: downwards.
    for (int k = 0; k < kUsers / 2; ++k) {
        // Position 10000 holds u19999, position 10001 holds u19997, and so on down to u1 at the
        // end.
        EXPECT_EQ(users.user_index(kUsers / 2 + k).user(), numbered("u", kUsers - 1 - 2 * k));
    }
    for (int i = 0; i < kUsers; ++i) {
        const std::string name = numbered("u", i);
        const clsFileList& files = users.user_info(name)->filelist();
        const int ups = i % 2 == 0 ? 1 : 0;
        ASSERT_EQ(files.filecount(), ups + later_records(i)) << name;
        if (ups) {
            EXPECT_EQ(files.retrieve_file(0).FileName(), name + "-up");
        }
        // An even-numbered user's own upload comes first and shifts the downloads by one. u0 has 1
        // + 60 = 61 records, u1 only its 1 + 1 = 2 downloads.
        for (int r = 0; r < later_records(i); ++r) EXPECT_EQ(files.retrieve_file(ups + r).FileName(), name + numbered("-down", r));
    }
    // The merged lists go on taking records, and the passes read them all.
    users.insertUserInfo("u0", record("upload", 7, 1, "u0-again"));
    const clsFileList& first = users.user_info("u0")->filelist();
    ASSERT_EQ(first.filecount(), 1 + later_records(0) + 1);
    EXPECT_EQ(first.retrieve_file(first.filecount() - 1).FileName(), "u0-again");
    run_statistics_passes(users);
    // u0's first upload has size 0, yet its two sizes agree, so it counts as complete along with
    // the one just added.
    EXPECT_EQ(first.count_UL_Complete(), 2);
    EXPECT_EQ(first.count_DL_Complete(), later_records(0));
}

// Lists kept for their figures, as each log's reader keeps them, merge their
// tallies: a user here takes the other's download tally, a new one comes
// with it. The figures stay right once the list merged in is gone, on both
// the one-thread and the two-thread merge, and passed or not.
TEST(clsUserlist, CountedFiguresOutliveTheListMergedIn)
{
    // 10 users stay on the one-thread merge, while 6000 are enough for the two-thread one.
    for (const int users_each : {10, 6000}) {
        for (const bool passed : {false, true}) {
            SCOPED_TRACE(std::to_string(users_each) + (passed ? " passed" : " not passed"));
            const auto up = [](int i) { return 1000.0 * i + 1; };
            // Sizes differ per user, so a tally merged into the wrong user shows up. They are
            // whole numbers or simple fractions that a double holds exactly, which is why the sums
            // below can be compared for equality.
            const auto down = [](int i) { return 0.5 * i + 3; };
            clsUserlist users;
            for (int i = 0; i < users_each; ++i) {
                const std::int64_t at = users.find_or_add_user(numbered("u", i));
                for (int n = 0; n < 1 + i % 3; ++n) {
                    // Only a user's second upload is marked as a file list. Users with one upload
                    // therefore have a MyList count of 0 and the others 1.
                    users.user_index(at).filelist().count_transfer({up(i), up(i), 1, 2, Direction::upload, n == 1});
                }
            }
            {
                clsUserlist later; // every other user of ours, then as many new ones
                for (int i = 0; i < 2 * users_each; i += 2) {
                    const std::int64_t at = later.find_or_add_user(numbered("u", i));
                    // Half of the size is moved, so the same amount goes to the theory size and to
                    // the partial size.
                    later.user_index(at).filelist().count_transfer({down(i), down(i) / 2, 4, 8, Direction::download, false});
                }
                if (passed) {
                    run_user_passes(users);
                    run_user_passes(later);
                }
                // The block ends right after this and destroys later. A figure still held by
                // reference to that list would be read from freed memory by the checks below.
                users.append(std::move(later));
            }
            // Where the passes ran before the merge they are not run again, so append itself has
            // to combine finished figures.
            if (!passed) run_user_passes(users);
            users.userlist_stat_machine();
            // With 10 users each, the other list holds u0, u2 up to u18. Five of them are already
            // here and five are new, which makes 15.
            ASSERT_EQ(users.numUsers(), users_each + users_each / 2);
            double uploaded = 0;
            double downloaded = 0;
            for (int i = 0; i < users_each + users_each / 2 * 2; ++i) {
                const clsUser* user = users.user_info(numbered("u", i));
                // Odd numbers from users_each upwards were added to neither list.
                if (i >= users_each && i % 2 != 0) {
                    EXPECT_EQ(user, nullptr);
                    continue;
                }
                ASSERT_NE(user, nullptr) << i;
                const clsFileList& f = user->filelist();
                const int ups = i < users_each ? 1 + i % 3 : 0;
                const int downs = i % 2 == 0 ? 1 : 0;
                ASSERT_EQ(f.count_UL_Complete(), ups) << i;
                ASSERT_EQ(f.count_UL_MyList(), ups > 1 ? 1 : 0) << i;
                // For u4: two uploads of 4001 make 8002. Its download size is 5, so 2.5 was moved,
                // 2.5 is left over, and the time is 8.
                ASSERT_EQ(f.size_UL_Theory(), ups * up(i)) << i;
                ASSERT_EQ(f.count_DL_Complete(), downs) << i;
                ASSERT_EQ(f.size_DL_Theory(), downs * down(i) / 2) << i;
                ASSERT_EQ(f.size_DL_Partial(), downs * (down(i) - down(i) / 2)) << i;
                ASSERT_EQ(f.timetaken_DL(), downs * 8) << i;
                uploaded += ups * up(i);
                downloaded += downs * down(i) / 2;
            }
            EXPECT_EQ(users.size_total_UL(), uploaded);
            EXPECT_EQ(users.size_total_DL(), downloaded);
            // A user who came over goes on counting transfers of either direction.
            clsFileList& last = users.user_index(users.numUsers() - 1).filelist();
            last.count_transfer({7, 7, 1, 1, Direction::upload, false});
            last.count_transfer({9, 9, 1, 1, Direction::download, false});
            EXPECT_EQ(last.size_UL_Theory(), 7);
            EXPECT_EQ(last.size_DL_Theory(), down(2 * users_each - 2) / 2 + 9);
        }
    }
}

} // namespace
} // namespace brimwold
