#pragma once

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
    std::u16string_view header; // empty for a hidden column
    Direction bytes;            // whose bytes it shows; none for the nickname
    double unit;                // the bytes of one shown unit
    int sorts;                  // the shown column a hidden column is the sort key of, else -1
};

inline constexpr std::array<UserListColumnShape, kUserListColumns> kUserListColumnShapes{{
    {u"Users", Direction::none, 0, -1},
    {u"Uploaded Mb", Direction::upload, 1e6, -1},
    {u"Downloaded Mb", Direction::download, 1e6, -1},
    // Hidden, in gigabytes: a sort of the column they stand for orders by the exact bytes.
    {u"", Direction::upload, 1e9, kUploadedColumn},
    {u"", Direction::download, 1e9, kDownloadedColumn},
}};

constexpr const UserListColumnShape& user_list_column(int col) { return kUserListColumnShapes.at(static_cast<std::size_t>(col)); }
constexpr bool is_hidden_user_list_column(int col) { return user_list_column(col).header.empty(); }

} // namespace brimwold::grid_texts
