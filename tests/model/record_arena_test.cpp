#include "model/huge_page_allocator.h"
#include "model/record_arena.h"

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

// Tables from the huge-page allocator: small ones as any, large ones on a
// huge-page boundary; every size is given back as it was made (the
// sanitizer build checks the pairing), through growth and copies.
TEST(HugePageAllocator, GivesBackWhatItMadeAtEverySize)
{
    using Table = std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>>;
    Table table(16, 7);
    for (const std::size_t size : {std::size_t{1000}, RecordArena::kHugePage / 8 - 1, RecordArena::kHugePage / 8,
                                   3 * RecordArena::kHugePage / 8 + 5}) {
        table.resize(size, 7);
        EXPECT_EQ(table.front(), 7u);
        EXPECT_EQ(table.back(), 7u);
        if (size * sizeof(std::uint64_t) >= RecordArena::kHugePage) {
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
