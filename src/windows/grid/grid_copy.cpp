#include "grid_copy.h"

#include "export/table_formats.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace brimwold {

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
