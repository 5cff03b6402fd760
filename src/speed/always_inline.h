#pragma once

// For the small steps of reading a line: called out of line, each costs a
// call and its values a trip through memory, which a million lines feel.
#if defined(__GNUC__) || defined(__clang__)
#define BRIMWOLD_ALWAYS_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define BRIMWOLD_ALWAYS_INLINE __forceinline
#else
#define BRIMWOLD_ALWAYS_INLINE inline
#endif
