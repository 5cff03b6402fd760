#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace brimwold {

// The windows were laid out in twips (1/1440 inch); these turn that into
// pixels at the screen's logical resolution.
inline int twips_to_pixels(int twips, const QWidget* widget)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return static_cast<int>(std::lround(twips * dpi / 1440.0));
}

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
