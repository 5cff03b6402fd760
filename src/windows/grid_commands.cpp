#include "grid_commands.h"

#include "window_parts.h"

#include "export/table_formats.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace brimwold {

void open_menu_on_right_button(QMenu* menu, int button)
{
    if (button == 2) menu->popup(QCursor::pos());
}

void sort_by_clicked_column(FlexGrid& grid, bool ascending, std::initializer_list<SortKeyColumn> keys)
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

QString clipboard_text(const FlexGrid& grid)
{
    // The grid's Clip, but CR LF between rows, and the names of other users
    // and their files guarded against reading as formulas in a spreadsheet.
    QString text;
    const int top = std::min(grid.Row(), grid.RowSel());
    const int bottom = std::max(grid.Row(), grid.RowSel());
    const int left = std::min(grid.Col(), grid.ColSel());
    const int right = std::max(grid.Col(), grid.ColSel());
    for (int r = top; r <= bottom && r < grid.Rows(); ++r) {
        if (r > top) text += QStringLiteral("\r\n");
        for (int c = left; c <= right && c < grid.Cols(); ++c) {
            if (c > left) text += u'\t';
            text += spreadsheet_text(grid.TextMatrix(r, c));
        }
    }
    return text;
}

void copy_selection(const FlexGrid& grid)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(clipboard_text(grid));
}

} // namespace brimwold
