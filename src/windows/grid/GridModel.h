#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace brimwold {

// Texts of a grid's rows made when they are needed, for lists too long to
// hold as cells: only the rows on screen are ever formatted.
class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    virtual int itemCount() const = 0;
    virtual QString text(int item, int col) const = 0;
    // The start of a cell's text: all of it when it has at most `chars`
    // UTF-16 units, else its first `chars` + 1 (more than asked: there is
    // more). Names of any length are painted and measured from this.
    virtual QString textStart(int item, int col, int chars) const { return text(item, col).left(chars + 1); }
    // A number a sort orders the cell by instead of its text.
    virtual std::optional<double> sortNumber(int /*item*/, int /*col*/) const { return std::nullopt; }
};

// The cells of a grid: texts, bold flags and optional sort numbers, stored
// flat so a grid of 100,000 rows costs one string per cell and nothing more.
// Row 0 .. fixedRows-1 and column 0 .. fixedCols-1 are the fixed cells.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(int rows, int cols, int fixed_rows, int fixed_cols, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int fixedRows() const { return fixed_rows_; }
    int fixedCols() const { return fixed_cols_; }
    bool isFixed(int row, int col) const { return row < fixed_rows_ || col < fixed_cols_; }

    // Rows are added or cut at the end; the cells that stay keep their text.
    void setRows(int rows);
    QString text(int row, int col) const
    {
        if (isSourceRow(row)) return source_->text(item_at(row), col);
        return cells_[index_of(row, col)].text;
    }
    void setText(int row, int col, const QString& text);
    // As GridRowSource::textStart.
    QString textStart(int row, int col, int chars) const
    {
        if (isSourceRow(row)) return source_->textStart(item_at(row), col, chars);
        return cells_[index_of(row, col)].text.left(chars + 1);
    }
    bool bold(int row, int col) const { return !isSourceRow(row) && cells_[index_of(row, col)].bold; }
    void setBold(int row, int col, bool bold);
    // A number a sort orders the cell by instead of its text.
    void setSortNumber(int row, int col, double number);
    // A number kept with a row (what the row stands for); it moves with the
    // row when rows are sorted. 0 until set.
    // Rows from a source keep their item's number.
    qint64 rowData(int row) const
    {
        return isSourceRow(row) ? item_at(row) : row_data_[static_cast<std::size_t>(row)];
    }
    void setRowData(int row, qint64 value)
    {
        if (!isSourceRow(row)) row_data_[static_cast<std::size_t>(row)] = value;
    }
    // Below the fixed rows, one row per item of `source`, in its order until
    // sorted; those rows are read-only. setRows or clear goes back to cells.
    void setRowSource(std::unique_ptr<const GridRowSource> source);
    bool isSourceRow(int row) const { return source_ && row >= fixed_rows_; }
    // Between these, cell changes are not signalled one by one; the end
    // signals them all at once. For filling many rows.
    void beginBulkUpdate() { bulk_ = true; }
    void endBulkUpdate();
    // Empties every cell and drops its formatting; rows from a source go.
    void clear();

    // Reorders rows fixedRows .. rows-1 by column `col`, keeping equal rows
    // in their order. Cells that both read as numbers (sort numbers first,
    // then the text in the default locale) compare as numbers, texts as text,
    // and numbers come before texts.
    void sortRows(int col, bool ascending);

    // Colours of the ordinary cells, the fixed cells, and one extra
    // background for a single cell.
    void setColours(QColor back, QColor fore, QColor fixed_back, QColor fixed_fore);
    void setCellBackground(int row, int col, QColor colour);

private:
    struct Cell {
        QString text;
        double sort_number = 0;
        bool has_sort_number = false;
        bool bold = false;
    };
    std::size_t index_of(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    }
    std::size_t cell_count(int rows) const { return static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols_); }
    void cellChanged(int row, int col);
    int item_at(int row) const { return order_[static_cast<std::size_t>(row - fixed_rows_)]; }
    void drop_source();

    int rows_;
    int cols_;
    int fixed_rows_;
    int fixed_cols_;
    std::vector<Cell> cells_;
    std::vector<qint64> row_data_;
    std::unique_ptr<const GridRowSource> source_;
    std::vector<int> order_; // the item shown in each row below the fixed ones
    QColor back_{Qt::white};
    QColor fore_{Qt::black};
    QColor special_fore_{Qt::black};
    QColor fixed_back_{Qt::lightGray};
    QColor fixed_fore_{Qt::black};
    bool bulk_ = false;
    int special_row_ = -1;
    int special_col_ = -1;
    QColor special_back_;
};

} // namespace brimwold
