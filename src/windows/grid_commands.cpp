#include "grid_commands.h"

#include "window_parts.h"

#include <QCursor>

namespace brimwold {

void open_menu_on_right_button(QMenu* menu, int button, const FlexGrid& grid, int x, int y)
{
    if (button == 2) menu->popup(grid.viewport()->mapToGlobal(QPoint(x, y)));
}

void sort_by_clicked_column(FlexGrid& grid, bool ascending, const std::vector<SortKeyColumn>& keys)
{
    if (grid.MouseCol() < 0) return;
    const ScopedCursor busy(Qt::WaitCursor); // a big list takes a moment
    grid.setCol(grid.MouseCol());
    const int shown = grid.Col();
    for (const SortKeyColumn& k : keys) {
        if (k.shown == shown) grid.setCol(k.key);
    }
    grid.setSort(ascending ? 1 : 2);
    if (grid.Col() != shown) grid.setCol(shown);
}

} // namespace brimwold
