#pragma once

#include <QColor>
#include <QPalette>

namespace brimwold {

// WCAG 2 relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21).
double relative_luminance(const QColor& colour);
double contrast_ratio(const QColor& a, const QColor& b);
// WCAG's least contrast for body text.
inline constexpr double kReadableContrast = 4.5;

// Whether text on `back` would want to be light: a dark theme's window.
bool is_dark(const QColor& back);
// `preferred` where it reads on `back`; otherwise black or white, whichever
// reads better.
QColor readable_on(const QColor& back, const QColor& preferred);

// The palette of a dark desktop theme (as the Fusion style with a dark
// scheme gives), for the pictures of the windows and their tests.
QPalette dark_palette();

} // namespace brimwold
