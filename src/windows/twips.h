#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace brimwold {

// How much larger than designed the windows are: the desktop's font size
// over the 9 points they were laid out beside, never less than 1.
double design_scale();

// The windows were laid out in twips (1/1440 inch); these turn that into
// pixels at the screen's logical resolution, grown with the desktop's font.
inline int twips_to_pixels(int twips, const QWidget* widget, double scale)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return static_cast<int>(std::lround(twips * dpi * scale / 1440.0));
}
inline int twips_to_pixels(int twips, const QWidget* widget) { return twips_to_pixels(twips, widget, design_scale()); }

inline QRect twips_rect(int left, int top, int width, int height, const QWidget* widget)
{
    return {twips_to_pixels(left, widget), twips_to_pixels(top, widget), twips_to_pixels(width, widget),
            twips_to_pixels(height, widget)};
}

// Places `child` at a position in twips within its container.
inline void place(QWidget* child, int left, int top, int width, int height)
{
    child->setGeometry(twips_rect(left, top, width, height, child));
}

} // namespace brimwold
