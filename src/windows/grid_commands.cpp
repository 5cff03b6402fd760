#include "grid_commands.h"

#include "window_parts.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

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
    QString text = grid.Clip();
    text.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
    return text;
}

void copy_selection(const FlexGrid& grid)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(clipboard_text(grid));
}

} // namespace brimwold
