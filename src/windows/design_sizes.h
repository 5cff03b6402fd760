#pragma once

// The widths, in twips, the windows were designed with. The windows are laid
// out with them, and the font size is chosen so their fixed texts fit them.
namespace brimwold::design {

inline constexpr int kUserListColumn = 1455;   // each of the user list's three columns
inline constexpr int kLabelColumn = 1815;      // the statistics grids' row labels
inline constexpr int kUploadedColumn = 1335;   // the statistics grids' value columns
inline constexpr int kDownloadedColumn = 1325;
inline constexpr int kFileNameColumn = 6500;   // the file list's columns with a width of their own
inline constexpr int kFileSizeColumn = 1200;
inline constexpr int kTimeTakenColumn = 1200;
inline constexpr int kButtonWidth = 1335;      // every command button
inline constexpr int kDropDownWidth = 1695;    // the file list's Uploads/Downloads choice

} // namespace brimwold::design
