/*
 * Keeps two index lists between the row source and the view: sorted_ holds every item in sort
 * order, and shown_ holds those of them the filter passes. View rows are positions in shown_, so
 * data() turns a row into an item through itemAt before asking rows_ for a cell. New rows or a new
 * sort rebuild both lists, in that order, while a new filter rebuilds only shown_. Cell texts are
 * fetched when the view asks for them, not stored here.
 */
#include "HistoryTableModel.h"

#include "grid_texts/grid_texts.h"
#include "windows/grid/text_order.h"

#include <algorithm>
#include <numeric>

namespace brimwold {

HistoryTableModel::HistoryTableModel(QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), headers_(std::move(headers))
{
    // One empty tip per header, so that setHeaderToolTip can assign by column; its column must
    // therefore be below the header count.
    for (qsizetype i = 0; i < headers_.size(); ++i) header_tips_.append(QString());
}

void HistoryTableModel::setRows(std::unique_ptr<HistoryRows> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    order_items();
    apply_filter();
    endResetModel();
}

void HistoryTableModel::setFilter(std::function<bool(int)> accept)
{
    beginResetModel();
    accept_ = std::move(accept);
    apply_filter();
    endResetModel();
}

void HistoryTableModel::setHeaderToolTip(int col, const QString& tip)
{
    header_tips_[col] = tip;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !rows_) return {};
    const int item = itemAt(index.row());
    switch (role) {
    case Qt::DisplayRole: // copies take the whole text
        // The default textStart hands over one character more than the limit, which lets the cut
        // notice that a text goes on.
        return grid_texts::cut_to_shown(rows_->textStart(item, index.column(), grid_texts::kCellChars),
                                        grid_texts::kCellChars);
    case Qt::ToolTipRole: {
        const QString tip = grid_texts::cut_to_shown(rows_->toolTip(item, index.column()), grid_texts::kTipChars);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(rows_->number(item, index.column()) ? Qt::AlignRight | Qt::AlignVCenter
                                                                        : Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size()) return {};
    if (role == Qt::DisplayRole) return headers_[section];
    if (role == Qt::ToolTipRole && !header_tips_[section].isEmpty()) return header_tips_[section];
    return {};
}

void HistoryTableModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged();
    sort_column_ = column;
    sort_order_ = order;
    order_items();
    // The same test runs over the same items, so only the order of rows changes and a layout
    // change is enough, without a reset.
    apply_filter();
    // No persistent indexes are kept: views reselect by item.
    emit layoutChanged();
}

void HistoryTableModel::order_items()
{
    const int count = rows_ ? rows_->itemCount() : 0;
    sorted_.resize(static_cast<std::size_t>(count));
    std::iota(sorted_.begin(), sorted_.end(), 0);
    // With no sort column the items stay in the order of the row source.
    if (sort_column_ < 0 || count == 0) return;
    // Each key read once, then a stable sort of the keys.
    std::vector<double> keys(static_cast<std::size_t>(count));
    // The first item decides for the whole column: if it has a number, all are compared as numbers
    // and a missing one counts as 0.
    if (rows_->number(0, sort_column_)) {
        for (int i = 0; i < count; ++i) keys[static_cast<std::size_t>(i)] = rows_->number(i, sort_column_).value_or(0);
    } else {
        std::vector<QString> texts;
        texts.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) texts.push_back(rows_->text(i, sort_column_));
        // Texts are replaced by their ranks, so the costly comparison is done once and both kinds
        // of column share the sort below.
        const std::vector<int> ranks = text_ranks(texts);
        for (int i = 0; i < count; ++i) keys[static_cast<std::size_t>(i)] = ranks[static_cast<std::size_t>(i)];
    }
    const auto key = [&](int item) { return keys[static_cast<std::size_t>(item)]; };
    if (sort_order_ == Qt::AscendingOrder) {
        std::stable_sort(sorted_.begin(), sorted_.end(), [&](int a, int b) { return key(a) < key(b); });
    } else {
        // Comparing with > instead of reversing the ascending result keeps equal items in source
        // order in this direction too.
        std::stable_sort(sorted_.begin(), sorted_.end(), [&](int a, int b) { return key(a) > key(b); });
    }
}

void HistoryTableModel::apply_filter()
{
    if (!accept_) {
        shown_ = sorted_;
        return;
    }
    shown_.clear();
    for (int item : sorted_) {
        if (accept_(item)) shown_.push_back(item);
    }
}

} // namespace brimwold
