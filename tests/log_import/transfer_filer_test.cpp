#include "log_import/log_line_parser.h"
#include "log_import/transfer_filer.h"
#include "support/alike_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimwold {
namespace {

// The transfers of `users` distinct nicknames, each name coming back now
// and then, in both directions, some with sizes whose sums depend on order.
struct Transfer {
    std::string nickname;
    std::string file;
    double size;
    Direction direction;
};

std::vector<Transfer> transfers(int users)
{
    std::vector<Transfer> all;
    for (int i = 0; i < 3 * users; ++i) {
        const int user = (i * 7919) % users; // every user, in a scattered order
        const double size = i % 5 == 0 ? 9007199254740992.0 : 1.0 + i % 3;
        all.push_back({"user" + std::to_string(user), "file" + std::to_string(i), size,
                       i % 4 == 0 ? Direction::download : Direction::upload});
    }
    return all;
}

TransferValues values_of(const Transfer& t)
{
    return {t.file, "2024-01-02", "03:04", t.size, t.size, 1.5, 2, t.direction, {}};
}

// Filed two lines late, with records read another way now and then in
// between, the users, their order, their records and their tallies are
// those of filing every transfer at once; a filer keeping figures only gives
// the same users and tallies without records. Enough users to make the
// filer wait.
TEST(TransferFiler, FilesAsFilingAtOnceWould)
{
    for (const int users : {10, 50000}) {
        for (const TransferFiler::Keeping keeping : {TransferFiler::Keeping::records, TransferFiler::Keeping::figures}) {
            const bool records = keeping == TransferFiler::Keeping::records;
            SCOPED_TRACE(std::to_string(users) + (records ? " records" : " figures"));
            const std::vector<Transfer> all = transfers(users);
            clsUserlist at_once;
            clsUserlist late;
            TransferFiler filer(late, keeping);
            for (std::size_t i = 0; i < all.size(); ++i) {
                file_transfer(at_once, all[i].nickname, values_of(all[i]));
                if (i % 1000 == 999) {
                    // Another way of filing: what waits goes first.
                    clsFileProperties record(values_of(all[i]));
                    filer.file_record(all[i].nickname, std::move(record));
                } else {
                    filer.file(all[i].nickname, values_of(all[i]));
                }
            }
            filer.flush();
            run_statistics_passes(at_once);
            run_statistics_passes(late);
            ASSERT_EQ(late.numUsers(), at_once.numUsers());
            for (std::int64_t u = 0; u < at_once.numUsers(); ++u) {
                const clsUser& expected = at_once.user_index(u);
                const clsUser& got = late.user_index(u);
                ASSERT_EQ(got.user(), expected.user());
                ASSERT_EQ(got.filelist().filecount(), records ? expected.filelist().filecount() : 0) << expected.user();
                for (std::int64_t r = 0; r < got.filelist().filecount(); ++r) {
                    EXPECT_EQ(got.filelist().retrieve_file(r).FileName(), expected.filelist().retrieve_file(r).FileName());
                }
                EXPECT_EQ(got.filelist().size_UL_Theory(), expected.filelist().size_UL_Theory()) << expected.user();
                EXPECT_EQ(got.filelist().size_DL_Theory(), expected.filelist().size_DL_Theory()) << expected.user();
                EXPECT_EQ(got.filelist().count_UL_Complete(), expected.filelist().count_UL_Complete()) << expected.user();
            }
            EXPECT_EQ(late.size_total_UL(), at_once.size_total_UL());
            EXPECT_EQ(late.count_total_DL(), at_once.count_total_DL());
        }
    }
}

// Two names whose hashes agree in every bit the table keeps, filed by
// turns by a filer that waits from the first line: the user found for one
// when it is asked for ahead is the other, and each keeps its own.
TEST(TransferFiler, TellsApartNamesWhoseHashesAgree)
{
    // Names kept whole in a key and longer ones.
    for (const std::string stem : {"n", "a nickname longer than fifteen bytes "}) {
        const auto [first, second] = testing::names_alike_to_the_table(stem);
        const std::vector<Transfer> all{{first, "a", 1, Direction::upload},  {second, "b", 2, Direction::upload},
                                        {first, "c", 4, Direction::upload},  {second, "d", 8, Direction::upload},
                                        {second, "e", 16, Direction::upload}, {first, "f", 32, Direction::upload}};
        for (const TransferFiler::Keeping keeping : {TransferFiler::Keeping::records, TransferFiler::Keeping::figures}) {
            clsUserlist users;
            TransferFiler filer(users, keeping, 0);
            for (const Transfer& t : all) filer.file(t.nickname, values_of(t));
            filer.flush();
            run_statistics_passes(users);
            ASSERT_EQ(users.numUsers(), 2);
            EXPECT_EQ(users.user_index(0).user(), first);
            EXPECT_EQ(users.user_index(1).user(), second);
            EXPECT_EQ(users.user_index(0).filelist().size_UL_Theory(), 1 + 4 + 32);
            EXPECT_EQ(users.user_index(1).filelist().size_UL_Theory(), 2 + 8 + 16);
        }
    }
}

} // namespace
} // namespace brimwold
