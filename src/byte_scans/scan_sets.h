#pragma once

// The sets built into this program, and which can be.

#include "byte_scans.h"

#if defined(__x86_64__) || defined(_M_X64)
#define BRIMWOLD_SCANS_SSE2 1
#else
#define BRIMWOLD_SCANS_SSE2 0
#endif
// GCC and Clang build functions for AVX2 into a program for any x86-64;
// they run only where the processor has it.
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__)
#define BRIMWOLD_SCANS_AVX2 1
#else
#define BRIMWOLD_SCANS_AVX2 0
#endif

namespace brimwold::byte_scans {

extern const ScanSet kScalarScans;
#if BRIMWOLD_SCANS_SSE2
extern const ScanSet kSse2Scans;
#endif
#if BRIMWOLD_SCANS_AVX2
extern const ScanSet kAvx2Scans;
#endif

} // namespace brimwold::byte_scans
