#pragma once

#include <QIcon>
#include <QPixmap>

namespace brimwold {

// The splash logo, 454 x 322 pixels, and the About picture, 348 x 240,
// drawn by the program itself.
QPixmap splash_logo();
QPixmap about_picture();

// The program's icon: the desktop theme's, or the one built in.
inline constexpr const char* kIconName = "org.example.Brimwold";
QIcon program_icon();

} // namespace brimwold
