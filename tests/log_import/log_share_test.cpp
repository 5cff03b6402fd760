#include "log_import/log_share.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace brimwold {
namespace {

// The owner's side as read_log_lines drives it, with the helper's on this
// thread or another.
TEST(LogShare, AHelperClaimsTheLaterHalfOfWhatIsLeft)
{
    LogShare share(100, 0);
    int taken = 0;
    share.open_file("log", [&](HelpedPart&) { ++taken; });
    EXPECT_EQ(share.may_read(0, 50, 1000, true), 50u);
    // Waits until the owner has read its first bytes.
    std::optional<LogShare::Part> part;
    std::thread helper([&] { part = share.claim(); });
    EXPECT_EQ(share.may_read(50, 50, 1000, true), 50u);
    helper.join();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->from, 550u); // half of the 900 bytes after what the owner may read
    EXPECT_EQ(part->size, 1000u);
    // The owner reads up to the part, never into it.
    EXPECT_EQ(share.may_read(100, 1000, 1000, true), 450u);
    EXPECT_EQ(share.may_read(550, 1000, 1000, true), 0u);

    for (const std::uint64_t begin : {std::uint64_t{560}, std::uint64_t{561}}) {
        auto helped = std::make_unique<HelpedPart>();
        helped->begin = begin;
        helped->end = 990;
        share.give(std::move(helped));
        // A part that does not begin where the owner's line ended is not taken.
        EXPECT_EQ(share.handed_over(560), begin == 560 ? 990u : 560u);
        EXPECT_EQ(taken, 1);
        share.reader_done();
        share.open_file("log", [&](HelpedPart&) { ++taken; });
        share.may_read(0, 50, 1000, true);
        share.may_read(50, 50, 1000, true);
        ASSERT_TRUE(share.claim());
        share.may_read(100, 450, 1000, true);
    }
}

TEST(LogShare, NothingIsClaimedThatIsNotWorthIt)
{
    struct Case {
        std::uint64_t least;
        bool shareable;
        bool finish_first;
    };
    for (const Case c : {Case{1000, true, false}, Case{1, false, false}, Case{1, true, true}}) {
        LogShare share(c.least, 0);
        share.open_file("log", [](HelpedPart&) { ADD_FAILURE() << "nothing to take"; });
        if (c.finish_first) {
            share.may_read(0, 10, 1000, true);
            share.reader_done();
            share.owner_finished();
        } else {
            share.may_read(0, 10, 1000, c.shareable);
            share.may_read(10, 10, 1000, c.shareable);
        }
        EXPECT_FALSE(share.claim()) << c.least << c.shareable << c.finish_first;
        // The owner reads on as if alone.
        EXPECT_EQ(share.may_read(20, 1000, 1000, c.shareable), 1000u);
    }
}

// An owner that ends before the part (the file shrank) waits for the helper
// at work, and drops its part.
TEST(LogShare, AnOwnerEndingEarlyWaitsForTheHelper)
{
    LogShare share(1, 0);
    share.open_file("log", [](HelpedPart&) { ADD_FAILURE() << "the part is not needed"; });
    share.may_read(0, 10, 1000, true);
    share.may_read(10, 10, 1000, true);
    ASSERT_TRUE(share.claim());
    std::atomic<bool> owner_returned{false};
    std::thread owner([&] {
        share.reader_done();
        owner_returned = true;
    });
    // The owner is seen waiting (for up to 10 s), and only the part lets it go.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!share.owner_waiting() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_TRUE(share.owner_waiting());
    EXPECT_FALSE(owner_returned);
    share.give(std::make_unique<HelpedPart>());
    owner.join();
    EXPECT_TRUE(owner_returned);
    EXPECT_FALSE(share.owner_waiting());
}

} // namespace
} // namespace brimwold
