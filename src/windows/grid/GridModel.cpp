#include "GridModel.h"

#include <QFont>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <optional>

namespace brimwold {

namespace {

// Whether a trimmed text can be a number in any locale: a text that starts
// with a letter is none, but for "inf" and "nan". Most names are passed over
// here without a parse.
bool may_be_number(const QString& text)
{
    if (text.isEmpty()) return true;
    const QChar first = text.front();
    if (!first.isLetter()) return true;
    const char16_t c = first.toLower().unicode();
    return c == u'i' || c == u'n';
}

} // namespace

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
    const Cell& cell = cells_[index_of(row, col)];
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::FontRole:
        if (cell.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (row == special_row_ && col == special_col_) return special_back_;
        return isFixed(row, col) ? fixed_back_ : back_;
    case Qt::ForegroundRole:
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

void GridModel::setRows(int rows)
{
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
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridModel::setText(int row, int col, const QString& text)
{
    cells_[index_of(row, col)].text = text;
    cellChanged(row, col);
}

void GridModel::setBold(int row, int col, bool bold)
{
    cells_[index_of(row, col)].bold = bold;
    cellChanged(row, col);
}

void GridModel::setSortNumber(int row, int col, double number)
{
    Cell& cell = cells_[index_of(row, col)];
    cell.sort_number = number;
    cell.has_sort_number = true;
}

void GridModel::clear()
{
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

    // Read each key once; parsing texts as numbers, or folding their case,
    // in every comparison would cost far more than the sort itself.
    struct Key {
        bool is_number;
        double number;
        const QString* text;
        QString folded;
    };
    const QLocale locale;
    std::vector<Key> keys(static_cast<std::size_t>(count));
    // Columns of dates and times repeat their texts: each is parsed once.
    QHash<QString, std::optional<double>> parsed;
    for (int r = 0; r < count; ++r) {
        const Cell& cell = cells_[index_of(first + r, col)];
        bool ok = cell.has_sort_number;
        double number = cell.sort_number;
        if (!ok) {
            const QString trimmed = cell.text.trimmed();
            if (may_be_number(trimmed)) {
                auto known = parsed.constFind(trimmed);
                if (known == parsed.constEnd()) {
                    bool is_number = false;
                    const double value = locale.toDouble(trimmed, &is_number);
                    known = parsed.insert(trimmed, is_number ? std::optional<double>(value) : std::nullopt);
                }
                ok = known->has_value();
                if (ok) number = **known;
            }
        }
        keys[static_cast<std::size_t>(r)] = {ok, number, &cell.text, ok ? QString() : cell.text.toCaseFolded()};
    }
    const auto less = [&](int a, int b) {
        const Key& x = keys[static_cast<std::size_t>(a)];
        const Key& y = keys[static_cast<std::size_t>(b)];
        if (x.is_number != y.is_number) return x.is_number;
        if (x.is_number) return x.number < y.number;
        const int folded = x.folded.compare(y.folded);
        return folded != 0 ? folded < 0 : x.text->compare(*y.text) < 0;
    };
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (ascending) {
        std::stable_sort(order.begin(), order.end(), less);
    } else {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    }

    emit layoutAboutToBeChanged();
    std::vector<Cell> sorted(cell_count(count));
    for (int r = 0; r < count; ++r) {
        std::move(cells_.begin() + static_cast<std::ptrdiff_t>(index_of(first + order[static_cast<std::size_t>(r)], 0)),
                  cells_.begin() + static_cast<std::ptrdiff_t>(index_of(first + order[static_cast<std::size_t>(r)], 0)) + cols_,
                  sorted.begin() + static_cast<std::ptrdiff_t>(r) * cols_);
    }
    std::move(sorted.begin(), sorted.end(), cells_.begin() + static_cast<std::ptrdiff_t>(index_of(first, 0)));
    std::vector<qint64> sorted_data(static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        sorted_data[static_cast<std::size_t>(r)] = row_data_[static_cast<std::size_t>(first + order[static_cast<std::size_t>(r)])];
    }
    std::copy(sorted_data.begin(), sorted_data.end(), row_data_.begin() + first);
    emit layoutChanged();
}

void GridModel::setColours(QColor back, QColor fore, QColor fixed_back, QColor fixed_fore)
{
    back_ = back;
    fore_ = fore;
    fixed_back_ = fixed_back;
    fixed_fore_ = fixed_fore;
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
}

void GridModel::setCellBackground(int row, int col, QColor colour)
{
    special_row_ = row;
    special_col_ = col;
    special_back_ = colour;
    cellChanged(row, col);
}

} // namespace brimwold
