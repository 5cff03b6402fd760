#include "record_arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace brimwold {

void RecordArena::BlockFree::operator()(std::byte* block) const noexcept
{
    if (alignment != 0) {
        ::operator delete[](block, std::align_val_t{alignment});
    } else {
        delete[] block;
    }
}

RecordArena::BlockFree RecordArena::block_free(std::size_t size, std::size_t alignment) noexcept
{
    if (size >= kHugePage) alignment = std::max(alignment, kHugePage);
    return BlockFree{alignment <= alignof(std::max_align_t) ? 0 : alignment};
}

RecordArena::Block RecordArena::new_block(std::size_t size, std::size_t alignment)
{
    const BlockFree free = block_free(size, alignment);
    if (free.alignment == 0) return Block(new std::byte[size], free);
    auto* const block = static_cast<std::byte*>(::operator new[](size, std::align_val_t{free.alignment}));
#ifdef __linux__
    // Only advice: where transparent huge pages are off, nothing changes.
    if (size >= kHugePage) ::madvise(block, size - size % kHugePage, MADV_HUGEPAGE);
#endif
    return Block(block, free);
}

void* RecordArena::allocate(std::size_t bytes, std::size_t alignment)
{
    const auto address = reinterpret_cast<std::uintptr_t>(next_);
    std::size_t pad = (alignment - address % alignment) % alignment;
    if (next_ == nullptr || pad + bytes > left_) {
        // A request larger than a block gets a block of its own size.
        const std::size_t size = std::max(next_block_, bytes + alignment);
        blocks_.push_back(new_block(size));
        reserved_ += size;
        next_ = blocks_.back().get();
        left_ = size;
        next_block_ = std::min(std::max(next_block_ * 2, std::exchange(second_block_, 0)), kLargestBlock);
        const auto start = reinterpret_cast<std::uintptr_t>(next_);
        pad = (alignment - start % alignment) % alignment;
    }
    std::byte* const result = next_ + pad;
    next_ = result + bytes;
    left_ -= pad + bytes;
    return result;
}

void* RecordArena::new_slot(std::size_t slot_size, std::uint32_t& number)
{
    if (slot_count_ == UINT32_MAX) throw std::length_error("new_slot: too many records");
    const std::uint32_t n = slot_count_;
    const std::size_t block = n < kFirstSlots ? 0 : std::bit_width(n / kFirstSlots);
    if (block == slot_blocks_.size()) {
        const std::size_t slots = block == 0 ? kFirstSlots : std::size_t{kFirstSlots} << (block - 1);
        blocks_.push_back(new_block(slots * slot_size));
        reserved_ += slots * slot_size;
        slot_blocks_.push_back(blocks_.back().get());
    }
    number = n;
    ++slot_count_;
    return slot(n, slot_size);
}

const RecordArena& RecordArena::adopt(RecordArena&& other)
{
    auto moved = std::make_unique<RecordArena>();
    moved->blocks_ = std::move(other.blocks_);
    moved->slot_blocks_ = std::move(other.slot_blocks_);
    moved->slot_count_ = other.slot_count_;
    moved->adopted_ = std::move(other.adopted_);
    moved->reserved_ = other.reserved_;
    reserved_ += other.reserved_;
    other.blocks_.clear();
    other.slot_blocks_.clear();
    other.adopted_.clear();
    other.slot_count_ = 0;
    other.next_ = nullptr;
    other.left_ = 0;
    other.reserved_ = 0;
    adopted_.push_back(std::move(moved));
    return *adopted_.back();
}

std::string_view RecordArena::copy_text(std::string_view text)
{
    if (text.empty()) return {};
    auto* const into = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(into, text.data(), text.size());
    return {into, text.size()};
}

} // namespace brimwold
