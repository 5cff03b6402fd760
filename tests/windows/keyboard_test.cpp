#include "support/window_fixture.h"
#include "windows/frmSkippedLines.h"
#include "windows/frmUserFiles.h"
#include "windows/history/frmHistory.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

using namespace brimwold;
using brimwold::testing::crlf_lines;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

namespace {

// The keys that open a pop-up menu without the mouse.
struct MenuKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const MenuKey kMenuKeys[] = {{"Menu", Qt::Key_Menu, Qt::NoModifier}, {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};

} // namespace

// Everything the mouse does in the windows, done from the keyboard.
class KeyboardTest : public QObject {
    Q_OBJECT

    TempFolder logs_;
    std::unique_ptr<ScriptedMainWindow> main_;

    frmMain& w() { return main_->window; }

    // Loads the logs and opens every secondary window.
    void openEverything()
    {
        QVERIFY(main_->show_and_generate());
        w().cmdViewFiles_Click();
        QVERIFY(w().fileListWindow() && w().fileListWindow()->isVisible());
        w().cmdSkippedLines->click();
        QVERIFY(w().skippedLinesWindow() && w().skippedLinesWindow()->isVisible());
        w().mnuHistory->trigger();
        QVERIFY(w().historyWindow() && w().historyWindow()->isVisible());
    }

    // Until the window system says so: a window opened before may still be
    // taking the keyboard.
    static bool activate(QWidget* window)
    {
        window->show();
        for (int tries = 0; tries < 50; ++tries) {
            window->raise();
            window->activateWindow();
            if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 100)) return true;
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        write_three_user_logs(logs_, false, true);
        logs_.write("Uploads.log",
                    crlf_lines({
                        "2004-02-11 08:02: Video\\clip.avi uploaded to Ann, 10485760 (10485760), 48.77 kB/s, 0:03:30",
                        "2004-02-11 09:41: MyList.bz2 uploaded to Bob, 98304 (98304), 512 B/s, 0:03:12",
                        "2004-02-12 10:00: Music\\song.mp3 uploaded to Ann, 4194304 (1048576), 12.50 kB/s, 0:01:22",
                        "2004-02-12 10:00: not a transfer at all",
                    }));
    }

    void init() { main_ = std::make_unique<ScriptedMainWindow>(QString::fromStdString(logs_.path().string())); }

    void cleanup() { main_.reset(); }

    void theMenuKeysOpenEachGridsMenuAtItsCurrentCell()
    {
        openEverything();
        frmHistory* history = w().historyWindow();
        struct Grid {
            const char* name;
            QAbstractItemView* view;
            QMenu* menu;
        };
        const QList<Grid> grids = {
            {"fgUsers", w().fgUsers, w().mnuPopup},
            {"fgUserStats", w().fgUserStats, w().mnuUserStats},
            {"fgTotalStats", w().fgTotalStats, w().mnuTotalStats},
            {"fgUserFiles", w().fileListWindow()->fgUserFiles, w().fileListWindow()->mnuFilesCopy},
            {"fgSkipped", w().skippedLinesWindow()->fgSkipped, w().skippedLinesWindow()->mnuSkipped},
            {"History's users", history->tblUsers, history->mnuUsers},
            {"History's files", history->tblFiles, history->mnuFiles},
        };
        for (const Grid& g : grids) {
            for (const MenuKey& k : kMenuKeys) {
                const QByteArray what = QByteArray(g.name) + " with " + k.name;
                QVERIFY2(activate(g.view->window()), what);
                g.view->setFocus();
                QTest::keyClick(g.view, Qt::Key_Down); // a current cell below the headers
                QTest::keyClick(g.view, k.key, k.modifiers);
                QTRY_VERIFY2_WITH_TIMEOUT(g.menu->isVisible(), what, 5000);
                // Beside the current cell, wherever the pointer is.
                const QRect cell = g.view->visualRect(g.view->currentIndex());
                const QRect grid_on_screen(g.view->viewport()->mapToGlobal(QPoint(0, 0)), g.view->viewport()->size());
                const QPoint cell_on_screen = g.view->viewport()->mapToGlobal(cell.isValid() ? cell.topLeft() : QPoint());
                QVERIFY2(g.menu->x() >= grid_on_screen.left() && g.menu->x() <= grid_on_screen.right(), what);
                if (cell.isValid() && g.menu->y() >= cell_on_screen.y()) {
                    QVERIFY2(g.menu->y() <= cell_on_screen.y() + cell.height() + 1, what);
                }
                QTest::keyClick(g.menu, Qt::Key_Escape);
                QTRY_VERIFY2_WITH_TIMEOUT(!g.menu->isVisible(), what, 5000);
                QVERIFY2(g.view->window()->isVisible(), what); // Esc closed the menu alone
            }
        }
    }

    void theUserListSortsFromTheKeyboard()
    {
        QVERIFY(main_->show_and_generate());
        QVERIFY(activate(&w()));
        FlexGrid* users = w().fgUsers;
        users->setFocus();
        QTest::keyClick(users, Qt::Key_Right); // the megabytes uploaded
        QCOMPARE(users->Col(), 1);
        QTest::keyClick(users, Qt::Key_Menu);
        QTRY_VERIFY_WITH_TIMEOUT(w().mnuPopup->isVisible(), 5000);
        for (int item = 0; item < 3; ++item) QTest::keyClick(w().mnuPopup, Qt::Key_Down); // Copy, Ascending, Descending
        QTest::keyClick(w().mnuPopup, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!w().mnuPopup->isVisible(), 5000);
        QCOMPARE(QStringList({users->TextMatrix(1, 0), users->TextMatrix(2, 0), users->TextMatrix(3, 0)}),
                 QStringList({"Ann", "Bob", "Cy"}));
        QCOMPARE(users->Col(), 1);
        // And back: ascending puts Cy, who uploaded nothing, first.
        QTest::keyClick(users, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(w().mnuPopup->isVisible(), 5000);
        QTest::keyClick(w().mnuPopup, Qt::Key_Down);
        QTest::keyClick(w().mnuPopup, Qt::Key_Down);
        QTest::keyClick(w().mnuPopup, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(users->TextMatrix(1, 0), QString("Cy"), 5000);
    }

    void escAndCtrlWCloseTheSecondaryWindows()
    {
        openEverything();
        const QList<std::pair<const char*, QWidget*>> windows = {
            {"file list", w().fileListWindow()},
            {"lines not understood", w().skippedLinesWindow()},
            {"history", w().historyWindow()},
        };
        const QList<std::pair<const char*, QKeySequence>> keys = {{"Esc", QKeySequence(Qt::Key_Escape)},
                                                                   {"Ctrl+W", QKeySequence(Qt::CTRL | Qt::Key_W)}};
        for (const auto& [name, window] : windows) {
            for (const auto& [key_name, key] : keys) {
                const QByteArray what = QByteArray(name) + " with " + key_name;
                QVERIFY2(activate(window), what);
                QTest::keySequence(window, key);
                QTRY_VERIFY2_WITH_TIMEOUT(!window->isVisible(), what, 5000);
                QVERIFY2(w().isVisible(), what);
            }
        }
        // The main window is not one of them: Esc leaves it open.
        QVERIFY(activate(&w()));
        QTest::keyClick(&w(), Qt::Key_Escape);
        QVERIFY(w().isVisible());
    }

    void theFocusedGridShowsItsFocus()
    {
        QVERIFY(main_->show_and_generate());
        QVERIFY(activate(&w()));
        FlexGrid* grid = w().fgTotalStats;
        w().cmdGenerate->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(!grid->hasFocus(), 5000);
        const QImage unfocused = grid->viewport()->grab().toImage();
        grid->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(grid->hasFocus(), 5000);
        const QImage focused = grid->viewport()->grab().toImage();
        const QColor highlight = grid->palette().color(QPalette::Highlight);
        // The frame runs along every edge.
        for (const QPoint at : {QPoint(1, focused.height() / 2), QPoint(focused.width() / 2, 1),
                                QPoint(focused.width() - 2, focused.height() / 2), QPoint(focused.width() / 2, focused.height() - 2)}) {
            QCOMPARE(focused.pixelColor(at), highlight);
            QVERIFY(unfocused.pixelColor(at) != highlight);
        }
    }

    void exitAndTheMenusHaveKeys()
    {
        QCOMPARE(w().mnuExit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(w().File->title(), QString("&File"));
        QCOMPARE(w().View->title(), QString("&View"));
        for (QAction* item : w().File->actions() + w().View->actions()) {
            QVERIFY2(item->isSeparator() || item->text().contains(u'&'), qPrintable(item->text()));
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
