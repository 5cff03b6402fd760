#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brimwold {

// The cells of a history table's items, made when shown.
class HistoryRows {
public:
    virtual ~HistoryRows() = default;
    virtual int itemCount() const = 0;
    virtual QString text(int item, int col) const = 0;
    // The same with "." as the decimal mark and no grouping, for files.
    virtual QString plain_text(int item, int col) const = 0;
    // As GridRowSource::textStart: what is painted of names of any length.
    virtual QString textStart(int item, int col, int chars) const { return text(item, col).left(chars + 1); }
    // A cell's tooltip, when it shows less than there is.
    virtual QString toolTip(int, int) const { return {}; }
    // The exact value a column sorts and exports by; nothing for a text column.
    virtual std::optional<double> number(int item, int col) const = 0;
};

// A table over HistoryRows: sorted by any column (numbers by their exact
// values, texts as the grids sort them), filtered by a test on the item.
class HistoryTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    HistoryTableModel(QStringList headers, QObject* parent = nullptr);

    // New rows; the sort and filter stay and apply to them.
    void setRows(std::unique_ptr<HistoryRows> rows);
    const HistoryRows* rows() const { return rows_.get(); }
    // Only items the test passes are shown; an empty test shows all.
    void setFilter(std::function<bool(int item)> accept);
    void setHeaderToolTip(int col, const QString& tip);

    // The item shown on a row.
    int itemAt(int row) const { return shown_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    void order_items();
    void apply_filter();

    QStringList headers_;
    QStringList header_tips_;
    std::unique_ptr<HistoryRows> rows_;
    std::function<bool(int)> accept_;
    std::vector<int> sorted_; // every item, in the sort's order
    std::vector<int> shown_;  // those the filter passes
    int sort_column_ = -1;
    Qt::SortOrder sort_order_ = Qt::AscendingOrder;
};

} // namespace brimwold
