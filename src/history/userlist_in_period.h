#pragma once

#include "calendar.h"
#include "model/clsUserlist.h"

#include <memory>

namespace brimwold {

// A new list of the transfers of `users` dated in the period (every one for
// kAllTime), its users those with at least one such transfer, in the same
// order; its statistics passes not yet run.
std::unique_ptr<clsUserlist> userlist_in_period(const clsUserlist& users, Period period);

// The day of a record's date, or kUndated.
DayNumber record_day(const clsFileProperties& record);

} // namespace brimwold
