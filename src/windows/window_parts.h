#pragma once

#include "grid/FlexGrid.h"

#include <QColor>
#include <QGroupBox>
#include <QList>
#include <QString>

#include <functional>

namespace brimwold {

// The look every grid shares once set up.
inline const QColor kSelectedBack(95, 95, 143);
inline const QColor kSelectedText(192, 189, 215);
inline const QColor kCellText(45, 45, 143);
// Ordinary cells are white whatever the theme: their text is the dark blue above.
inline const QColor kCellBack(Qt::white);

// The point size of the windows' font: the designed 8.25 (larger by
// design_scale() with a larger desktop font), or the largest size below it
// at which every fixed text (headers, labels, captions) fits its designed
// width in the system's sans-serif, which is wider than the font the windows
// were designed in. Chosen once, at the first call.
double design_point_size();

// A fixed text and the width, in twips, it must fit.
struct FixedText {
    QString text;
    int twips;
    bool bold;
    int margins; // pixels the control needs beside the text
};
// Every fixed text of the windows with its designed width.
QList<FixedText> fixed_texts();

// The windows' font: the system's sans-serif at design_point_size().
void use_design_font(QWidget* window);

// A titled frame at a position in twips.
QGroupBox* make_frame(QWidget* parent, const QString& title, QRect twips, const QString& tooltip);

// A grid at a position in twips, with ordinary cells white and the fixed
// cells in the system's button colours.
FlexGrid* make_grid(QWidget* parent, const QString& name, int rows, int cols, int fixed_rows, int fixed_cols,
                    QRect twips, const QString& tooltip);

// `wanted` (a window's frame) made to fit inside `area`: smaller when it
// is larger, then moved in as little as it takes.
QRect fit_inside(QRect wanted, const QRect& area);

// Gives `window` the client size `size` (less when the screen is smaller)
// and places it centred over `over`, wholly inside the screen. A window
// never shown has no frame yet: `over`'s stands in for the one it will have.
void place_over(QWidget* window, const QWidget* over, QSize size);

// What a screen reader says of a control: its name and what it does, in
// plain words (the tooltips are the windows' own jokes, not descriptions).
void describe_for_screen_readers(QWidget* control, const QString& name, const QString& description);

// Esc, Ctrl+W and the platform's Close keys call `close` while the window
// is active, as its Close button or title bar would.
void add_close_keys(QWidget* window, std::function<void()> close);

// Selected cells and text in the colours every grid uses.
void set_grid_colours(FlexGrid* grid);

// Shows `shape` over the whole program while it lives: the wait cursor over
// work that may take a moment, an arrow over a question asked meanwhile.
class ScopedCursor {
public:
    explicit ScopedCursor(Qt::CursorShape shape);
    ~ScopedCursor();
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;
};

} // namespace brimwold
