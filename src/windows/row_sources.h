#pragma once

#include "grid/GridModel.h"
#include "model/clsUserlist.h"
#include "model/direction.h"
#include "speed/huge_page_allocator.h"

#include <QLocale>

#include <cmath>
#include <memory>
#include <vector>

namespace brimwold {

// The first of the longest texts of items 0 .. count-1, for a number format
// whose text never gets shorter as a value of at least 0 grows: only a new
// largest value needs formatting (negative and non-finite ones always do).
template <typename Value, typename Format>
QString first_longest_text(int count, Value&& value, Format&& format)
{
    QString longest;
    double largest = -1; // of the values formatted so far
    for (int item = 0; item < count; ++item) {
        const double v = value(item);
        if (std::isfinite(v) && v >= 0) {
            if (v <= largest) continue;
            largest = v;
        }
        QString text = format(item);
        if (text.size() > longest.size()) longest = std::move(text);
    }
    return longest;
}

// The user list's rows, one per user in list order; the rows keep their
// user's position. The list is shared so the grid can never outlive it.
class UserListRows final : public GridRowSource {
public:
    // Its columns are grid_texts::kUserListColumnShapes.
    explicit UserListRows(std::shared_ptr<const clsUserlist> users) : users_(std::move(users)) {}
    int itemCount() const override;
    QString text(int item, int col) const override;
    QString textStart(int item, int col, int chars) const override;
    // The hidden key columns order by the exact bytes.
    std::optional<double> sortNumber(int item, int col) const override;
    // The first of the column's longest texts.
    QString longestText(int col) const;

private:
    std::shared_ptr<const clsUserlist> users_;
    QLocale locale_;
};

// One user's records of one direction, in list order.
class FileListRows final : public GridRowSource {
public:
    // The columns, as grid_texts::file_list_cell writes them.
    static constexpr int kSizeColumn = 1;
    static constexpr int kTimeTakenColumn = 2;
    static constexpr int kSpeedColumn = 3;
    static constexpr int kDateColumn = 4;
    static constexpr int kTimeColumn = 5;
    static constexpr int kSizeKeyColumn = 6; // hidden: megabytes, sorted by the bytes

    FileListRows(std::shared_ptr<const clsUserlist> users, const clsFileList& list, Direction direction);
    int itemCount() const override { return static_cast<int>(records_.size()); }
    QString text(int item, int col) const override;
    QString textStart(int item, int col, int chars) const override;
    // The hidden key column orders by the exact bytes.
    std::optional<double> sortNumber(int item, int col) const override;
    const clsFileProperties& record(int item) const { return *records_[static_cast<std::size_t>(item)]; }
    // The first of the column's longest texts, found without formatting
    // every cell where the column allows.
    QString longestText(int col) const;

private:
    std::shared_ptr<const clsUserlist> users_; // keeps the records alive
    // On huge pages from a megabyte up: a list of 283,000 records would
    // otherwise fault in over 500 small pages.
    std::vector<const clsFileProperties*, HugePageAllocator<const clsFileProperties*>> records_;
    QLocale locale_;
};

} // namespace brimwold
