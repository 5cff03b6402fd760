#include "support/window_fixture.h"
#include "windows/frmUserFiles.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

using namespace brimwold;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

class FileListTest : public QObject {
    Q_OBJECT

    TempFolder logs_;
    // Held by pointer so that init can build a new window for each test and cleanup can destroy
    // it.
    std::unique_ptr<ScriptedMainWindow> main_;

    frmMain& w() { return main_->window; }
    frmUserFiles* files() { return w().fileListWindow(); }

    // Returns the rows below the header in the order shown. Hidden columns are included, so a row
    // has seven cells although six are visible.
    static QList<QStringList> rows(const FlexGrid* grid)
    {
        QList<QStringList> all;
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->Cols(); ++c) cells << grid->TextMatrix(r, c);
            all << cells;
        }
        return all;
    }

    // Clicks the user's cell a few pixels in from its corner, so the selection goes through the
    // grid's own mouse handling.
    void selectUser(const QString& nickname)
    {
        for (int r = 1; r < w().fgUsers->Rows(); ++r) {
            if (w().fgUsers->TextMatrix(r, 0) != nickname) continue;
            QTest::mouseClick(w().fgUsers->viewport(), Qt::LeftButton, {}, w().fgUsers->cellPosition(r, 0) + QPoint(3, 3));
            return;
        }
        QFAIL("no such user");
    }

    void pickDirection(const QString& text)
    {
        files()->cmbUlOrDL->setCurrentText(text);
        // Setting the text in code does not emit activated, which Qt keeps for choices made by the
        // user, so it is emitted by hand.
        emit files()->cmbUlOrDL->activated(files()->cmbUlOrDL->currentIndex());
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        write_three_user_logs(logs_);
    }

    void init()
    {
        main_ = std::make_unique<ScriptedMainWindow>(QString::fromStdString(logs_.path().string()));
        // Fails here, before the test body runs, when the window is never exposed or no data was
        // loaded.
        QVERIFY(main_->show_and_generate());
    }

    void cleanup() { main_.reset(); }

    void listsTheSelectedUsersUploadsThenDownloads()
    {
        w().cmdViewFiles->click();
        QVERIFY(files() && files()->isVisible());
        QCOMPARE(files()->windowTitle(), QString("Ann's File List"));
        QCOMPARE(files()->cmbUlOrDL->currentText(), QString("Uploads"));
        const FlexGrid* grid = files()->fgUserFiles;
        for (int c = 0; c < 6; ++c) QCOMPARE(grid->TextMatrix(0, c), QStringList({"Filename", "Size", "Time Taken", "Speed kB/s", "Date", "Time"})[c]);
        QVERIFY(grid->isColumnHidden(6));
        // The size comes from the figure in brackets: song.mp3 is logged as 4194304 (1048576) and
        // listed as 1,048.576, in thousands of bytes. The hidden seventh cell holds the same size
        // in millions, 1.049.
        QCOMPARE(rows(grid), (QList<QStringList>{
                                 {"clip.avi", "10,485.760", "00:03:30", "48.77", "2004-02-11", "08:02", "10.486"},
                                 {"song.mp3", "1,048.576", "00:01:22", "12.5", "2004-02-12", "10:00", "1.049"},
                             }));

        pickDirection("Downloads");
        QCOMPARE(grid->Rows(), 4);
        // Speed and size use different divisors: 2048 B/s becomes 2 kB/s (by 1024), while 2048
        // bytes become 2.048 (by 1000).
        QCOMPARE(rows(grid)[0].mid(0, 4), QStringList({"b.txt", "2.048", "00:00:01", "2"}));
        QCOMPARE(rows(grid)[1][0], QString("c.iso"));
        QCOMPARE(rows(grid)[2][0], QString("d.ogg"));
        QCOMPARE(files()->windowTitle(), QString("Ann's File List"));
    }

    void aDirectionWithoutTransfersLeavesTheHeader()
    {
        selectUser("Bob");
        w().cmdViewFiles->click();
        // Bob has one upload and no download, so the count goes from header plus one row to the
        // header alone.
        QCOMPARE(files()->fgUserFiles->Rows(), 2);
        pickDirection("Downloads");
        QCOMPARE(files()->fgUserFiles->Rows(), 1);
        QCOMPARE(files()->fgUserFiles->TextMatrix(0, 0), QString("Filename"));
    }

    void closeKeepsTheWindowAndItsDirection()
    {
        w().cmdViewFiles->click();
        frmUserFiles* first = files();
        pickDirection("Downloads");
        first->cmdReturn->click();
        QVERIFY(!first->isVisible());
        QCOMPARE(first->fgUserFiles->Rows(), 4); // hidden, not emptied

        selectUser("Cy");
        w().cmdViewFiles->click();
        // The same window object comes back, which is why the direction chosen for Ann still
        // applies to Cy.
        QCOMPARE(files(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->cmbUlOrDL->currentText(), QString("Downloads"));
        QCOMPARE(first->windowTitle(), QString("Cy's File List"));
        QCOMPARE(rows(first->fgUserFiles).size(), 1);
        QCOMPARE(rows(first->fgUserFiles)[0][0], QString("a.zip"));
    }

    // A change of direction lists the user the caption names, even when
    // another user has been selected in the main window since.
    void listsTheCaptionsUser()
    {
        w().cmdViewFiles->click();
        selectUser("Cy");
        QCOMPARE(w().fgUserStats->TextMatrix(0, 0), QString("Cy"));
        pickDirection("Downloads");
        QCOMPARE(files()->windowTitle(), QString("Ann's File List"));
        // Three rows can only be Ann's downloads, since Cy has a single one.
        QCOMPARE(rows(files()->fgUserFiles).size(), 3);
    }

    void sortsBySizeKeyAndCopies()
    {
        w().cmdViewFiles->click();
        pickDirection("Downloads");
        FlexGrid* grid = files()->fgUserFiles;
        QVERIFY(QTest::qWaitForWindowExposed(files()));
        // The right click does two jobs: it opens the menu and picks column 1, the size, as the
        // column to sort.
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->cellPosition(1, 1) + QPoint(3, 3));
        QVERIFY(files()->mnuFilesCopy->isVisible());
        // An open popup takes the mouse input, so it is closed and its actions are triggered
        // directly.
        files()->mnuFilesCopy->hide();
        files()->mnuSortDes->trigger();
        QCOMPARE(QStringList({grid->TextMatrix(1, 0), grid->TextMatrix(2, 0), grid->TextMatrix(3, 0)}),
                 QStringList({"c.iso", "d.ogg", "b.txt"}));
        QCOMPARE(grid->Col(), 1);
        files()->mnuSortAsc->trigger();
        QCOMPARE(grid->TextMatrix(1, 0), QString("b.txt"));

        grid->setSelection(1, 0, 2, 1);
        files()->mnuCopy->trigger();
        // Ascending order is b.txt, d.ogg, c.iso, so rows 1 and 2 are the two smallest files.
        // Cells are parted by tabs and rows by CR LF.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("b.txt\t2.048\r\nd.ogg\t300.000"));

        // Picking a direction again lists the transfers in log order.
        pickDirection("Uploads");
        pickDirection("Downloads");
        QCOMPARE(grid->TextMatrix(1, 0), QString("b.txt"));
        // This row tells the two orders apart: the log has c.iso second, the ascending sort had
        // d.ogg there.
        QCOMPARE(grid->TextMatrix(2, 0), QString("c.iso"));
    }

    // The window opens centred over the main window, and each list starts at
    // its left edge.
    void opensCentredAndScrolledToTheNames()
    {
        w().move(40, 30);
        w().cmdViewFiles->click();
        frmUserFiles* f = files();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The frames are known once the windows are shown, not always at once.
        const auto off = [&] { return f->frameGeometry().center() - w().frameGeometry().center(); };
        QTRY_VERIFY2(off().manhattanLength() <= 4, qPrintable(QStringLiteral("%1, %2").arg(off().x()).arg(off().y())));

        QScrollBar* sideways = f->fgUserFiles->horizontalScrollBar();
        QVERIFY(sideways->maximum() > 0);
        sideways->setValue(sideways->maximum());
        pickDirection("Downloads");
        QCOMPARE(sideways->value(), 0);
        sideways->setValue(sideways->maximum());
        f->cmdReturn->click();
        selectUser("Cy");
        w().cmdViewFiles->click();
        QCOMPARE(sideways->value(), 0);
    }

    // Filling and sorting a list shows the wait cursor while it works.
    void bigListsShowTheWaitCursor()
    {
        QList<Qt::CursorShape> seen;
        // Notes the cursor at the moment the model signals, because the override is gone again
        // once the action returns. With no override it notes an arrow, which fails the check.
        const auto note_cursor = [&seen] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            seen << (cursor ? cursor->shape() : Qt::ArrowCursor);
        };
        w().cmdViewFiles->click(); // the window exists from here on
        QAbstractItemModel* model = files()->fgUserFiles->model();
        connect(model, &QAbstractItemModel::modelReset, this, note_cursor);
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, note_cursor);
        // Each step changes the grid at least once, always under the wait cursor.
        const auto check_step = [&seen](const char* step) {
            // all_of is true for an empty list, so a step that never touched the grid has to be
            // caught first.
            QVERIFY2(!seen.isEmpty(), step);
            QVERIFY2(std::all_of(seen.begin(), seen.end(), [](Qt::CursorShape s) { return s == Qt::WaitCursor; }), step);
            seen.clear();
        };
        // The first opening came before the signals were connected, so the window is closed and
        // opened again to watch a fill.
        files()->cmdReturn->click();
        w().cmdViewFiles->click();
        check_step("View Files");
        pickDirection("Downloads");
        check_step("Downloads");
        FlexGrid* grid = files()->fgUserFiles;
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->cellPosition(1, 1) + QPoint(3, 3));
        files()->mnuFilesCopy->hide();
        files()->mnuSortDes->trigger();
        check_step("Sort Descending");
        // Every override has been undone; one left on the stack would keep the wait cursor
        // showing.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void controlsAndTexts()
    {
        w().cmdViewFiles->click();
        frmUserFiles* f = files();
        QCOMPARE(f->frmFileList->title(), QString("File List"));
        QCOMPARE(f->frmFileList->toolTip(), QString("Yes, a good frame."));
        QCOMPARE(f->fgUserFiles->toolTip(), QString("Ah, a list of files, good find sir."));
        QCOMPARE(f->cmbUlOrDL->toolTip(), QString("Perform a selection."));
        QCOMPARE(f->cmdReturn->text(), QString("&Close"));
        QCOMPARE(f->cmdReturn->toolTip(), QString("A perfectly normal looking close button... OR IS IT!"));
        QCOMPARE(f->cmbUlOrDL->count(), 2);
        QVERIFY(!f->cmbUlOrDL->isEditable());
        QStringList items;
        for (const QAction* a : f->mnuFilesCopy->actions()) items << a->text();
        QCOMPARE(items, QStringList({"Copy", "Sort Ascending", "Sort Descending"}));
        QCOMPARE(f->fgUserFiles->ForeColor(), QColor(45, 45, 143));
        QCOMPARE(f->fgUserFiles->BackColorSel(), QColor(95, 95, 143));
        // Widths are in units of 1/1440 inch, so 6500 is about 433 pixels at 96 dpi.
        QCOMPARE(f->fgUserFiles->ColWidth(0), 6500);
    }
};

// Qt Test runs the private slots in the order they are declared. The include below brings in the
// meta-object code that a Q_OBJECT class in a source file needs.
QTEST_MAIN(FileListTest)
#include "file_list_test.moc"
