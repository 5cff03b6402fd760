#pragma once

#include <QString>

#include <vector>

namespace brimwold {

// The rank of each text in the order grids sort texts: case-folded first,
// then exactly (UTF-16 units); equal texts share a rank, and ranks run from
// 0 without gaps.
std::vector<int> text_ranks(const std::vector<QString>& texts);

} // namespace brimwold
