#pragma once

#include "grid/FlexGrid.h"
#include "grid/grid_copy.h"

#include <QMenu>
#include <QString>

#include <vector>

namespace brimwold {

// Opens a grid's pop-up menu at (x, y) of its viewport, where its MouseDown
// said, when `button` is the right one (2).
void open_menu_on_right_button(QMenu* menu, int button, const FlexGrid& grid, int x, int y);

// A shown column whose rows a sort orders by a hidden key column instead.
struct SortKeyColumn {
    int shown;
    int key;
};

// Sorts every data row of `grid` by the column last under the pointer (or
// its key column); the current cell ends in the clicked column.
void sort_by_clicked_column(FlexGrid& grid, bool ascending, const std::vector<SortKeyColumn>& keys = {});

} // namespace brimwold
