/*
 * Exercises the grid widget on its own: cells, widths, selection, clipboard, sorting, mouse and
 * tooltips. Data goes in either cell by cell, with optional sort numbers, or through a row source
 * that the grid reads on demand, and is read back by row and column after each action. Sorting
 * works on the current column, so a test sets the column first and then the order, 1 for ascending
 * and 2 for descending. Each test builds its own grids; what they share is the default locale and
 * the clipboard.
 */
#include "support/mouse_events.h"
#include "windows/grid/FlexGrid.h"
#include "windows/grid_commands.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>

using brimwold::FlexGrid;

namespace {

// Rows given as a table, with sort numbers for one column.
class TableRows final : public brimwold::GridRowSource {
public:
    // `numbers` is indexed by item, so it needs one entry for each row.
    TableRows(QList<QStringList> rows, int number_col, QList<double> numbers)
        : rows_(std::move(rows)), number_col_(number_col), numbers_(std::move(numbers))
    {
    }
    int itemCount() const override { return static_cast<int>(rows_.size()); }
    // value() gives an empty text where a row is shorter than the grid, instead of failing on the
    // index.
    QString text(int item, int col) const override { return rows_[item].value(col); }
    std::optional<double> sortNumber(int item, int col) const override
    {
        // No number means the cell is ordered by its text, so just one column of the table uses
        // sort numbers.
        if (col != number_col_) return std::nullopt;
        return numbers_[item];
    }

private:
    QList<QStringList> rows_;
    int number_col_;
    QList<double> numbers_;
};

} // namespace

// In the selection checks Row and Col are the end where the selection began, RowSel and ColSel the
// other end.
class FlexGridTest : public QObject {
    Q_OBJECT

    // Clicks a cell with a mouse button through the grid's viewport.
    static void click(FlexGrid& grid, int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid.viewport(), button, {}, grid.cellPosition(row, col) + QPoint(3, 3));
    }

    // Reads one column below the fixed rows, top to bottom as displayed, which is how the tests
    // see the result of a sort.
    static QStringList column(const FlexGrid& grid, int col)
    {
        QStringList texts;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts << grid.TextMatrix(r, col);
        return texts;
    }

    // Sizes the grid to the data plus its fixed rows, then writes below them: three rows under one
    // fixed row make four. Cells that a short row leaves out are not written.
    static void fill(FlexGrid& grid, const QList<QStringList>& rows)
    {
        grid.setRows(static_cast<int>(rows.size()) + grid.FixedRows());
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) grid.setTextMatrix(r + grid.FixedRows(), c, rows[r][c]);
        }
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Qt's own checker watches the grid's model through everything a window
    // does to it: growing, shrinking, filling, sorting, colouring, clearing.
    void modelKeepsQtsContract()
    {
        // The arguments are rows, columns, fixed rows and fixed columns; both totals include the
        // fixed ones.
        FlexGrid grid(3, 4, 1, 1);
        QAbstractItemModelTester tester(grid.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        grid.setTextMatrix(1, 1, "b");
        grid.setRows(6);
        grid.beginFill();
        for (int r = 1; r < 6; ++r) {
            // Rows 1 to 5 get the texts 6 down to 2, so an ascending sort has to bring the last
            // row, "2", to the top.
            grid.setTextMatrix(r, 1, QString::number(7 - r));
            grid.setSortNumber(r, 2, r * 1.5);
        }
        grid.endFill();
        grid.setCellBold(0, 1, true);
        grid.setCol(1);
        grid.setSort(1);
        QCOMPARE(grid.TextMatrix(1, 1), QString("2"));
        grid.setCol(2);
        grid.setSort(2);
        grid.setCornerColor(Qt::red);
        grid.setBackColor(Qt::yellow);
        grid.setRows(2);
        QCOMPARE(grid.model()->rowCount(), 2);
        grid.Clear();
        grid.setRows(0); // never below the fixed rows
        QCOMPARE(grid.model()->rowCount(), 1);
        // The checker reports a broken rule as a test failure without leaving the function, so the
        // outcome is asked for at the end.
        QVERIFY(!QTest::currentTestFailed());
    }

    void cellsRowsAndWidths()
    {
        FlexGrid grid(3, 4, 1, 1);
        QCOMPARE(grid.Rows(), 3);
        QCOMPARE(grid.Cols(), 4);
        grid.setTextMatrix(2, 3, "x\ty");
        QCOMPARE(grid.TextMatrix(2, 3), QString("x\ty"));
        grid.setRows(5);
        QCOMPARE(grid.TextMatrix(2, 3), QString("x\ty"));
        QCOMPARE(grid.TextMatrix(4, 3), QString());
        grid.setRows(2);
        QCOMPARE(grid.Rows(), 2);
        grid.setRows(3);
        QCOMPARE(grid.TextMatrix(2, 3), QString()); // cut rows come back empty

        grid.setColWidth(1, 0);
        // A tiny width hides the column just as 0 does; 10 units are less than a pixel at 96 dpi
        // (10 * 96 / 1440 = 0.67).
        grid.setColWidth(2, 10);
        grid.setColWidth(3, 1455);
        QVERIFY(grid.isColumnHidden(1));
        QVERIFY(grid.isColumnHidden(2));
        QVERIFY(!grid.isColumnHidden(3));
        QCOMPARE(grid.ColWidth(3), 1455);
        // ColWidth keeps the units it was given, while columnWidth is in pixels: at 96 dpi, 1455
        // units make 97 pixels.
        QCOMPARE(grid.columnWidth(3), qRound(1455 * grid.logicalDpiX() / 1440.0));
    }

    void clipOfSelections_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("rowSel");
        QTest::addColumn<int>("colSel");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("one cell") << 1 << 0 << 1 << 0 << "song.mp3";
        QTest::newRow("two rows, two columns") << 1 << 0 << 2 << 1 << "song.mp3\t1.5\r\nclip.avi\t20";
        // The direction of the selection does not matter, the copy runs from top left to bottom
        // right. The third row is empty, so all it adds is the tab between its two cells.
        QTest::newRow("three rows, backwards") << 3 << 1 << 1 << 0 << "song.mp3\t1.5\r\nclip.avi\t20\r\n\t";
        // A hidden column keeps its place in the copy, here as an empty text between two tabs.
        QTest::newRow("hidden column inside") << 1 << 1 << 1 << 3 << "1.5\t\tkey";
        QTest::newRow("empty cell") << 3 << 0 << 3 << 0 << "";
    }
    void clipOfSelections()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, rowSel);
        QFETCH(int, colSel);
        QFETCH(QString, clipboard);
        FlexGrid grid(4, 4, 1, 0);
        grid.setColWidth(2, 0);
        fill(grid, {{"song.mp3", "1.5", "", "key"}, {"clip.avi", "20"}, {}});
        grid.setSelection(row, col, rowSel, colSel);
        brimwold::copy_selection(grid);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // The clipboard gets CR LF between rows, but the grid's own Clip uses a lone CR.
        QCOMPARE(grid.Clip(), QString(clipboard).replace("\r\n", "\r"));
    }

    void ctrlCCopiesTheSelection()
    {
        FlexGrid grid(3, 2, 1, 0);
        fill(grid, {{"a", "1"}, {"b", "2"}});
        grid.setSelection(1, 0, 2, 1);
        QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("a\t1\r\nb\t2"));
    }

    void arrowKeysMoveAndShiftExtends()
    {
        FlexGrid grid(4, 4, 1, 0);
        grid.setColWidth(2, 0);
        grid.setSelection(1, 1, 1, 1);
        QTest::keyClick(&grid, Qt::Key_Right); // over the hidden column
        QCOMPARE(grid.Col(), 3);
        QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
        // Shift moves only the far end, to row 2; the starting cell stays at row 1, column 3.
        QCOMPARE(QList<int>({grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}), QList<int>({1, 3, 2, 3}));
        QTest::keyClick(&grid, Qt::Key_Up);
        // Two presses would reach row 0 from either end of the selection, so staying at row 1
        // shows that the keys stop there.
        QTest::keyClick(&grid, Qt::Key_Up); // never into the fixed row
        QCOMPARE(grid.Row(), 1);
    }

    void sortsByNumbersTextsAndSortNumbers()
    {
        FlexGrid grid(1, 3, 1, 0);
        fill(grid, {{"bob", "1,234.57", "b"}, {"Al", "99.5", "a"}, {"carl", "N/A", "c"}, {"al", "99.5", "d"}, {"dan", "", "e"}});
        grid.setCol(1);
        grid.setSort(1);
        // Numbers come first, by value: compared as text, "1,234.57" would precede "99.5". Texts
        // that are no number follow, the empty one before "N/A".
        QCOMPARE(column(grid, 0), QStringList({"Al", "al", "bob", "dan", "carl"})); // equal keys keep their order
        grid.setSort(2);
        // Descending is not the ascending list turned round: Al and al tie at 99.5 and still stand
        // in their earlier order.
        QCOMPARE(column(grid, 0), QStringList({"carl", "dan", "bob", "Al", "al"}));
        grid.setCol(0);
        grid.setSort(1);
        QCOMPARE(column(grid, 0), QStringList({"Al", "al", "bob", "carl", "dan"}));
        QCOMPARE(grid.TextMatrix(0, 0), QString()); // the fixed row stays

        // A sort number orders its cell in place of its text.
        FlexGrid keys(4, 2, 1, 0);
        // The texts are all alike, so only the sort numbers set below can produce the expected
        // order.
        fill(keys, {{"small", "0.00"}, {"big", "0.00"}, {"middle", "0.00"}});
        keys.setSortNumber(1, 1, 400);
        keys.setSortNumber(2, 1, 4000000);
        keys.setSortNumber(3, 1, 40000);
        keys.setCol(1);
        keys.setSort(2);
        QCOMPARE(column(keys, 0), QStringList({"big", "middle", "small"}));
    }

    // A grid whose rows come from a source sorts them exactly as the same
    // rows held as cells, in every column and both directions, and keeps
    // each row's item with it.
    void rowSourceSortsLikeCells()
    {
        // The table mixes the awkward cases: a grouped number, equal numbers, a text among
        // numbers, an empty cell, a date, letters differing only in case, and a last column whose
        // texts are all equal.
        const QList<QStringList> rows = {{"bob", "1,234.57", "b", "x"}, {"Al", "99.5", "a", "x"},
                                         {"carl", "N/A", "c", "x"},     {"al", "99.5", "d", "x"},
                                         {"dan", "", "e", "x"},         {"2004-05-06", "7", "B", "x"}};
        const QList<double> numbers = {3, 1, 2, 1, 0, -5};
        FlexGrid cells(1, 4, 1, 0);
        fill(cells, rows);
        for (int r = 0; r < rows.size(); ++r) cells.setSortNumber(r + 1, 3, numbers[r]);
        FlexGrid source(1, 4, 1, 0);
        QAbstractItemModelTester tester(source.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        source.setRowSource(std::make_unique<TableRows>(rows, 3, numbers));
        // Six items and the fixed row.
        QCOMPARE(source.Rows(), 7);
        for (int col = 0; col < 4; ++col) {
            // Neither grid is reset between rounds. Each sort starts from the order the last one
            // left, so the handling of equal keys is compared too.
            for (int order : {1, 2}) {
                cells.setCol(col);
                cells.setSort(order);
                source.setCol(col);
                source.setSort(order);
                for (int c = 0; c < 4; ++c) QCOMPARE(column(source, c), column(cells, c));
                for (int r = 1; r < source.Rows(); ++r) {
                    // RowData gives the item behind a displayed row. The first column has no
                    // duplicates, so its text shows whether the item moved along with its row.
                    QCOMPARE(rows[static_cast<int>(source.RowData(r))][0], source.TextMatrix(r, 0));
                }
            }
        }
        source.setTextMatrix(1, 0, "changed"); // rows of a source are read-only
        QVERIFY(source.TextMatrix(1, 0) != "changed");
        source.setRow(1);
        source.setSelection(1, 0, 2, 1);
        QCOMPARE(source.Clip(), source.TextMatrix(1, 0) + "\t" + source.TextMatrix(1, 1) + "\r" + source.TextMatrix(2, 0)
                                     + "\t" + source.TextMatrix(2, 1));
        source.setTextMatrix(0, 0, "head"); // the fixed row is still cells
        QCOMPARE(source.TextMatrix(0, 0), QString("head"));
        // Clearing lets go of the source and its rows, whereas a grid of plain cells keeps its row
        // count. Rows added afterwards are ordinary cells and can be written again.
        source.Clear();
        QCOMPARE(source.Rows(), 1);
        QCOMPARE(source.Row(), 0);
        source.setRows(3);
        source.setTextMatrix(2, 1, "cell");
        QCOMPARE(source.TextMatrix(2, 1), QString("cell"));
        QVERIFY(!QTest::currentTestFailed());
    }

    void mouseSelectsCellsAndReportsThePointer()
    {
        FlexGrid grid(4, 4, 1, 1);
        grid.resize(400, 200);
        grid.show();
        // Mouse positions are worked out from the laid-out cells, so the window has to be on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy clicks(&grid, &FlexGrid::Click);
        QSignalSpy downs(&grid, &FlexGrid::MouseDown);

        click(grid, 2, 3);
        QCOMPARE(grid.MouseRow(), 2);
        QCOMPARE(grid.MouseCol(), 3);
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(grid.Col(), 3);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(downs.count(), 1);
        // The first argument of MouseDown is the button, 1 for left and 2 for right.
        QCOMPARE(downs.at(0).at(0).toInt(), 1);

        // A right click reports the pointer but leaves the selection.
        click(grid, 1, 1, Qt::RightButton);
        QCOMPARE(downs.last().at(0).toInt(), 2);
        QCOMPARE(grid.MouseRow(), 1);
        QCOMPARE(grid.Row(), 2);
        QCOMPARE(grid.Col(), 3);
        // The count is still 1: a right click emits MouseDown but not Click.
        QCOMPARE(clicks.count(), 1);

        // The fixed column selects its row, the fixed row its column.
        click(grid, 3, 0);
        // The selection starts at the first column that is not fixed, 1, and runs to the last, 3.
        QCOMPARE(QList<int>({grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}), QList<int>({3, 1, 3, 3}));
        click(grid, 0, 2);
        QCOMPARE(QList<int>({grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}), QList<int>({1, 2, 3, 2}));
        QVERIFY(!grid.isCellSelected(0, 2));

        // Below the last row there is no row, but still a column; right of
        // the last column there is none.
        brimwold::testing::send_mouse_move(grid.viewport(), QPoint(5, grid.viewport()->height() - 2));
        QCOMPARE(grid.MouseRow(), -1);
        QCOMPARE(grid.MouseCol(), 0);
        // Narrows the last column to leave free space on its right; the check below makes sure the
        // chosen point is still inside the viewport.
        grid.setColWidth(3, 600);
        const int beyond = grid.cellPosition(1, 3).x() + grid.columnWidth(3) + 2;
        QVERIFY(beyond < grid.viewport()->width());
        brimwold::testing::send_mouse_move(grid.viewport(), QPoint(beyond, grid.cellPosition(1, 0).y() + 3));
        QCOMPARE(grid.MouseRow(), 1);
        QCOMPARE(grid.MouseCol(), -1);
    }

    // A name too long for its column ends in "…" and shows whole in the
    // cell's tooltip; a name that fits leaves the grid's own tooltip.
    void longNamesEndInAnEllipsisWithTheWholeNameAsTooltip()
    {
        FlexGrid grid(3, 2, 1, 0);
        grid.setToolTip("the grid's own");
        grid.setColElide(0, true);
        grid.setColWidth(0, 1000);
        const QString long_name = QString(60, u'W');
        grid.setTextMatrix(1, 0, long_name);
        grid.setTextMatrix(2, 0, "Ann");
        grid.resize(300, 120);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QVERIFY(!grid.textFits(1, 0));
        QVERIFY(grid.textFits(2, 0));

        // Sends the tooltip event itself rather than waiting for the pointer to rest, and returns
        // the text then showing.
        const auto tooltip_at = [&grid](int row) {
            const QPoint pos = grid.cellPosition(row, 0) + QPoint(3, 3);
            QHelpEvent help(QEvent::ToolTip, pos, grid.viewport()->mapToGlobal(pos));
            QApplication::sendEvent(grid.viewport(), &help);
            return QToolTip::text();
        };
        // The macro calls the lambda anew on each try, so the event is sent again until the
        // expected text shows or the time runs out.
        QTRY_COMPARE(tooltip_at(1), long_name);
        QTRY_COMPARE(tooltip_at(2), QString("the grid's own"));
        QToolTip::hideText();

        // Figures are never cut short: their column widens.
        grid.setColElide(1, false);
        grid.setColWidth(1, 300);
        grid.setTextMatrix(1, 1, "157,162,421.03");
        QVERIFY(!grid.textFits(1, 1));
        // Returns a positive value when the column had to grow and 0 when the text already fits,
        // as the narrow "1.00" does below.
        QVERIFY(grid.widenColumnToFit(1, grid.TextMatrix(1, 1)) > 0);
        QVERIFY(grid.textFits(1, 1));
        QCOMPARE(grid.widenColumnToFit(1, "1.00"), 0); // never narrower
    }

    void setColCollapsesTheSelection()
    {
        FlexGrid grid(5, 3, 1, 0);
        grid.setSelection(1, 0, 4, 2);
        grid.setCol(1);
        // Setting the column keeps the starting row, 1, and drops the rest of the old selection,
        // which had reached row 4 and column 2.
        QCOMPARE(QList<int>({grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()}), QList<int>({1, 1, 1, 1}));
    }

    void clearEmptiesCellsAndFormatting()
    {
        FlexGrid grid(3, 2, 1, 0);
        grid.setTextMatrix(0, 0, "head");
        grid.setCellBold(0, 0, true);
        grid.setTextMatrix(2, 1, "x");
        grid.Clear();
        QCOMPARE(grid.TextMatrix(0, 0), QString());
        QCOMPARE(grid.TextMatrix(2, 1), QString());
        // CellFontBold reads the current cell, so the header cell that was made bold is made
        // current first. Code can enter the fixed row, though the arrow keys cannot.
        grid.setRow(0);
        grid.setCol(0);
        QVERIFY(!grid.CellFontBold());
        QCOMPARE(grid.Rows(), 3);
    }

    // A hundred thousand rows fill and sort; the figures go to the log, not
    // into an assertion.
    void manyRows()
    {
        FlexGrid grid(1, 7, 1, 0);
        QElapsedTimer timer;
        timer.start();
        grid.beginFill();
        grid.setRows(100001);
        for (int r = 1; r <= 100000; ++r) {
            // The keys run from 0 to 976 and each occurs 102 or 103 times, so the sort has to cope
            // with many equal keys.
            grid.setTextMatrix(r, 0, QString::number(r % 977));
            grid.setTextMatrix(r, 1, QString::number(r));
        }
        grid.endFill();
        // restart returns the time so far and starts again from zero, so the later reading covers
        // the sort alone.
        const qint64 filled = timer.restart();
        grid.setCol(0);
        grid.setSort(1);
        qInfo("100,000 rows: filled in %lld ms, sorted in %lld ms", filled, timer.elapsed());
        QCOMPARE(grid.TextMatrix(1, 0), QString("0"));
        // This also proves an order by value: sorted as text, "99" would come after "976" and
        // stand last.
        QCOMPARE(grid.TextMatrix(100000, 0), QString("976"));
    }
};

QTEST_MAIN(FlexGridTest)
#include "flex_grid_test.moc"
