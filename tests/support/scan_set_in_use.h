#pragma once

#include "byte_scans/byte_scans.h"

namespace brimwold::testing {

// The readers scan with `set` while this lives, with the widest set again after.
class ScanSetInUse {
public:
    explicit ScanSetInUse(const byte_scans::ScanSet& set) { byte_scans::choose_scans(set); }
    ~ScanSetInUse() { byte_scans::choose_widest_scans(); }
    ScanSetInUse(const ScanSetInUse&) = delete;
    ScanSetInUse& operator=(const ScanSetInUse&) = delete;
};

} // namespace brimwold::testing
