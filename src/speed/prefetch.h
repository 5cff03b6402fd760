#pragma once

namespace brimwold {

// Asks for the memory at `address` before it is used; a hint only, so
// nothing where the compiler offers no way to give it.
inline void prefetch(const void* address) noexcept
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

} // namespace brimwold
