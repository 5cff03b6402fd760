#include "window_parts.h"

#include "twips.h"

#include <QGuiApplication>

namespace brimwold {

void use_design_font(QWidget* window)
{
    QFont font = window->font();
    font.setPointSizeF(8.25);
    window->setFont(font);
}

QGroupBox* make_frame(QWidget* parent, const QString& title, QRect twips, const QString& tooltip)
{
    auto* frame = new QGroupBox(title, parent);
    place(frame, twips.x(), twips.y(), twips.width(), twips.height());
    frame->setToolTip(tooltip);
    return frame;
}

FlexGrid* make_grid(QWidget* parent, const QString& name, int rows, int cols, int fixed_rows, int fixed_cols,
                    QRect twips, const QString& tooltip, const QColor& back)
{
    auto* grid = new FlexGrid(rows, cols, fixed_rows, fixed_cols, parent);
    grid->setObjectName(name);
    place(grid, twips.x(), twips.y(), twips.width(), twips.height());
    grid->setToolTip(tooltip);
    grid->setBackColor(back);
    grid->setFixedColors(parent->palette().color(QPalette::Button), parent->palette().color(QPalette::ButtonText));
    return grid;
}

void set_grid_colours(FlexGrid* grid)
{
    grid->setBackColorSel(kSelectedBack);
    grid->setForeColorSel(kSelectedText);
    grid->setForeColor(kCellText);
}

ScopedCursor::ScopedCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }

ScopedCursor::~ScopedCursor() { QGuiApplication::restoreOverrideCursor(); }

} // namespace brimwold
