#pragma once

#include <QPixmap>

namespace brimwold {

// The splash logo, 454 x 322 pixels, and the About picture, 348 x 240,
// drawn by the program itself.
QPixmap splash_logo();
QPixmap about_picture();

} // namespace brimwold
