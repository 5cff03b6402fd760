#pragma once

#include "FlexGrid.h"

#include <QString>

namespace brimwold {

// The grid's selection as clipboard text: TAB between cells, CR LF between
// rows, no line break after the last, and names that a spreadsheet would
// take for formulas with a leading "'".
QString clipboard_text(const FlexGrid& grid);
// Replaces the clipboard's contents with that text.
void copy_selection(const FlexGrid& grid);

} // namespace brimwold
