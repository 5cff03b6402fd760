#pragma once

namespace brimwold {

// Ends the program at once: every window of it closes, nothing is asked or
// written.
void end_program();

} // namespace brimwold
