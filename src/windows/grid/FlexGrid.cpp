#include "FlexGrid.h"

#include "grid_copy.h"
#include "keyboard_menu.h"
#include "windows/twips.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <cmath>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace brimwold {

namespace {

// A sixth of an inch, which is 16 pixels at 96 dots per inch.
constexpr int kRowTwips = 240;
const QColor kOuterArea(128, 128, 128);
const QColor kOrdinaryLines(192, 192, 192);
const QColor kFixedLines(Qt::black);

// Paints a cell the way the grid's contract wants it: its own selection,
// general alignment, and lines in the colours of fixed and ordinary cells.
class GridDelegate final : public QStyledItemDelegate {
public:
    explicit GridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int col = index.column();
        // The cast is unchecked, so the view must keep the GridModel set in the constructor; a
        // proxy model in between would break it.
        const auto* model = static_cast<const GridModel*>(index.model());
        const bool fixed = model->isFixed(row, col);
        // Fixed cells keep their own colours even where the selected rectangle covers them.
        const bool selected = !fixed && grid_->isCellSelected(row, col);
        const QRect r = option.rect;

        painter->save();
        painter->fillRect(r, selected ? grid_->BackColorSel() : index.data(Qt::BackgroundRole).value<QColor>());
        painter->setPen(selected ? grid_->ForeColorSel() : index.data(Qt::ForegroundRole).value<QColor>());
        const QVariant font = index.data(Qt::FontRole);
        QFont cell_font = option.font;
        // The font role serves as a mere flag: a valid value means bold, and the rest of the font
        // comes from the view.
        if (font.isValid()) cell_font.setBold(true);
        painter->setFont(cell_font);

        // A few hundred characters fill any cell: a longer name is painted,
        // elided and tested from its start alone.
        bool longer = false;
        QString text = FlexGrid::paintedText(*model, row, col, &longer);
        if (grid_->ColElide(col)) {
            // Takes off the same padding that textFits adds, so the ellipsis and the tooltip go by
            // the same width.
            text = QFontMetrics(cell_font).elidedText(text, Qt::ElideRight, r.width() - FlexGrid::kCellPadding);
        }
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        // A text that was cut short is not tested, because its start could read as a number where
        // the whole does not.
        if (!fixed && !longer && grid_->ColAlignment(col) == FlexGrid::kAlignGeneral) {
            bool number = false;
            QLocale().toDouble(text, &number);
            if (number) alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        painter->setClipRect(r);
        // Two pixels each side, and the grid line on the right.
        painter->drawText(r.adjusted(2, 0, -3, 0), static_cast<int>(alignment), text);

        // Each cell draws just its right and bottom edge, so neighbours share a single line.
        painter->setPen(fixed ? kFixedLines : kOrdinaryLines);
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (!fixed && row == grid_->Row() && col == grid_->Col() && grid_->hasFocus()) {
            QPen focus(selected ? grid_->ForeColorSel() : grid_->ForeColor());
            focus.setStyle(Qt::DotLine);
            painter->setPen(focus);
            // Two pixels less, since drawRect paints one pixel beyond the given width and height;
            // the dots then stay off the grid lines.
            painter->drawRect(r.adjusted(0, 0, -2, -2));
        }
        painter->restore();
    }

private:
    FlexGrid* grid_;
};

} // namespace

FlexGrid::FlexGrid(int rows, int cols, int fixed_rows, int fixed_cols, QWidget* parent)
    : QTableView(parent), model_(new GridModel(rows, cols, fixed_rows, fixed_cols, this)),
      col_twips_(static_cast<std::size_t>(cols), kDefaultColumnTwips),
      col_alignment_(static_cast<std::size_t>(cols), kAlignGeneral), col_elide_(static_cast<std::size_t>(cols), false)
{
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the style's own minimum could make narrow columns wider than setColWidth asked
    // for.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twips_to_pixels(kRowTwips, this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The delegate draws the lines, in one colour for fixed cells and another for ordinary ones.
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets moves arrive with no button held, so MouseRow and MouseCol follow the pointer all the
    // time.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setCornerButtonEnabled(false);
    // The vectors already hold the default, but the header sections still need their pixel widths.
    for (int c = 0; c < cols; ++c) setColWidth(c, kDefaultColumnTwips);
    // Starts at the first ordinary cell if there is one: 20 rows with 1 fixed give row 1, while a
    // lone header row gives row 0.
    row_ = row_sel_ = std::min(fixed_rows, rows - 1);
    col_ = col_sel_ = std::min(fixed_cols, cols - 1);
    applyPalette();
}

void FlexGrid::setRows(int rows)
{
    model_->setRows(rows);
    // Fewer rows may leave the selection past the end: with current row 8 and 3 rows left, it
    // becomes 2.
    row_ = clampRow(row_);
    row_sel_ = clampRow(row_sel_);
    viewport()->update();
}

void FlexGrid::setRowSource(std::unique_ptr<const GridRowSource> source)
{
    model_->setRowSource(std::move(source));
    row_ = clampRow(row_);
    row_sel_ = clampRow(row_sel_);
    viewport()->update();
}

void FlexGrid::setColWidth(int col, int twips)
{
    col_twips_.at(static_cast<std::size_t>(col)) = twips;
    const int pixels = twips_to_pixels(twips, this);
    // The test in twips hides such a column at any screen resolution, even where its width would
    // round up to a whole pixel.
    setColumnHidden(col, pixels < 1 || twips < 15);
    if (pixels >= 1) setColumnWidth(col, pixels);
}

QFont FlexGrid::cellFont(int row, int col) const
{
    QFont cell_font = font();
    if (model_->bold(row, col)) cell_font.setBold(true);
    return cell_font;
}

int FlexGrid::widenColumnToFit(int col, const QString& text, bool bold)
{
    QFont text_font = font();
    text_font.setBold(bold);
    const int needed = QFontMetrics(text_font).horizontalAdvance(text) + kCellPadding;
    const int added = needed - columnWidth(col);
    // A hidden column reports width 0 and would seem to need room, so it is ruled out here and
    // stays hidden.
    if (added <= 0 || isColumnHidden(col)) return 0;
    setColumnWidth(col, needed);
    // Keeps ColWidth in step with the pixels: a text of 70 pixels needs 75 with its padding, which
    // is 1125 twips at 96 dots per inch.
    col_twips_.at(static_cast<std::size_t>(col)) = static_cast<int>(std::lround(needed * 1440.0 / logicalDpiX()));
    return added;
}

QString FlexGrid::paintedText(const GridModel& model, int row, int col, bool* longer)
{
    return grid_texts::cut_to_shown(model.textStart(row, col, kPaintedChars), kPaintedChars, longer);
}

bool FlexGrid::textFits(int row, int col) const
{
    bool longer = false;
    const QString text = paintedText(*model_, row, col, &longer);
    // A text longer than the painted limit never counts as fitting, however wide the column is.
    return !longer && QFontMetrics(cellFont(row, col)).horizontalAdvance(text) + kCellPadding <= columnWidth(col);
}

void FlexGrid::setColElide(int col, bool elide)
{
    col_elide_.at(static_cast<std::size_t>(col)) = elide;
    viewport()->update();
}

void FlexGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!hasFocus()) return;
    // The cells fill the grid to its edges: the focus shows as a frame over them.
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

bool FlexGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // A name cut short shows whole; elsewhere the grid's own tooltip.
        const QPoint pos = static_cast<QHelpEvent*>(event)->pos();
        const int row = rowAt(pos.y());
        const int col = columnAt(pos.x());
        // Just the columns that elide get this tooltip; for other cells the event goes on to the
        // base class.
        if (row >= 0 && col >= 0 && ColElide(col) && !textFits(row, col)) {
            // Whole, up to a few screens of it.
            const QString tip =
                grid_texts::cut_to_shown(model_->textStart(row, col, grid_texts::kTipChars), grid_texts::kTipChars);
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, viewport());
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    col_alignment_.at(static_cast<std::size_t>(col)) = alignment;
    viewport()->update();
}

// The inner max keeps the upper bound from falling below 0 in an empty grid, as std::clamp needs
// its bounds in order. The result is then 0, which is not a valid row, so callers still compare
// with Rows().
int FlexGrid::clampRow(int row) const { return std::clamp(row, 0, std::max(0, Rows() - 1)); }
int FlexGrid::clampCol(int col) const { return std::clamp(col, 0, std::max(0, Cols() - 1)); }

void FlexGrid::setRow(int row)
{
    row_ = row_sel_ = clampRow(row);
    col_sel_ = col_;
    showSelection();
}

void FlexGrid::setCol(int col)
{
    col_ = col_sel_ = clampCol(col);
    row_sel_ = row_;
    showSelection();
}

void FlexGrid::setSelection(int row, int col, int row_sel, int col_sel)
{
    row_ = clampRow(row);
    col_ = clampCol(col);
    row_sel_ = clampRow(row_sel);
    col_sel_ = clampCol(col_sel);
    showSelection();
}

bool FlexGrid::isCellSelected(int row, int col) const
{
    // The second corner may lie above or left of the current cell after a drag, so both pairs are
    // put in order first.
    return row >= std::min(row_, row_sel_) && row <= std::max(row_, row_sel_) && col >= std::min(col_, col_sel_)
        && col <= std::max(col_, col_sel_);
}

void FlexGrid::showSelection()
{
    // The clamped cell is 0 even in an empty grid, hence the test before an index is made.
    if (row_ < Rows() && col_ < Cols()) setCurrentIndex(model_->index(row_, col_));
    viewport()->update();
}

void FlexGrid::applyPalette()
{
    QPalette p = palette();
    // The view fills the space beyond the last row and column with the Base colour.
    p.setColor(QPalette::Base, kOuterArea);
    setPalette(p);
    viewport()->update();
}

void FlexGrid::setBackColorSel(const QColor& colour)
{
    back_sel_ = colour;
    viewport()->update();
}

void FlexGrid::setForeColorSel(const QColor& colour)
{
    fore_sel_ = colour;
    viewport()->update();
}

void FlexGrid::setForeColor(const QColor& colour)
{
    fore_ = colour;
    // The model takes its four colours as one set, so each setter passes them all. The selection
    // colours are not among them, as the delegate asks the grid for those.
    model_->setColours(back_, fore_, fixed_back_, fixed_fore_);
}

void FlexGrid::setBackColor(const QColor& colour)
{
    back_ = colour;
    model_->setColours(back_, fore_, fixed_back_, fixed_fore_);
}

void FlexGrid::setFixedColors(const QColor& back, const QColor& fore)
{
    fixed_back_ = back;
    fixed_fore_ = fore;
    model_->setColours(back_, fore_, fixed_back_, fixed_fore_);
}

QColor FlexGrid::cellBackground(int row, int col) const
{
    return model_->data(model_->index(row, col), Qt::BackgroundRole).value<QColor>();
}

QString FlexGrid::Clip() const
{
    QString clip;
    const int top = std::min(row_, row_sel_);
    const int bottom = std::max(row_, row_sel_);
    const int left = std::min(col_, col_sel_);
    const int right = std::max(col_, col_sel_);
    for (int r = top; r <= bottom && r < Rows(); ++r) {
        if (r > top) clip += u'\r';
        for (int c = left; c <= right && c < Cols(); ++c) {
            if (c > left) clip += u'\t';
            // Takes the whole text, not the shortened one that is painted. Hidden columns inside
            // the rectangle are copied too, and no CR follows the last row.
            clip += model_->text(r, c);
        }
    }
    return clip;
}

void FlexGrid::setSort(int order)
{
    if (order != 1 && order != 2) return;
    // The key is the current column, so a caller sets Col first. Row and RowSel keep their
    // numbers, so other texts may stand under the selection afterwards.
    model_->sortRows(col_, order == 1);
    viewport()->update();
}

void FlexGrid::Clear()
{
    model_->clear();
    // Clearing drops the rows of a row source, so the stored rows may now lie past the end.
    row_ = clampRow(row_);
    row_sel_ = clampRow(row_sel_);
    viewport()->update();
}

QPoint FlexGrid::cellPosition(int row, int col) const
{
    return visualRect(model_->index(row, col)).topLeft();
}

void FlexGrid::trackMouse(const QPoint& pos)
{
    // Row and column each on their own: below the last row the pointer is
    // still over a column (what a sort from there goes by).
    mouse_row_ = rowAt(pos.y());
    mouse_col_ = columnAt(pos.x());
}

namespace {
int button_number(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int shift_state(Qt::KeyboardModifiers modifiers)
{
    // The values are bits that add up: Shift with Alt gives 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
         | (modifiers & Qt::AltModifier ? 4 : 0);
}
} // namespace

// The base class is not called, so Qt's own press handling does not run. Only a left press changes
// the selection; a right press leaves it as it was for the menu's Copy.
void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    trackMouse(pos);
    left_pressed_ = event->button() == Qt::LeftButton;
    if (left_pressed_ && over_cell() && Rows() > FixedRows() && Cols() > FixedCols()) {
        const bool fixed_row = mouse_row_ < FixedRows();
        const bool fixed_col = mouse_col_ < FixedCols();
        const int last_row = Rows() - 1;
        const int last_col = Cols() - 1;
        if (fixed_row && fixed_col) {
            setSelection(FixedRows(), FixedCols(), last_row, last_col);
        } else if (fixed_row) {
            // A click on a header takes the column below it: in a grid of 20 rows with 1 fixed,
            // rows 1 to 19. This and the other fixed cells start no drag.
            setSelection(FixedRows(), mouse_col_, last_row, mouse_col_);
        } else if (fixed_col) {
            setSelection(mouse_row_, FixedCols(), mouse_row_, last_col);
        } else {
            setSelection(mouse_row_, mouse_col_, mouse_row_, mouse_col_);
            dragging_ = true;
        }
    }
    // Sent last, so that slots find the pointer's cell and the selection already up to date.
    emit MouseDown(button_number(event->button()), shift_state(event->modifiers()), pos.x(), pos.y());
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    trackMouse(event->position().toPoint());
    if (dragging_ && over_cell()) {
        // Moves the far corner alone; the current cell stays as the anchor. Over a single header
        // row the value is raised from 0 to 1, so a drag never takes in fixed cells.
        row_sel_ = std::max(mouse_row_, FixedRows());
        col_sel_ = std::max(mouse_col_, FixedCols());
        viewport()->update();
    }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    trackMouse(event->position().toPoint());
    dragging_ = false;
    if (event->button() == Qt::LeftButton && left_pressed_) {
        left_pressed_ = false;
        emit Click();
    }
}

// Qt sends this in place of the second press of a quick pair, so passing it on makes both clicks
// count.
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void FlexGrid::open_menu_at_current_cell(Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = model_->index(row_, col_);
    scrollTo(current);
    mouse_row_ = row_;
    mouse_col_ = col_;
    const QPoint at = keyboard_menu_point(visualRect(current), viewport()->rect().center());
    emit MouseDown(2, shift_state(modifiers), at.x(), at.y());
}

void FlexGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's right button has opened the menu already, on its press.
    if (event->reason() == QContextMenuEvent::Mouse) {
        QTableView::contextMenuEvent(event);
        return;
    }
    event->accept();
    open_menu_at_current_cell(event->modifiers());
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) { // as the menus' Copy does
        copy_selection(*this);
        return;
    }
    if (is_menu_key(*event)) {
        open_menu_at_current_cell(event->modifiers() & ~Qt::ShiftModifier);
        return;
    }
    int dr = 0;
    int dc = 0;
    switch (event->key()) {
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_PageUp: dr = -std::max(1, viewport()->height() / std::max(1, rowHeight(0))); break;
    case Qt::Key_PageDown: dr = std::max(1, viewport()->height() / std::max(1, rowHeight(0))); break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    if (Rows() <= FixedRows() || Cols() <= FixedCols()) return;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    int row = (extend ? row_sel_ : row_) + dr;
    int col = extend ? col_sel_ : col_;
    while (dc != 0) { // step over hidden columns
        col += dc;
        if (col < FixedCols() || col >= Cols()) {
            col -= dc;
            break;
        }
        if (!isColumnHidden(col)) break;
    }
    row = std::clamp(row, FixedRows(), Rows() - 1);
    if (extend) {
        row_sel_ = row;
        col_sel_ = col;
        viewport()->update();
    } else {
        const bool moved = row != row_ || col != col_;
        setSelection(row, col, row, col);
        if (moved) emit RowColChange();
    }
    scrollTo(model_->index(row, col));
}

} // namespace brimwold
