#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace brimwold {

// Memory handed out in growing blocks and given back all at once: the
// transfer lists keep their records and file names here, so a million
// records cost a few dozen allocations and no per-record free.
class RecordArena {
public:
    RecordArena() = default;
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    // `bytes` bytes aligned for any record type; never null.
    void* allocate(std::size_t bytes, std::size_t alignment = alignof(std::max_align_t));
    // A copy of `text` that lives as long as the arena.
    std::string_view copy_text(std::string_view text);

    // Takes over the other arena's memory; what it handed out stays valid.
    void adopt(RecordArena&& other);

    std::size_t bytes_reserved() const noexcept { return reserved_; }

private:
    static constexpr std::size_t kFirstBlock = 64 * 1024;
    static constexpr std::size_t kLargestBlock = 4 * 1024 * 1024;

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t next_block_ = kFirstBlock;
    std::size_t reserved_ = 0;
};

} // namespace brimwold
