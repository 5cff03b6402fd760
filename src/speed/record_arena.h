#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace brimwold {

// Memory handed out in growing blocks and given back all at once: the
// transfer lists keep their records and file names here, so a million
// records cost a few dozen allocations and no per-record free.
class RecordArena {
public:
    static constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    // `bytes` rounded up to whole huge pages.
    static constexpr std::size_t whole_huge_pages(std::size_t bytes) noexcept
    {
        return (bytes + kHugePage - 1) / kHugePage * kHugePage;
    }
    struct BlockFree {
        std::size_t alignment = 0; // of the allocation; 0: the default
        void operator()(std::byte* block) const noexcept;
    };
    using Block = std::unique_ptr<std::byte[], BlockFree>;
    // Memory aligned to `alignment`; a block of kHugePage or more is aligned
    // to that and, on Linux, asked to be backed by huge pages.
    static Block new_block(std::size_t size, std::size_t alignment = alignof(std::max_align_t));
    // How a block new_block made of that size and alignment is freed.
    static BlockFree block_free(std::size_t size, std::size_t alignment) noexcept;

    RecordArena() = default;
    // An arena whose first block is `first_block` bytes and the next at
    // least `second_block` (then doubling as usual): small pages for what
    // may stay small, huge ones soon after for what grows.
    RecordArena(std::size_t first_block, std::size_t second_block) noexcept
        : next_block_(first_block), second_block_(second_block)
    {
    }
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    // `bytes` bytes aligned for any record type; never null.
    void* allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
    // A copy of `text` that lives as long as the arena.
    std::string_view copy_text(std::string_view text);

    // Fixed-size slots numbered from 0 in the order they are asked for,
    // stored one after another so a run of new slots is written in order;
    // every slot of an arena has the same size, and never moves. Numbers
    // are 32 bits wide (std::length_error beyond).
    void* new_slot(std::size_t slot_size, std::uint32_t& number);
    void* slot(std::uint32_t number, std::size_t slot_size) const noexcept
    {
        const std::size_t block = number < kFirstSlots ? 0 : std::bit_width(number / kFirstSlots);
        const std::size_t first = block == 0 ? 0 : std::size_t{kFirstSlots} << (block - 1);
        return slot_blocks_[block] + (number - first) * slot_size;
    }

    // Takes over the other arena's memory; what it handed out stays valid,
    // and its slots are found through the arena returned, which lives as
    // long as this one.
    const RecordArena& adopt(RecordArena&& other);

    std::size_t bytes_reserved() const noexcept { return reserved_; }

private:
    static constexpr std::size_t kFirstBlock = 64 * 1024;
    // Large blocks cost nothing until touched, and on Linux they are backed
    // by 2 MiB pages: a million records would otherwise take tens of
    // thousands of page faults and miss the TLB on most stores.
    static constexpr std::size_t kLargestBlock = 32 * 1024 * 1024;
    // Slot block 0 holds kFirstSlots slots, block b > 0 the next
    // kFirstSlots << (b - 1): each doubles the slots so far.
    static constexpr std::uint32_t kFirstSlots = 1024;

    std::vector<Block> blocks_;
    std::vector<std::byte*> slot_blocks_;
    std::uint32_t slot_count_ = 0;
    std::vector<std::unique_ptr<RecordArena>> adopted_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t next_block_ = kFirstBlock;
    std::size_t second_block_ = 0;
    std::size_t reserved_ = 0;
};

} // namespace brimwold
