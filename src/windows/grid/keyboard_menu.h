#pragma once

#include <QKeyEvent>
#include <QPoint>
#include <QRect>

namespace brimwold {

// The keys that open a pop-up menu without the mouse: Menu, Shift+F10.
inline bool is_menu_key(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// Where a menu opened from the keyboard goes: at the current cell's lower
// left, or at `fallback` when no cell is current.
inline QPoint keyboard_menu_point(const QRect& cell, QPoint fallback)
{
    return cell.isValid() ? QPoint(cell.left() + cell.height() / 2, cell.bottom()) : fallback;
}

} // namespace brimwold
