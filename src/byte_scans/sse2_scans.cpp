#include "scan_sets.h"
#include "sse2_scans.h"

#if BRIMWOLD_SCANS_SSE2
namespace brimwold::byte_scans {

const ScanSet kSse2Scans{"SSE2", sse2::line_end, sse2::first_non_ascii, sse2::blanks_before, sse2::last_pair};

} // namespace brimwold::byte_scans
#endif
