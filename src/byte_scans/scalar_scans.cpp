#include "scalar_scans.h"
#include "scan_sets.h"

namespace brimwold::byte_scans {

const ScanSet kScalarScans{"scalar", scalar::line_end, scalar::first_non_ascii, scalar::blanks_before, scalar::last_pair};

} // namespace brimwold::byte_scans
