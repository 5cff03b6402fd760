#include "scan_sets.h"

namespace brimwold::byte_scans {

namespace {

bool runs_avx2() noexcept
{
#if BRIMWOLD_SCANS_AVX2
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

const ScanSet& widest() noexcept
{
#if BRIMWOLD_SCANS_AVX2
    if (runs_avx2()) return kAvx2Scans;
#endif
#if BRIMWOLD_SCANS_SSE2
    return kSse2Scans;
#else
    return kScalarScans;
#endif
}

} // namespace

// The scalar set until the program's start-up code has run (another file's
// start-up code may read a line), then the widest.
std::atomic<const ScanSet*> detail::chosen{&kScalarScans};
namespace {
[[maybe_unused]] const bool kChosenAtStart = (choose_widest_scans(), true);
}

const ScanSet& scalar_scans() noexcept { return kScalarScans; }

std::vector<const ScanSet*> runnable_scan_sets()
{
    std::vector<const ScanSet*> sets{&kScalarScans};
#if BRIMWOLD_SCANS_SSE2
    sets.push_back(&kSse2Scans);
#endif
#if BRIMWOLD_SCANS_AVX2
    if (runs_avx2()) sets.push_back(&kAvx2Scans);
#endif
    return sets;
}

void choose_scans(const ScanSet& set) noexcept { detail::chosen.store(&set, std::memory_order_relaxed); }

void choose_widest_scans() noexcept { choose_scans(widest()); }

} // namespace brimwold::byte_scans
