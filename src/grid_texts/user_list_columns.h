#pragma once

#include <QtGlobal> // QT_TRANSLATE_NOOP

// The main user list's columns: the one description the grid texts, the
// row source, the main window and the report follow, so a new column is a
// new line here.

#include "model/direction.h"

#include <array>
#include <string_view>

namespace brimwold::grid_texts {

enum UserListColumn : int {
    kNicknameColumn,
    kUploadedColumn,
    kDownloadedColumn,
    kUploadedKeyColumn,
    kDownloadedKeyColumn,
    kUserListColumns
};

struct UserListColumnShape {
    const char* header;         // English, translated where shown; empty for a hidden column
    Direction bytes;            // whose bytes it shows; none for the nickname
    double unit;                // the bytes of one shown unit
    int sorts;                  // the shown column a hidden column is the sort key of, else -1
};

inline constexpr std::array<UserListColumnShape, kUserListColumns> kUserListColumnShapes{{
    {QT_TRANSLATE_NOOP("grid_texts", "Users"), Direction::none, 0, -1},
    {QT_TRANSLATE_NOOP("grid_texts", "Uploaded Mb"), Direction::upload, 1e6, -1},
    {QT_TRANSLATE_NOOP("grid_texts", "Downloaded Mb"), Direction::download, 1e6, -1},
    // Hidden, in gigabytes: a sort of the column they stand for orders by the exact bytes.
    {"", Direction::upload, 1e9, kUploadedColumn},
    {"", Direction::download, 1e9, kDownloadedColumn},
}};

constexpr const UserListColumnShape& user_list_column(int col) { return kUserListColumnShapes.at(static_cast<std::size_t>(col)); }
constexpr bool is_hidden_user_list_column(int col) { return user_list_column(col).header[0] == '\0'; }

} // namespace brimwold::grid_texts
