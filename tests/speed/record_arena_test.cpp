#include "speed/huge_page_allocator.h"
#include "speed/record_arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace brimwold {
namespace {

// Enough text to run through every block size up to the largest, so the
// large blocks (huge pages where the system has them) are written, read
// back and freed too.
TEST(RecordArena, TextsSurviveGrowthThroughLargeBlocks)
{
    RecordArena arena;
    std::vector<std::string_view> copies;
    std::vector<std::string> originals;
    for (int i = 0; i < 400'000; ++i) {
        originals.push_back("D:\\Share\\file " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 150), 'x'));
    }
    for (const std::string& text : originals) copies.push_back(arena.copy_text(text));
    ASSERT_GT(arena.bytes_reserved(), std::size_t{32} << 20);
    for (std::size_t i = 0; i < originals.size(); ++i) ASSERT_EQ(copies[i], originals[i]) << i;
}

TEST(RecordArena, AllocationsHonourAlignmentAndRequestsLargerThanABlock)
{
    RecordArena arena;
    for (std::size_t alignment : {std::size_t{1}, std::size_t{8}, std::size_t{64}}) {
        for (std::size_t bytes : {std::size_t{1}, std::size_t{3}, std::size_t{100}, std::size_t{40} << 20}) {
            void* const memory = arena.allocate(bytes, alignment);
            ASSERT_NE(memory, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % alignment, 0u);
            static_cast<char*>(memory)[bytes - 1] = 'z';
        }
    }
    EXPECT_TRUE(arena.copy_text({}).empty());
}

// An arena's first block is the size asked for, the second at least the
// size given for it, and the rest double from there.
TEST(RecordArena, BlocksGrowFromTheSizesGiven)
{
    struct Case {
        std::size_t first;
        std::size_t second;
        std::vector<std::size_t> reserved; // after each allocation of 1000 bytes
    };
    const std::vector<Case> cases = {
        // 1,024 bytes, then 8,192 (eight allocations), then 16,384.
        {1024, 8192, {1024, 9216, 9216, 9216, 9216, 9216, 9216, 9216, 9216, 25600}},
        // 1,024 bytes, then 2,048 (two), 4,096 (four), 8,192.
        {1024, 0, {1024, 3072, 3072, 7168, 7168, 7168, 7168, 15360, 15360, 15360}},
    };
    for (const Case& c : cases) {
        RecordArena arena(c.first, c.second);
        std::vector<std::size_t> reserved;
        for (std::size_t i = 0; i < c.reserved.size(); ++i) {
            arena.allocate(1000, 8);
            reserved.push_back(arena.bytes_reserved());
        }
        EXPECT_EQ(reserved, c.reserved) << c.second;
    }
}

// Tables from the huge-page allocator: small ones as any, from half a huge
// page up whole huge pages on a huge-page boundary; every size is given back
// as it was made (the sanitizer build checks the pairing), through growth
// and copies.
TEST(HugePageAllocator, GivesBackWhatItMadeAtEverySize)
{
    using Table = std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>>;
    Table table(16, 7);
    for (const std::size_t size : {std::size_t{1000}, RecordArena::kHugePage / 16 - 1, RecordArena::kHugePage / 16,
                                   RecordArena::kHugePage / 8, 3 * RecordArena::kHugePage / 8 + 5}) {
        table.resize(size, 7);
        EXPECT_EQ(table.front(), 7u);
        EXPECT_EQ(table.back(), 7u);
        if (size * sizeof(std::uint64_t) >= RecordArena::kHugePage / 2) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(table.data()) % RecordArena::kHugePage, 0u) << size;
        }
    }
    const Table copy = table;
    EXPECT_EQ(copy, table);
    table.clear();
    table.shrink_to_fit();
    EXPECT_TRUE(table.empty());
}

} // namespace
} // namespace brimwold
