#pragma once

#include "GridModel.h"
#include "grid_texts/grid_texts.h"

#include <QColor>
#include <QTableView>

namespace brimwold {

// A grid of text cells: rows and columns from 0, the first FixedRows rows and
// FixedCols columns fixed (headers, never selected or sorted). It keeps a
// current cell (Row, Col) and a selected rectangle from it to (RowSel,
// ColSel), which may span hidden columns, and reports the cell under the
// mouse pointer. Names follow the grid control the windows were designed on.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // Width of a column nobody set, in twips.
    static constexpr int kDefaultColumnTwips = 960;
    // Pixels a cell needs beside its text: the margins and the grid line.
    static constexpr int kCellPadding = 5;

    // Column alignments.
    static constexpr int kAlignLeftCentre = 1;
    static constexpr int kAlignGeneral = 9; // numbers right, texts left

    FlexGrid(int rows, int cols, int fixed_rows, int fixed_cols, QWidget* parent = nullptr);

    int Rows() const { return model_->rowCount(); }
    void setRows(int rows);
    // Rows below the fixed ones made on demand by `source` (read-only);
    // setRows or Clear goes back to cells.
    void setRowSource(std::unique_ptr<const GridRowSource> source);
    int Cols() const { return model_->columnCount(); }
    int FixedRows() const { return model_->fixedRows(); }
    int FixedCols() const { return model_->fixedCols(); }

    QString TextMatrix(int row, int col) const { return model_->text(row, col); }
    void setTextMatrix(int row, int col, const QString& text) { model_->setText(row, col, text); }
    // The number a sort orders this cell by in place of its text.
    void setSortNumber(int row, int col, double number) { model_->setSortNumber(row, col, number); }
    // A number kept with a row, which moves with it when the grid is sorted:
    // what the row stands for, where its text is only for show.
    qint64 RowData(int row) const { return model_->rowData(row); }
    void setRowData(int row, qint64 value) { model_->setRowData(row, value); }

    // Width in 1/1440 inch; below one pixel the column is hidden.
    void setColWidth(int col, int twips);
    int ColWidth(int col) const { return col_twips_.at(static_cast<std::size_t>(col)); }
    // Widens a column so `text` fits in it, never narrowing it; returns the
    // pixels added.
    int widenColumnToFit(int col, const QString& text, bool bold = false);
    // Whether a cell's whole text fits its column.
    bool textFits(int row, int col) const;
    // What a cell paints: its text, or the start of a longer one and "…"
    // (`longer`). No cell shows more than kPaintedChars characters.
    static constexpr int kPaintedChars = grid_texts::kCellChars;
    static QString paintedText(const GridModel& model, int row, int col, bool* longer);
    // Texts of the column that do not fit end in "…", and the cell's tooltip
    // then holds the whole text. For names; numbers get room instead.
    void setColElide(int col, bool elide);
    bool ColElide(int col) const { return col_elide_.at(static_cast<std::size_t>(col)); }
    void setColAlignment(int col, int alignment);
    int ColAlignment(int col) const { return col_alignment_.at(static_cast<std::size_t>(col)); }

    int Row() const { return row_; }
    int Col() const { return col_; }
    int RowSel() const { return row_sel_; }
    int ColSel() const { return col_sel_; }
    // Moves the current row; the selection shrinks to the current cell.
    void setRow(int row);
    // Moves the current column; the selection shrinks to the current cell.
    void setCol(int col);
    // Selects the rectangle from the current cell to (row_sel, col_sel).
    void setSelection(int row, int col, int row_sel, int col_sel);
    // Makes the current cell's text bold.
    void setCellFontBold(bool bold) { model_->setBold(row_, col_, bold); }
    // The same for any cell, leaving the current cell where it is.
    void setCellBold(int row, int col, bool bold) { model_->setBold(row, col, bold); }
    bool CellFontBold() const { return model_->bold(row_, col_); }

    void setBackColorSel(const QColor& colour);
    void setForeColorSel(const QColor& colour);
    void setForeColor(const QColor& colour);
    QColor BackColorSel() const { return back_sel_; }
    QColor ForeColorSel() const { return fore_sel_; }
    QColor ForeColor() const { return fore_; }
    // Background of ordinary cells, and the colours of the fixed cells.
    void setBackColor(const QColor& colour);
    void setFixedColors(const QColor& back, const QColor& fore);
    // An extra background colour for the top-left cell.
    void setCornerColor(const QColor& colour) { model_->setCellBackground(0, 0, colour); }
    QColor cellBackground(int row, int col) const;
    bool isCellSelected(int row, int col) const;

    // The row and the column under the pointer as last seen; -1 below the
    // last row or right of the last column.
    int MouseRow() const { return mouse_row_; }
    int MouseCol() const { return mouse_col_; }

    // The selected cells' texts: TAB between cells, CR between rows.
    QString Clip() const;
    // 1 sorts the non-fixed rows ascending by column Col, 2 descending.
    void setSort(int order);
    // Empties every cell and its formatting; sizes and widths stay, but for
    // the rows of a row source, which go.
    void Clear();

    // For filling many cells at once without signalling each one.
    void beginFill() { model_->beginBulkUpdate(); }
    void endFill() { model_->endBulkUpdate(); }

    // The top-left pixel of a cell in viewport coordinates.
    QPoint cellPosition(int row, int col) const;

signals:
    // A left click: button pressed and released over the grid.
    void Click();
    // Any mouse button pressed: 1 left, 2 right, 4 middle; shift holds Shift 1, Ctrl 2, Alt 4.
    // x and y are in the viewport's pixels. The Menu key and Shift+F10 give
    // a right button at the current cell, which is then the one under the
    // pointer.
    void MouseDown(int button, int shift, int x, int y);
    // The keyboard moved the current cell (Row, Col).
    void RowColChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QFont cellFont(int row, int col) const;
    void open_menu_at_current_cell(Qt::KeyboardModifiers modifiers);
    void trackMouse(const QPoint& pos);
    bool over_cell() const { return mouse_row_ >= 0 && mouse_col_ >= 0; }
    void showSelection();
    void applyPalette();
    int clampRow(int row) const;
    int clampCol(int col) const;

    GridModel* model_;
    std::vector<int> col_twips_;
    std::vector<int> col_alignment_;
    std::vector<bool> col_elide_;
    int row_ = 0;
    int col_ = 0;
    int row_sel_ = 0;
    int col_sel_ = 0;
    int mouse_row_ = -1;
    int mouse_col_ = -1;
    bool dragging_ = false;
    bool left_pressed_ = false;
    QColor back_sel_{0, 0, 128};
    QColor fore_sel_{Qt::white};
    QColor fore_{Qt::black};
    QColor back_{Qt::white};
    QColor fixed_back_{Qt::lightGray};
    QColor fixed_fore_{Qt::black};
};

} // namespace brimwold
