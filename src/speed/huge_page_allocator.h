#pragma once

#include "record_arena.h"

#include <cstddef>
#include <new>

namespace brimwold {

// An allocator for large tables read at random places: from a huge page
// up they are backed by huge pages where the system allows (see
// RecordArena::new_block), so lookups do not miss the TLB as well as the
// cache.
template <typename T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() noexcept = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T) / 2) throw std::bad_array_new_length();
        return reinterpret_cast<T*>(RecordArena::new_block(block_bytes(n), alignof(T)).release());
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        // Freed as new_block made it, which the size tells.
        RecordArena::block_free(block_bytes(n), alignof(T))(reinterpret_cast<std::byte*>(p));
    }

    // From half a huge page up, a whole one: a megabyte of small pages
    // costs more to fault in than a huge page to clear.
    static std::size_t block_bytes(std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        return bytes < RecordArena::kHugePage / 2 ? bytes : RecordArena::whole_huge_pages(bytes);
    }

    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace brimwold
