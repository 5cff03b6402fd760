/*
 * Holds a grid's cells for a Qt view, either stored row by row in one vector or, below the fixed
 * rows, read on demand from a row source. A source is read through `order_`, which maps each such
 * row to an item, so sorting it moves only integers, while sorting stored cells moves the cells
 * and the rows' numbers. Installing a source discards the stored cells below the fixed rows, and
 * setRows or clear discards the source again. Changes reach the view through the model signals,
 * with those for single cells held back during a bulk update.
 */
#include "GridModel.h"

#include "windows/contrast.h"

#include "text_order.h"

#include <QFont>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <optional>

namespace brimwold {

namespace {

// Whether a text can be a number in any locale once trimmed: a text whose
// first visible character is a letter is none, but for "inf" and "nan".
// Most names are passed over here without a parse.
bool may_be_number(const QString& text)
{
    // A blank text has no letter to rule it out and is left to the parse, which refuses it. "12
    // kB" also goes on to the parse, as it starts with a digit, while "kB 12" stops here.
    const auto first = std::find_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
    if (first == text.end() || !first->isLetter()) return true;
    const char16_t c = first->toLower().unicode();
    return c == u'i' || c == u'n';
}

} // namespace

// Both factors are widened before the multiplication, so a large grid's cell count does not
// overflow int. The counts must not be negative: they would turn into huge sizes.
GridModel::GridModel(int rows, int cols, int fixed_rows, int fixed_cols, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), cols_(cols), fixed_rows_(fixed_rows), fixed_cols_(fixed_cols),
      cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)), row_data_(static_cast<std::size_t>(rows))
{
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int row = index.row();
    const int col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::FontRole:
        if (bold(row, col)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        // The single coloured cell is tested first, so its colours win even over those of a fixed
        // cell.
        if (row == special_row_ && col == special_col_) return special_back_;
        return isFixed(row, col) ? fixed_back_ : back_;
    case Qt::ForegroundRole:
        if (row == special_row_ && col == special_col_) return special_fore_;
        return isFixed(row, col) ? fixed_fore_ : fore_;
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return isFixed(index.row(), index.column()) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::setRowSource(std::unique_ptr<const GridRowSource> source)
{
    beginResetModel();
    source_ = std::move(source);
    const int items = source_ ? source_->itemCount() : 0;
    order_.resize(static_cast<std::size_t>(items));
    std::iota(order_.begin(), order_.end(), 0);
    // The fixed rows keep their cells, as row-by-row storage puts them first. With 1 fixed row and
    // 500 items `rows_` becomes 501; with no source it falls back to 1.
    cells_.resize(cell_count(fixed_rows_));
    row_data_.resize(static_cast<std::size_t>(fixed_rows_));
    rows_ = fixed_rows_ + items;
    if (!source_) order_ = {};
    endResetModel();
}

void GridModel::drop_source()
{
    if (source_) setRowSource(nullptr);
}

void GridModel::setRows(int rows)
{
    // The source has to go before the comparisons below, because dropping it changes `rows_`. With
    // 1 fixed row and 100 items, setRows(10) first falls to 1 row, then inserts rows 1 to 9 as
    // empty cells.
    drop_source();
    rows = std::max(rows, fixed_rows_);
    if (rows == rows_) return;
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        cells_.resize(cell_count(rows));
        row_data_.resize(static_cast<std::size_t>(rows));
        rows_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, rows_ - 1);
        cells_.resize(cell_count(rows));
        row_data_.resize(static_cast<std::size_t>(rows));
        rows_ = rows;
        endRemoveRows();
    }
}

void GridModel::cellChanged(int row, int col)
{
    if (bulk_) return;
    const QModelIndex i = index(row, col);
    emit dataChanged(i, i);
}

void GridModel::endBulkUpdate()
{
    bulk_ = false;
    // The whole grid is signalled whether or not a cell changed; a grid without rows or columns
    // has no corner cells to name and sends nothing.
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridModel::setText(int row, int col, const QString& text)
{
    if (isSourceRow(row)) return;
    cells_[index_of(row, col)].text = text;
    cellChanged(row, col);
}

void GridModel::setBold(int row, int col, bool bold)
{
    if (isSourceRow(row)) return;
    cells_[index_of(row, col)].bold = bold;
    cellChanged(row, col);
}

// No signal is sent, since the number is not displayed. It outranks the text in sortRows and stays
// when setText changes the text; clear removes it.
void GridModel::setSortNumber(int row, int col, double number)
{
    if (isSourceRow(row)) return;
    Cell& cell = cells_[index_of(row, col)];
    cell.sort_number = number;
    cell.has_sort_number = true;
}

void GridModel::clear()
{
    drop_source();
    beginResetModel();
    std::fill(cells_.begin(), cells_.end(), Cell{});
    special_row_ = special_col_ = -1;
    endResetModel();
}

void GridModel::sortRows(int col, bool ascending)
{
    const int first = fixed_rows_;
    const int count = rows_ - first;
    if (count < 2 || col < 0 || col >= cols_) return;

    // Read each key once: a number, or a text that takes its rank among
    // the column's texts. Texts that may be numbers are parsed once each:
    // columns of dates and times repeat theirs.
    struct Key {
        bool is_number;
        double number; // the number, or the text's rank
    };
    const QLocale locale;
    std::vector<Key> keys(static_cast<std::size_t>(count));
    struct Parsed {
        std::optional<double> number;
        int text = -1; // in `texts`, when no number
    };
    QHash<QString, Parsed> parsed;
    std::vector<QString> texts;
    texts.reserve(static_cast<std::size_t>(count));
    std::vector<int> text_of_key(static_cast<std::size_t>(count), -1);
    // A source's items are read in their own order, which is where they lie
    // in memory: after a sort the rows' order would read them at random.
    const bool by_item = source_ && order_.size() == static_cast<std::size_t>(count);
    for (int i = 0; i < count; ++i) {
        std::optional<double> number;
        QString text;
        if (source_) {
            const int item = by_item ? i : order_[static_cast<std::size_t>(i)];
            number = source_->sortNumber(item, col);
            if (!number) text = source_->text(item, col);
        } else {
            const Cell& cell = cells_[index_of(first + i, col)];
            if (cell.has_sort_number) {
                number = cell.sort_number;
            } else {
                text = cell.text;
            }
        }
        int text_id = -1;
        if (!number && may_be_number(text)) {
            // Failed parses are remembered too, so a repeated text is stored once in `texts` and
            // its rows share one id.
            auto known = parsed.constFind(text);
            if (known == parsed.constEnd()) {
                bool is_number = false;
                const double value = locale.toDouble(text.trimmed(), &is_number);
                Parsed entry;
                if (is_number) {
                    entry.number = value;
                } else {
                    entry.text = static_cast<int>(texts.size());
                    texts.push_back(text);
                }
                known = parsed.insert(text, entry);
            }
            number = known->number;
            text_id = known->text;
        } else if (!number) {
            text_id = static_cast<int>(texts.size());
            texts.push_back(std::move(text));
        }
        keys[static_cast<std::size_t>(i)] = {number.has_value(), number.value_or(0)};
        text_of_key[static_cast<std::size_t>(i)] = text_id;
    }
    const std::vector<int> ranks = text_ranks(texts);
    // A text's rank goes into the number field, so one comparison of doubles serves both kinds of
    // key.
    for (std::size_t i = 0; i < text_of_key.size(); ++i) {
        if (text_of_key[i] >= 0) keys[i].number = ranks[static_cast<std::size_t>(text_of_key[i])];
    }
    // Keys were read by item, but the sort compares rows. With `order_` {2, 0, 1}, row 0 takes the
    // key of item 2.
    if (by_item) {
        std::vector<Key> by_row(keys.size());
        for (std::size_t r = 0; r < by_row.size(); ++r) by_row[r] = keys[static_cast<std::size_t>(order_[r])];
        keys = std::move(by_row);
    }

    const auto less = [&](int a, int b) {
        const Key& x = keys[static_cast<std::size_t>(a)];
        const Key& y = keys[static_cast<std::size_t>(b)];
        if (x.is_number != y.is_number) return x.is_number;
        return x.number < y.number;
    };
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (ascending) {
        std::stable_sort(order.begin(), order.end(), less);
    } else {
        // Swapping the arguments, rather than reversing an ascending result, keeps equal rows in
        // their present order. It also puts texts ahead of numbers in a descending sort.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    }

    emit layoutAboutToBeChanged();
    if (source_) {
        std::vector<int> sorted_items(order_.size());
        // `order` holds places in the present row order, not items, so it is looked up through the
        // old `order_`: {2, 0, 1} sorted by {1, 2, 0} gives {0, 1, 2}.
        for (std::size_t r = 0; r < order.size(); ++r) sorted_items[r] = order_[static_cast<std::size_t>(order[r])];
        order_ = std::move(sorted_items);
    } else {
        // A second buffer is needed because writing in place would overwrite rows not yet moved.
        // Rows move whole, with their bold flags and sort numbers, and `row_data_` follows in the
        // same order.
        std::vector<Cell> sorted(cell_count(count));
        for (int r = 0; r < count; ++r) {
            const auto from = cells_.begin() + static_cast<std::ptrdiff_t>(index_of(first + order[static_cast<std::size_t>(r)], 0));
            std::move(from, from + cols_, sorted.begin() + static_cast<std::ptrdiff_t>(r) * cols_);
        }
        std::move(sorted.begin(), sorted.end(), cells_.begin() + static_cast<std::ptrdiff_t>(index_of(first, 0)));
        std::vector<qint64> sorted_data(static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) {
            sorted_data[static_cast<std::size_t>(r)] = row_data_[static_cast<std::size_t>(first + order[static_cast<std::size_t>(r)])];
        }
        std::copy(sorted_data.begin(), sorted_data.end(), row_data_.begin() + first);
    }
    emit layoutChanged();
}

void GridModel::setColours(QColor back, QColor fore, QColor fixed_back, QColor fixed_fore)
{
    back_ = back;
    fore_ = fore;
    fixed_back_ = fixed_back;
    fixed_fore_ = fixed_fore;
    // This text colour was derived from the old ordinary or fixed colour, so it is derived again
    // from the new one.
    if (special_row_ >= 0) special_fore_ = readable_on(special_back_, isFixed(special_row_, special_col_) ? fixed_fore_ : fore_);
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridModel::setCellBackground(int row, int col, QColor colour)
{
    special_row_ = row;
    special_col_ = col;
    special_back_ = colour;
    // Its text keeps the cell's colour where that reads on it.
    special_fore_ = readable_on(colour, isFixed(row, col) ? fixed_fore_ : fore_);
    cellChanged(row, col);
}

} // namespace brimwold
