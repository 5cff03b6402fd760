#include "support/window_fixture.h"
#include "windows/frmAbout.h"
#include "windows/ClickableLabel.h"
#include "windows/FolderLoad.h"
#include "windows/MessageBoxPrompts.h"
#include "windows/frmSkippedLines.h"
#include "windows/frmUserFiles.h"
#include "windows/window_parts.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>
#include <QTest>

using namespace brimwold;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

// Catches what the window asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler finds this slot by its name and passes it one QUrl, so the name and the
    // parameter have to stay as they are.
    void open(const QUrl& url) { urls << url; }
};

// Holds a load's reader at its first look for a stop until `act` has run,
// on the window thread, with the progress dialog shown (for up to 10 s):
// the load cannot end before the test has acted.
class ActWhileReaderHeld {
public:
    ActWhileReaderHeld(frmMain& window, std::function<void(QProgressDialog&)> act) : window_(window), act_(std::move(act))
    {
        // The hook and the timers keep a pointer to this object, so it has to outlive the loads
        // that the window starts with the hook set. A test that wants a second, undisturbed load
        // clears the hook first.
        window_.setLoadStartedHook([this](FolderLoad& load) {
            // Runs on the reader's side. The flag lives in the closure, so just the first call of
            // a load blocks: it reports that the reader has stopped, then waits for the window
            // thread. Later calls return at once and the reading goes on.
            load.control().on_progress = [this, first = true]() mutable {
                if (!first) return;
                first = false;
                held_.release();
                free_.acquire();
            };
            // Polling starts from the event loop, after the hook has returned, since the progress
            // dialog may not be up at this point.
            QTimer::singleShot(0, [this] { poll(); });
        });
    }
    // Tests check this before the values their action recorded: false means that the wait ran out
    // and the action never ran.
    bool acted() const { return acted_; }

private:
    void poll()
    {
        // Without a load there is no dialog either, and the poll simply tries again.
        FolderLoad* load = window_.currentLoad();
        QProgressDialog* dialog = load ? load->progressDialog() : nullptr;
        // The order of the conditions matters. tryAcquire uses up the reader's single signal, so
        // it is asked last, when the dialog is already visible; taken earlier, the signal would be
        // lost and no later poll could succeed.
        if (!dialog || !dialog->isVisible() || !held_.tryAcquire()) {
            // Polls 10 ms apart, up to the 1000th, make the 10 s limit. On giving up, the reader
            // is still let go, so that the load ends and the test fails on acted() instead of
            // hanging.
            if (++polls_ < 1000) QTimer::singleShot(10, [this] { poll(); });
            else free_.release();
            return;
        }
        act_(*dialog);
        acted_ = true;
        // Released after the action, even when a check inside it returned early, because the
        // reader waits for this without a time limit.
        free_.release();
    }

    frmMain& window_;
    std::function<void(QProgressDialog&)> act_;
    // The reader releases this one and the window thread takes it; free_ goes the other way. Both
    // start at zero, so neither side can pass before the other has spoken.
    QSemaphore held_;
    QSemaphore free_;
    int polls_ = 0;
    bool acted_ = false;
};

class MainWindowTest : public QObject {
    Q_OBJECT

    static void click(FlexGrid* grid, int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        // The viewport receives the mouse events of a scrolling grid. Three pixels in from the
        // corner lands inside the cell and not on its edge.
        QTest::mouseClick(grid->viewport(), button, {}, grid->cellPosition(row, col) + QPoint(3, 3));
    }

    // Reads a column from the first row below the headers to the last, in the order shown, so a
    // comparison with a list checks the contents, the number of rows and the sort order at once.
    static QStringList column(const FlexGrid* grid, int col)
    {
        QStringList texts;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) texts << grid->TextMatrix(r, col);
        return texts;
    }

    // An inch has 1440 twips, so at 96 dpi 15 twips make one pixel: 120 becomes 8 and 10200
    // becomes 680.
    static int pixels(int twips, const QWidget* w) { return qRound(twips * w->logicalDpiX() / 1440.0); }

private slots:
    // Expected texts such as "20,000" and "11.53" need this locale's separators, whatever the
    // machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void windowLayoutTextsAndMenus()
    {
        frmMain w;
        QCOMPARE(w.windowTitle(), QString("Brimwold v1.01arses"));
        const QList<QPair<QWidget*, QString>> tips = {
            {w.frmUL, "A magnificent frame, if i do say so sir."},
            {w.fgUsers, "A fine list of users indeed. Right click to explore vast treasures!"},
            {w.frmUserInfo, "A frame that can stand the test of time."},
            {w.fgUserStats, "Have  at you!"},
            {w.cmdViewFiles, "The Hurt Locker resides in here."},
            {w.frmTotalstats, "Another sturdy frame."},
            {w.fgTotalStats, "Impressive, no?"},
            {w.cmdGenerate, "Click if you please."},
            {w.cmdQuit, "Welcome to a world of pain!"},
        };
        for (const auto& [widget, tip] : tips) QCOMPARE(widget->toolTip(), tip);
        QCOMPARE(w.frmUL->title(), QString("User List"));
        QCOMPARE(w.frmUserInfo->title(), QString("User Statistics"));
        QCOMPARE(w.frmTotalstats->title(), QString("Total Statistics"));
        QCOMPARE(w.cmdGenerate->text(), QString("&Generate"));
        QCOMPARE(w.cmdQuit->text(), QString("&Quit"));
        QCOMPARE(w.cmdViewFiles->text(), QString("View Files"));
        QCOMPARE(w.lblemailto->text(), QString("brimwold@example.org"));
        QCOMPARE(w.lblemailto->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(w.lblemailto->font().underline());
        QCOMPARE(w.picEmail->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(w.Label2->text(), QString("I can't find anything to do with this space, maybe...nah, or...nah, oh it "
                                           "looks like I have run out."));

        // Positions and sizes in twips, at the screen's resolution; taller
        // only by what the box of the address grew for its text.
        const int box_grown = w.picEmail->height() - pixels(855, &w);
        QVERIFY(box_grown >= 0);
        QCOMPARE(w.centralWidget()->size(), QSize(pixels(10200, &w), pixels(7110, &w) + box_grown));
        QCOMPARE(w.frmUL->geometry(), QRect(pixels(120, &w), pixels(120, &w), pixels(4935, &w), pixels(6855, &w)));
        QCOMPARE(w.fgUserStats->geometry(), QRect(pixels(120, &w), pixels(240, &w), pixels(4575, &w), pixels(2295, &w)));
        QCOMPARE(w.cmdQuit->geometry(), QRect(pixels(5280, &w), pixels(6600, &w), pixels(1335, &w), pixels(375, &w)));

        // Menu bar: File > New Window and Exit, View > History..., and About
        // as an item of the bar itself.
        const QList<QAction*> bar = w.menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->text(), QString("&File"));
        QCOMPARE(bar[0]->menu()->actions().size(), 2);
        QCOMPARE(bar[0]->menu()->actions().first()->text(), QString("&New Window"));
        QCOMPARE(bar[0]->menu()->actions().last()->text(), QString("E&xit"));
        QCOMPARE(bar[1]->text(), QString("&View"));
        QCOMPARE(bar[2]->text(), QString("About"));
        QVERIFY(bar[2]->menu() == nullptr);
        const auto texts = [](const QMenu* m) {
            QStringList t;
            for (const QAction* a : m->actions()) t << a->text();
            return t;
        };
        QCOMPARE(texts(w.mnuPopup), QStringList({"&Copy", "Sort Ascending", "Sort Descending"}));
        QCOMPARE(texts(w.mnuUserStats), QStringList({"&Copy"}));
        QCOMPARE(texts(w.mnuTotalStats), QStringList({"&Copy"}));
    }

    void gridsAreSetUp()
    {
        frmMain w;
        struct Cell {
            FlexGrid* grid;
            int row, col;
            QString text;
            bool bold;
        };
        // Column 1 of the two statistics grids holds a second, plain copy of the bold row labels
        // in column 0. The column is hidden, and copying to the clipboard takes the label from
        // there.
        const QList<Cell> cells = {
            {w.fgUsers, 0, 0, "Users", true},       {w.fgUsers, 0, 1, "Uploaded Mb", true},
            {w.fgUsers, 0, 2, "Downloaded Mb", true}, {w.fgUsers, 0, 3, "", false},
            {w.fgTotalStats, 0, 0, "", true},       {w.fgTotalStats, 0, 2, "Uploaded", true},
            {w.fgTotalStats, 0, 3, "Downloaded", true}, {w.fgTotalStats, 1, 0, "Total", true},
            {w.fgTotalStats, 1, 1, "Total", false}, {w.fgTotalStats, 3, 1, "Ratio", false},
            {w.fgTotalStats, 7, 0, "No. Users", true}, {w.fgUserStats, 1, 0, "Total MB", true},
            {w.fgUserStats, 1, 1, "Total MB", false}, {w.fgUserStats, 5, 0, "Time Elapsed", true},
            {w.fgUserStats, 0, 3, "Downloaded", true}, {w.fgUserStats, 0, 0, "", true},
        };
        for (const Cell& c : cells) {
            QCOMPARE(c.grid->TextMatrix(c.row, c.col), c.text);
            // CellFontBold takes no position and answers for the current cell, so the cell is
            // selected before it is asked.
            c.grid->setSelection(c.row, c.col, c.row, c.col);
            QCOMPARE(c.grid->CellFontBold(), c.bold);
        }
        QCOMPARE(w.fgUsers->Rows(), 30);
        QCOMPARE(w.fgUserStats->Rows(), 6);
        QCOMPARE(w.fgTotalStats->Rows(), 8);

        struct Width {
            FlexGrid* grid;
            int col, twips;
            bool hidden;
        };
        // Width and hiding are checked apart: column 1 of the statistics grids is hidden but still
        // reports 10 twips, while columns 3 and 4 of the user list are hidden with a width of 0.
        for (const Width& c : QList<Width>{{w.fgUsers, 0, 1455, false}, {w.fgUsers, 2, 1455, false},
                                           {w.fgUsers, 3, 0, true},     {w.fgUsers, 4, 0, true},
                                           {w.fgTotalStats, 0, 1815, false}, {w.fgTotalStats, 1, 10, true},
                                           {w.fgTotalStats, 3, 1325, false}, {w.fgUserStats, 1, 10, true},
                                           {w.fgUserStats, 2, 1335, false}}) {
            QCOMPARE(c.grid->ColWidth(c.col), c.twips);
            QCOMPARE(c.grid->isColumnHidden(c.col), c.hidden);
        }
        for (FlexGrid* grid : {w.fgUsers, w.fgUserStats, w.fgTotalStats}) {
            QCOMPARE(grid->BackColorSel(), QColor(95, 95, 143));
            QCOMPARE(grid->ForeColorSel(), QColor(192, 189, 215));
            QCOMPARE(grid->ForeColor(), QColor(45, 45, 143));
        }
        QCOMPARE(w.fgTotalStats->cellBackground(1, 2), QColor(Qt::white));
        QCOMPARE(w.fgUserStats->cellBackground(0, 0), QColor(128, 128, 255));
        // The loop over the cells selected (0, 0) last in this grid. Another cell of this grid
        // added at the end of that list would change what is found here.
        QCOMPARE(w.fgUserStats->Row(), 0);
        QCOMPARE(w.fgUserStats->Col(), 0);
    }

    void focusOrder()
    {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.focusWidget(), w.cmdGenerate);
        const QList<QWidget*> order = {w.cmdGenerate, w.cmdQuit, w.cmdViewFiles, w.fgTotalStats,
                                       w.fgUsers,     w.fgUserStats, w.picEmail};
        // Stops one short of the end, so the step from the mail box back to Generate is not
        // compared.
        for (int i = 0; i + 1 < order.size(); ++i) {
            // The focus chain also runs through labels, frames and inner widgets. Those are
            // stepped over until the next widget of the list that can take the focus, which has to
            // be the direct successor.
            QWidget* next = order[i]->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !order.contains(next)) next = next->nextInFocusChain();
            QCOMPARE(next, order[i + 1]);
        }
    }

    void generateWithBothLogs()
    {
        TempFolder logs;
        write_three_user_logs(logs);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        // Comes back when the load has ended, although the logs are read on another thread, so the
        // results can be checked on the lines that follow without waiting.
        w.cmdGenerate_Click();
        QCOMPARE(s.chooser_title, QString("Locate DC++ Log Files"));
        QCOMPARE(s.chooser_start, QString());
        QVERIFY(s.prompts.shown.empty());
        QVERIFY(w.data_loaded());
        // The seven are Ann's two uploads and three downloads, Bob's one upload and Cy's one
        // download.
        QCOMPARE(w.lblImportSummary->text(),
                 QString("7 transfers read from Uploads.log and Downloads.log; 0 lines not understood"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr); // no wait cursor left behind

        // The header and three users; the 30 rows of the empty grid are gone.
        QCOMPARE(w.fgUsers->Rows(), 4);
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Ann", "Bob", "Cy"}));
        QCOMPARE(column(w.fgUsers, 1), QStringList({"11.53", "0.10", "0.00"}));
        QCOMPARE(column(w.fgUsers, 2), QStringList({"7.30", "0.00", "209.72"}));
        // The hidden key column holds the uploads in gigabytes: 11.53 MB shows as 0.01, and 0.10
        // MB rounds to 0.00.
        QCOMPARE(column(w.fgUsers, 3), QStringList({"0.01", "0.00", "0.00"}));

        // Right after the load the statistics show the user of row 1.
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Ann"));
        QCOMPARE(w.fgUserStats->TextMatrix(2, 2), QString("2"));
        QCOMPARE(w.fgUserStats->TextMatrix(2, 3), QString("3"));
        QCOMPARE(w.fgUserStats->TextMatrix(4, 3), QString("434.00")); // (2 + 1280 + 20) / 3

        // The totals are the sums of the user list: 11.53 + 0.10 + 0.00 = 11.63 up and 7.30 + 0.00
        // + 209.72 = 217.02 down.
        QCOMPARE(w.fgTotalStats->TextMatrix(1, 2), QString("11.63"));
        QCOMPARE(w.fgTotalStats->TextMatrix(1, 3), QString("217.02"));
        // The ratio is uploads to downloads, 11.63 / 217.02, or about 0.054, shown as 0.05. It
        // stands in the last column alone, and the cell beside it stays empty, as with the number
        // of users.
        QCOMPARE(w.fgTotalStats->TextMatrix(3, 3), QString("0.05"));
        QCOMPARE(w.fgTotalStats->TextMatrix(3, 2), QString());
        QCOMPARE(w.fgTotalStats->TextMatrix(4, 2), QString("1"));
        QCOMPARE(w.fgTotalStats->TextMatrix(7, 3), QString("3"));
        QCOMPARE(w.fgTotalStats->TextMatrix(7, 2), QString());

        // A second Generate does nothing at all.
        w.cmdGenerate_Click();
        // The chooser was not opened again, so the loaded window turns the click away before it
        // asks for a folder.
        QCOMPARE(s.chooser_calls, 1);
        QCOMPARE(w.fgUsers->Rows(), 4);
    }

    void generateWithMissingLogs_data()
    {
        QTest::addColumn<bool>("uploads");
        QTest::addColumn<bool>("downloads");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("users");
        QTest::newRow("uploads only, Yes") << true << false << true << 1 << true << QStringList({"Ann", "Bob"});
        QTest::newRow("uploads only, No") << true << false << false << 1 << false << QStringList();
        // Cy comes before Ann here, so the rows follow the logs and not the alphabet.
        QTest::newRow("downloads only, Yes") << false << true << true << 1 << true << QStringList({"Cy", "Ann"});
        // With no log at all, a Yes leads on to a second box that can just be acknowledged, and
        // nothing is loaded. A No ends the run after the first box.
        QTest::newRow("none, Yes") << false << false << true << 2 << false << QStringList();
        QTest::newRow("none, No") << false << false << false << 1 << false << QStringList();
    }
    void generateWithMissingLogs()
    {
        QFETCH(bool, uploads);
        QFETCH(bool, downloads);
        QFETCH(bool, answer);
        QFETCH(int, boxes);
        QFETCH(bool, loaded);
        QFETCH(QStringList, users);
        TempFolder logs;
        write_three_user_logs(logs, uploads, downloads);
        // The first answer is for the load under test. The second, a No, is kept for the fresh
        // start at the end of the rows that load nothing.
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()), {answer, false});
        s.window.cmdGenerate_Click();
        QCOMPARE(static_cast<int>(s.prompts.shown.size()), boxes);
        QVERIFY(s.prompts_on_window_thread); // the load ran on a worker, the boxes did not
        s.prompts.shown.clear();
        QCOMPARE(s.window.data_loaded(), loaded);
        if (loaded) {
            QCOMPARE(column(s.window.fgUsers, 0), users);
            // The status line names the log that was read and not the absent one. The spaces and
            // the semicolon in the pattern make sure that no second name stands beside it.
            QVERIFY(s.window.lblImportSummary->text().contains(uploads ? " read from Uploads.log; " : " read from Downloads.log; "));
        } else {
            QCOMPARE(s.window.fgUsers->Rows(), 30); // the grids stay as they were
            QCOMPARE(s.window.lblImportSummary->text(), QString());
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
            QCOMPARE(s.window.fgTotalStats->TextMatrix(1, 2), QString());
            s.window.cmdGenerate_Click(); // and the next click starts afresh
            QCOMPARE(s.chooser_calls, 2);
        }
    }

    // Cancel in the middle of a log: the dialog says "Stopping..." until the
    // readers have stopped, Generate does nothing meanwhile, nothing is
    // shown, and Generate loads the folder afresh. The reader is held mid-log
    // until the checks are made, so the load cannot end first.
    void cancelStopsTheLoadAndGenerateWorksAgain()
    {
        TempFolder logs;
        std::string lines;
        for (int i = 0; i < 20000; ++i) {
            lines += "2004-02-13 11:00: C:\\DC++\\f" + std::to_string(i)
                + ".zip downloaded from Cy, 1000 (1000), 1.00 kB/s, 0:00:01\r\n";
        }
        logs.write("Downloads.log", lines);
        // Uploads.log is absent, so each of the two loads asks one question and needs one Yes.
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()), {true, true});
        // The helper acts when the dialog is visible, so the dialog has to appear without its
        // usual delay.
        s.window.setProgressDelay(0);
        // These start with the opposite of what is expected, for instance true for modal and -1
        // for the chooser calls, so a value that the action never sets fails its comparison.
        bool modal = true;
        bool input_blocked = true;
        QString label_after_cancel;
        bool button_enabled_after_cancel = true;
        bool shown_after_cancel = false;
        int chooser_calls_while_stopping = -1;
        // The action stores what it sees and the test compares it after the load. A failed check
        // in here would leave the lambda alone and not the test.
        const ActWhileReaderHeld held(s.window, [&](QProgressDialog& dialog) {
            modal = dialog.isModal() || dialog.windowModality() != Qt::NonModal;
            input_blocked = QApplication::activeModalWidget() != nullptr;
            auto* cancel = dialog.findChild<QPushButton*>();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
            label_after_cancel = dialog.labelText();
            button_enabled_after_cancel = cancel->isEnabled();
            shown_after_cancel = dialog.isVisible();
            // The reader is still held at this point, so the first load cannot have ended. The
            // count of chooser calls, read right after the click, has to stay at 1.
            s.window.cmdGenerate->click(); // a second load while the first stops
            chooser_calls_while_stopping = s.chooser_calls;
        });
        s.window.cmdGenerate_Click();
        QVERIFY(held.acted());
        QVERIFY(!modal);          // the window can be closed and Quit clicked during a load
        QVERIFY(!input_blocked);
        QCOMPARE(label_after_cancel, QString("Stopping..."));
        QVERIFY(!button_enabled_after_cancel);
        QVERIFY(shown_after_cancel);
        QCOMPARE(chooser_calls_while_stopping, 1);
        QCOMPARE(s.prompts.boxes(), std::vector<ImportBox>{ImportBox::uploads_missing});
        QVERIFY(!s.window.data_loaded());
        QCOMPARE(s.window.lblImportSummary->text(), QString());
        QCOMPARE(s.window.fgTotalStats->TextMatrix(1, 2), QString());
        QVERIFY(s.window.currentLoad() == nullptr);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);

        // With the hook still set, the second load would be held and cancelled like the first,
        // because the hook arms a new first call for each load.
        s.window.setLoadStartedHook({});
        s.window.cmdGenerate_Click();
        QCOMPARE(s.chooser_calls, 2);
        QVERIFY(s.window.data_loaded());
        QCOMPARE(column(s.window.fgUsers, 0), QStringList({"Cy"}));
        QCOMPARE(s.window.lblImportSummary->text(),
                 QString("20,000 transfers read from Downloads.log; 0 lines not understood"));
    }

    // A Cancel that comes when the logs are read, at the last question, still
    // throws the load away.
    void aLoadCancelledAfterItsReadsIsThrownAway()
    {
        TempFolder logs;
        write_three_user_logs(logs, true, false);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()), {true});
        FolderLoad* load = nullptr;
        // The hook is the way to get at the running load, which exists just for the length of the
        // click below.
        s.window.setLoadStartedHook([&](FolderLoad& started) { load = &started; });
        s.prompts.on_question = [&](const ImportMessage& message) {
            // The question about the downloads comes after Uploads.log has been read, and the
            // scripted answer is still Yes. The load is therefore dropped because of the cancel
            // and not because of the answer.
            if (message.box == ImportBox::downloads_missing && load) load->cancel();
        };
        s.window.cmdGenerate_Click();
        QCOMPARE(s.prompts.boxes(), std::vector<ImportBox>{ImportBox::downloads_missing});
        QVERIFY(!s.window.data_loaded());
        QCOMPARE(s.window.lblImportSummary->text(), QString());
        QCOMPARE(s.window.fgUsers->TextMatrix(1, 0), QString());
    }

    // Quit during a load stops it and ends the program; the reader is held
    // until Quit has been clicked.
    void quitDuringALoadEndsTheProgram()
    {
        TempFolder logs;
        std::string lines;
        for (int i = 0; i < 20000; ++i) lines += "2004-02-13 11:00: f.zip downloaded from Cy, 1000 (1000), 1.00 kB/s, 0:00:01\r\n";
        logs.write("Downloads.log", lines);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()), {true});
        s.window.setProgressDelay(0);
        // The action presses Quit with a real mouse click, for which the window has to be on the
        // screen.
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        const ActWhileReaderHeld held(s.window, [&](QProgressDialog&) { QTest::mouseClick(s.window.cmdQuit, Qt::LeftButton); });
        // Any value other than 0 serves, since an ordinary quit makes exec return 0; the
        // comparison below then tells the two endings apart.
        constexpr int kNotEnded = 8;
        QTimer not_ended; // a program left running fails here, not at the time limit
        not_ended.setSingleShot(true);
        connect(&not_ended, &QTimer::timeout, [] { QCoreApplication::exit(kNotEnded); });
        not_ended.start(10000);
        // Generate is started from inside the program's event loop. Quit then has a running loop
        // to end, as it has in the real program, and exec returns with its result.
        QTimer::singleShot(0, &s.window, [&] { s.window.cmdGenerate_Click(); });
        const int ended_with = QCoreApplication::exec();
        not_ended.stop();
        QVERIFY(held.acted());
        QCOMPARE(ended_with, 0);
        QVERIFY(!s.window.isVisible());
        QVERIFY(!s.window.data_loaded());
        // The load is gone by the time exec has returned, so no reader is left working for a
        // closed window.
        QVERIFY(s.window.currentLoad() == nullptr);
    }

    // The code page chosen with the folder reads the old logs; Automatic
    // decides it from them. The status line says which, and why.
    void theChosenCodePageReadsTheOldLogs()
    {
        TempFolder logs;
        // "Медведь" in Windows-1251.
        logs.write("Uploads.log", "2004-02-11 08:02: C:\\Kino.avi uploaded to \xCC\xE5\xE4\xE2\xE5\xE4\xFC, 1000000 "
                                  "(1000000), 1.00 kB/s, 0:00:01\r\n");
        const QString folder = QString::fromStdString(logs.path().string());
        // The empty optional stands for Automatic. Both rounds read the same bytes, so the
        // difference in the nickname comes from the code page alone.
        for (const std::optional<CodePage> chosen : {std::optional<CodePage>{}, std::optional{CodePage::windows1252}}) {
            ScriptedMainWindow s(folder, {true});
            s.code_page = chosen;
            QVERIFY(s.show_and_generate());
            QVERIFY(s.window.codePage() == chosen);
            // The same seven bytes are letters in both code pages: the first, CC, is the Cyrillic
            // М in 1251 and Ì in 1252. A wrong choice therefore shows as a different name and not
            // as an error.
            QCOMPARE(s.window.fgUsers->TextMatrix(1, 0), chosen ? QString("Ìåäâåäü") : QString("Медведь"));
            QVERIFY2(s.window.lblImportSummary->text().endsWith(
                         chosen ? QString("; lines that are not UTF-8 read in code page 1252, as chosen")
                                : QString("; lines that are not UTF-8 read in code page 1251, as the letters of the names show")),
                     qPrintable(s.window.lblImportSummary->text()));
        }
    }

    void statusLineSaysWhatWasSkipped()
    {
        TempFolder logs;
        write_three_user_logs(logs, false, true);
        logs.write("uploads.log", brimwold::testing::crlf_lines({
                                      "2004-02-11 08:02: a uploaded to Ann, 1 (1), 1.00 furlongs/s, 0:00:01",
                                      "",
                                      "2004-02-11 08:02: b uploaded to Ann, 1 (1), 1.00 kB/s, 0:00:01, SHORTHASH",
                                      "2004-02-11 08:02: c uploaded to Ann, 1 (1), 1.00 kB/s, 0:00:01",
                                  }));
        // Where two spellings are one file (Windows), there is no other to pass over.
        const bool one_spelling = brimwold::testing::names_ignore_case(logs.path());
        if (!one_spelling) logs.write("UPLOADS.LOG", "an old copy, passed over\r\n");
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        QVERIFY(s.show_and_generate());
        QCOMPARE(s.window.lblImportSummary->text(),
                 QString("5 transfers read from uploads.log and Downloads.log; 2 lines not understood")
                     + (one_spelling ? "" : "; read uploads.log, not UPLOADS.LOG"));
        QVERIFY(s.window.lblImportSummary->isVisible());
        QVERIFY(s.window.lblImportSummary->mapTo(&s.window, QPoint()).y() > s.window.cmdQuit->mapTo(&s.window, QPoint()).y());
    }

    // The lines not understood, each with its log, number and reason, in a
    // window of their own that sorts and copies.
    void skippedLinesAreListedWithTheirReasons()
    {
        TempFolder logs;
        write_three_user_logs(logs, false, true);
        logs.write("Uploads.log", brimwold::testing::crlf_lines({
                                      "2004-02-11 08:02: a uploaded to Ann, 1 (1), 1.00 furlongs/s, 0:00:01",
                                      "2004-02-11 08:02: c uploaded to Ann, 1 (1), 1.00 kB/s, 0:00:01",
                                      "2004-02-11 08:02: d sent\tto Ann, 1 (1), 1.00 kB/s, 0:00:01 or so",
                                  }));
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());
        QVERIFY(w.cmdSkippedLines->isVisible());
        w.cmdSkippedLines->click();
        frmSkippedLines* skipped = w.skippedLinesWindow();
        QVERIFY(skipped && skipped->isVisible());
        QCOMPARE(skipped->lblSummary->text(), QString("2 lines not understood."));
        FlexGrid* grid = skipped->fgSkipped;
        // The header and the two bad lines. The good line between them is left out, yet the
        // numbers below are 1 and 3, because they count the lines of the log.
        QCOMPARE(grid->Rows(), 3);
        QCOMPARE(QStringList({grid->TextMatrix(0, 0), grid->TextMatrix(0, 1), grid->TextMatrix(0, 2), grid->TextMatrix(0, 3)}),
                 QStringList({"Log", "Line", "Reason", "Text"}));
        QCOMPARE(QStringList({grid->TextMatrix(1, 0), grid->TextMatrix(1, 1), grid->TextMatrix(1, 2)}),
                 QStringList({"Uploads.log", "1", "no speed, or an unknown speed unit"}));
        QCOMPARE(grid->TextMatrix(2, 1), QString("3"));
        // The tab inside the line is shown as a backslash and a t. As a real tab it would split
        // the cell in two when the row is copied.
        QCOMPARE(grid->TextMatrix(2, 3), QString("2004-02-11 08:02: d sent\\tto Ann, 1 (1), 1.00 kB/s, 0:00:01 or so"));

        QVERIFY(QTest::qWaitForWindowExposed(skipped));
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->cellPosition(1, 1) + QPoint(3, 3));
        QVERIFY(skipped->mnuSkipped->isVisible());
        // The menu is closed by hand and its action triggered directly, since an open popup would
        // catch the mouse events that follow.
        skipped->mnuSkipped->hide();
        skipped->mnuSortDes->trigger();
        QCOMPARE(grid->TextMatrix(1, 1), QString("3"));
        grid->setSelection(2, 0, 2, 2);
        skipped->mnuCopy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Uploads.log\t1\tno speed, or an unknown speed unit"));

        // A load with no such line shows no button.
        TempFolder clean;
        write_three_user_logs(clean);
        ScriptedMainWindow t(QString::fromStdString(clean.path().string()));
        QVERIFY(t.show_and_generate());
        // The window itself was shown by show_and_generate, so it is the button that is hidden and
        // not a parent.
        QVERIFY(!t.window.cmdSkippedLines->isVisible());
    }

    void cancelledChooserChangesNothing()
    {
        ScriptedMainWindow s; // the chooser returns nothing
        s.window.cmdGenerate_Click();
        QCOMPARE(s.chooser_calls, 1);
        QVERIFY(s.prompts.shown.empty());
        QVERIFY(!s.window.data_loaded());
        // A cancelled chooser must not count as a load: the next click has to open it again.
        s.window.cmdGenerate_Click();
        QCOMPARE(s.chooser_calls, 2);
    }

    void nothingHappensBeforeALoad()
    {
        ScriptedMainWindow s;
        frmMain& w = s.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Puts a nickname into the empty grid by hand, so that the click has a name to hit and is
        // ignored just because nothing is loaded.
        w.fgUsers->setTextMatrix(1, 0, "Ghost");
        click(w.fgUsers, 1, 0);
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString());
        w.cmdViewFiles->click();
        // The file list window is not even created, so code that asks for it has to be ready for a
        // null pointer.
        QVERIFY(w.fileListWindow() == nullptr);
    }

    void clickingANicknameSelectsTheUserEvenAfterASort()
    {
        TempFolder logs;
        write_three_user_logs(logs);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());

        // Ann is on show since the load. Bob's size in row 2 is clicked, so a click that wrongly
        // picked the user of its row would bring up Bob.
        click(w.fgUsers, 2, 1); // a size cell selects nobody
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Ann"));
        click(w.fgUsers, 0, 0); // nor does the header
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Ann"));

        // Sort Descending by "Downloaded Mb": Cy, Ann, Bob.
        click(w.fgUsers, 1, 2, Qt::RightButton);
        QVERIFY(w.mnuPopup->isVisible());
        w.mnuPopup->hide();
        w.mnSortDes->trigger();
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Cy", "Ann", "Bob"}));
        // The sort leaves the current column on the one it sorted by, here the column of the right
        // click.
        QCOMPARE(w.fgUsers->Col(), 2);

        // Row 1 now belongs to Cy. Were the user looked up by the old row number, Ann would appear
        // instead.
        click(w.fgUsers, 1, 0);
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Cy"));
        QCOMPARE(w.fgUserStats->TextMatrix(1, 3), QString("209.72"));
        QCOMPARE(w.fgUserStats->TextMatrix(2, 2), QString("0")); // nothing of Ann remains
        QCOMPARE(w.fgUserStats->TextMatrix(4, 2), QString("0.00"));
        QCOMPARE(w.fgUserStats->TextMatrix(5, 2), QString("00:00:00"));
    }

    // Names with controls or backslashes are shown escaped, yet every click
    // still reaches the user behind the row, also after a sort.
    void namesWithControlsAreShownEscapedAndStillSelectable()
    {
        TempFolder logs;
        logs.write("Uploads.log", brimwold::testing::crlf_lines({
                                      "2004-02-11 08:02: a.mpg uploaded to Ann, 1000000 (1000000), 1.00 kB/s, 0:00:01",
                                      "2004-02-11 08:03: b\x1B[2J.mpg uploaded to Tab\tMan, 2000000 (2000000), 1.00 kB/s, 0:00:02",
                                      "2004-02-11 08:04: c.mpg uploaded to back\\slash, 3000000 (3000000), 1.00 kB/s, 0:00:03",
                                  }));
        // Written although it is empty, so that both logs are there and no question about an
        // absent log needs an answer.
        logs.write("Downloads.log", "");
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());
        // A tab becomes a backslash and a t, and a real backslash is doubled. That keeps a
        // nickname with a tab distinct from one that really contains a backslash followed by a t.
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Ann", "Tab\\tMan", "back\\\\slash"}));

        // Sort Descending by nickname, then pick each user by clicking.
        click(w.fgUsers, 1, 0, Qt::RightButton);
        w.mnuPopup->hide();
        w.mnSortDes->trigger();
        // Capitals and small letters sort together: T, b, A in descending order. By plain
        // character codes the small b would come before the capital T.
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Tab\\tMan", "back\\\\slash", "Ann"}));
        // Each user uploaded a different amount, 1, 2 or 3 million bytes, so the figure proves
        // which user was reached even where the shown name is escaped.
        const QList<QPair<int, QString>> picks = {{1, "2.00"}, {2, "3.00"}, {3, "1.00"}};
        for (const auto& [row, megabytes] : picks) {
            click(w.fgUsers, row, 0);
            QCOMPARE(w.fgUserStats->TextMatrix(0, 0), w.fgUsers->TextMatrix(row, 0));
            QCOMPARE(w.fgUserStats->TextMatrix(1, 2), megabytes);
        }

        click(w.fgUsers, 1, 0);
        w.cmdViewFiles->click();
        frmUserFiles* files = w.fileListWindow();
        QVERIFY(files && files->isVisible());
        QCOMPARE(files->windowTitle(), QString("Tab\\tMan's File List"));
        // The header and the one file of this user; the files of the other two are not listed.
        QCOMPARE(files->fgUserFiles->Rows(), 2);
        QCOMPARE(files->fgUserFiles->TextMatrix(1, 0), QString("b\\x1B[2J.mpg"));

        // A copied row stays one row of three cells.
        w.fgUsers->setSelection(1, 0, 1, 2);
        w.mnuCopy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Tab\\tMan\t2.00\t0.00"));
    }

    // The key columns show rounded gigabytes; the order follows the exact bytes.
    void sortByKeyColumnsUsesExactSizes()
    {
        TempFolder logs;
        logs.write("Uploads.log",
                   brimwold::testing::crlf_lines({
                       "2004-01-01 00:00: a uploaded to Low, 1231000000 (1231000000), 1.00 kB/s, 0:00:01",
                       "2004-01-01 00:00: b uploaded to Tiny, 400 (400), 1.00 kB/s, 0:00:01",
                       "2004-01-01 00:00: c uploaded to High, 1234000000 (1234000000), 1.00 kB/s, 0:00:01",
                       "2004-01-01 00:00: d uploaded to Small, 4000 (4000), 1.00 kB/s, 0:00:01",
                       "2004-01-01 00:00: e uploaded to Twin, 4000 (4000), 1.00 kB/s, 0:00:01",
                   }));
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()), {true});
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());
        // 1,231,000,000 and 1,234,000,000 bytes both show as 1.23, and 400 and 4000 bytes both as
        // 0.00. A sort by these texts could not tell High from Low or Small from Tiny.
        QCOMPARE(column(w.fgUsers, 3), QStringList({"1.23", "0.00", "1.23", "0.00", "0.00"}));

        click(w.fgUsers, 1, 1, Qt::RightButton);
        w.mnuPopup->hide();
        w.mnSortDes->trigger();
        // Small and Twin have 4000 bytes each. They keep the order of the log, in this direction
        // and in the ascending one below, so equal sizes are not swapped when the sort is turned
        // round.
        QCOMPARE(column(w.fgUsers, 0), QStringList({"High", "Low", "Small", "Twin", "Tiny"}));
        w.mnuSortAsc->trigger();
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Tiny", "Small", "Twin", "Low", "High"}));
        QCOMPARE(w.fgUsers->Col(), 1);

        click(w.fgUsers, 1, 0, Qt::RightButton); // by the nicknames themselves
        w.mnuPopup->hide();
        w.mnuSortAsc->trigger();
        QCOMPARE(column(w.fgUsers, 0), QStringList({"High", "Low", "Small", "Tiny", "Twin"}));
    }

    void copyPutsExactlyTheSelectionOnTheClipboard()
    {
        TempFolder logs;
        write_three_user_logs(logs);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());

        // Besides selecting the cell, this click picks Bob for the statistics grid, which the last
        // comparison of this test relies on.
        click(w.fgUsers, 2, 0);
        w.mnuCopy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Bob"));

        w.fgUsers->setSelection(1, 0, 3, 2);
        w.mnuCopy->trigger();
        // Cells are parted by tabs and rows by CR LF, with nothing after the last row.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Ann\t11.53\t7.30\r\nBob\t0.10\t0.00\r\nCy\t0.00\t209.72"));

        // A click on a row label selects that row, hidden label copy included.
        click(w.fgTotalStats, 1, 0);
        w.mnuTotalCopy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Total\t11.63\t217.02"));

        // The selection starts in the hidden column 1. Its text is copied too, and that is how the
        // row label gets in front of the two figures.
        w.fgUserStats->setSelection(1, 1, 2, 3);
        w.mnuCopyUserStats->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Total MB\t0.10\t0.00\r\nFiles\t1\t0")); // Bob, clicked above
    }

    // The arrow keys in the nickname column pick users; elsewhere they do not.
    void arrowKeysInTheNicknameColumnPickUsers()
    {
        TempFolder logs;
        write_three_user_logs(logs);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());
        click(w.fgUsers, 1, 0);
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Ann"));
        QTest::keyClick(w.fgUsers, Qt::Key_Down);
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Bob"));
        QCOMPARE(w.fgUserStats->TextMatrix(1, 2), QString("0.10"));
        QTest::keyClick(w.fgUsers, Qt::Key_Down);
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Cy"));
        w.cmdViewFiles->click();
        QCOMPARE(w.fileListWindow()->windowTitle(), QString("Cy's File List"));
        w.fileListWindow()->hide();

        // The current cell goes from Cy's nickname to a size in row 3. Up then moves to Bob's row,
        // as the row check shows, but the statistics stay with Cy.
        QTest::keyClick(w.fgUsers, Qt::Key_Right); // into the sizes
        QTest::keyClick(w.fgUsers, Qt::Key_Up);
        QCOMPARE(w.fgUsers->Row(), 2);
        QCOMPARE(w.fgUserStats->TextMatrix(0, 0), QString("Cy"));
    }

    // The cells of the three grids on the example logs, read back from the
    // grids and held to files made once on Linux: the Windows build, run
    // under Wine, shows the same, cell for cell.
    void theExampleLogsShowTheseCells_data()
    {
        QTest::addColumn<QString>("logs");
        for (const char* logs : {"logs", "logs-today", "logs-languages"}) QTest::newRow(logs) << QString::fromLatin1(logs);
    }
    void theExampleLogsShowTheseCells()
    {
        QFETCH(QString, logs);
        ScriptedMainWindow s(QString::fromUtf8(BRIMWOLD_EXAMPLES "/") + logs);
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());
        QString cells;
        for (const FlexGrid* grid : {w.fgUsers, w.fgUserStats, w.fgTotalStats}) {
            cells += grid->objectName() + u'\n';
            for (int r = 0; r < grid->Rows(); ++r) {
                QStringList row;
                for (int c = 0; c < grid->Cols(); ++c) {
                    if (!grid->isColumnHidden(c)) row << grid->TextMatrix(r, c);
                }
                cells += row.join(u'\t') + u'\n';
            }
        }
        QFile expected(QStringLiteral(BRIMWOLD_TEST_DATA "/windows/cells/%1.tsv").arg(logs));
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        const QString wanted = QString::fromUtf8(expected.readAll());
        if (cells != wanted) qInfo().noquote() << cells;
        QCOMPARE(cells.split(u'\n'), wanted.split(u'\n'));
    }

    // Every figure, date, time and duration fits its cell, on the examples
    // and on values of fourteen characters; the fixed texts fit at the font
    // size chosen; the grids stay inside their frames and the window.
    void everyFigureFitsItsCell_data()
    {
        QTest::addColumn<QString>("folder");
        // BRIMWOLD_EXAMPLES has to be a string literal set by the build, since it is joined with
        // the text after it.
        QTest::newRow("examples") << QString::fromUtf8(BRIMWOLD_EXAMPLES "/logs");
        QTest::newRow("examples of today") << QString::fromUtf8(BRIMWOLD_EXAMPLES "/logs-today");
        // This entry and the next are marks and not folders. The test recognises them, writes its
        // own logs and puts the real path in their place.
        QTest::newRow("fourteen characters") << QStringLiteral("14");
        QTest::newRow("the largest a log can give") << QStringLiteral("max");
    }
    void everyFigureFitsItsCell()
    {
        QFETCH(QString, folder);
        TempFolder whale;
        if (folder == QStringLiteral("max")) {
            // 2^53 bytes, kB/s and seconds, twice over.
            const std::string line = " Whale, 9007199254740992 (9007199254740992), 9007199254740992 kB/s, 2501999792983:36:32";
            whale.write("Uploads.log", brimwold::testing::crlf_lines({"2004-02-11 08:02: a.iso uploaded to" + line,
                                                                      "2004-02-11 08:03: b.iso uploaded to" + line}));
            whale.write("Downloads.log", brimwold::testing::crlf_lines({"2004-02-12 09:40: c.iso downloaded from" + line}));
            folder = QString::fromStdString(whale.path().string());
        } else if (folder == QStringLiteral("14")) {
            // 157,162,421.03 MB, 12418d 14:0:21 and 123,456,789.12 kB/s.
            const char* upload = "2004-02-11 08:02: Whale.iso uploaded to Whale, 157162421030000 (157162421030000), "
                                 "123456789.12 kB/s, 298046:00:21";
            // The size divided by 1,000,000 gives 157162421.03 MB. The 298046 hours are 12418 days
            // of 24 hours, or 298032, and 14 hours more.
            const char* download = "2004-02-12 09:40: C:\\Big.iso downloaded from Whale, 157162421030000 (157162421030000), "
                                   "123456789.12 kB/s, 298046:00:21";
            whale.write("Uploads.log", brimwold::testing::crlf_lines({upload, "2004-02-11 08:03: a.mpg uploaded to Minnow, 1 (1), 1 B/s, 0:00:01"}));
            whale.write("Downloads.log", brimwold::testing::crlf_lines({download}));
            folder = QString::fromStdString(whale.path().string());
        }
        ScriptedMainWindow s(folder);
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());
        // The font size is chosen so that the texts fit, with 8.25 points as its upper limit; the
        // window has to use exactly that size.
        QVERIFY(brimwold::design_point_size() <= 8.25);
        QCOMPARE(w.font().pointSizeF(), brimwold::design_point_size());

        // Labels and headers everywhere; figures in every column but the names.
        const auto check = [](const FlexGrid* grid, const QString& what) {
            for (int r = 0; r < grid->Rows(); ++r) {
                for (int c = 0; c < grid->Cols(); ++c) {
                    // Columns that shorten long texts with an ellipsis are excused below the
                    // header, since names can have any length. Their headers must still fit, and
                    // so must each cell of the other visible columns.
                    if (grid->isColumnHidden(c) || (grid->ColElide(c) && r >= grid->FixedRows())) continue;
                    if (r == 0 && c == 0 && grid->ColElide(c)) continue; // the corner's nickname
                    QVERIFY2(grid->textFits(r, c), qPrintable(QStringLiteral("%1 (%2, %3): \"%4\"")
                                                                 .arg(what).arg(r).arg(c).arg(grid->TextMatrix(r, c))));
                }
            }
        };
        check(w.fgUsers, "user list");
        check(w.fgTotalStats, "totals");
        for (int row = 1; row < w.fgUsers->Rows(); ++row) {
            click(w.fgUsers, row, 0);
            check(w.fgUserStats, "user statistics");
            w.cmdViewFiles->click();
            frmUserFiles* files = w.fileListWindow();
            for (const char* direction : {"Uploads", "Downloads"}) {
                files->cmbUlOrDL->setCurrentText(direction);
                // QComboBox sends activated just when a user picks an entry and not when the text
                // is set from code, so the signal is sent by hand to make the list change.
                emit files->cmbUlOrDL->activated(files->cmbUlOrDL->currentIndex());
                check(files->fgUserFiles, "file list");
                // QRect::right is the last pixel inside, left + width - 1, so less than the width
                // means that the frame ends within the window.
                QVERIFY(files->frmFileList->geometry().right() < files->width());
                QVERIFY(files->cmbUlOrDL->geometry().right() < files->frmFileList->width());
            }
        }
        const QRect client = w.centralWidget()->rect();
        for (QWidget* part : std::initializer_list<QWidget*>{w.frmUL, w.frmUserInfo, w.frmTotalstats, w.picEmail}) {
            QVERIFY(client.contains(part->geometry()));
        }
        QVERIFY(w.frmUL->contentsRect().contains(w.fgUsers->geometry()));
        QVERIFY(w.frmUserInfo->contentsRect().contains(w.fgUserStats->geometry()));
        QVERIFY(w.frmTotalstats->contentsRect().contains(w.fgTotalStats->geometry()));
        // The two frames stand side by side and must not share a single pixel column.
        QVERIFY(w.frmUL->geometry().right() < w.frmUserInfo->geometry().left());
        QCOMPARE(w.fgUserStats->columnWidth(2), w.fgTotalStats->columnWidth(2));
    }

    // The address stays inside its box, whole, underline and all, below the
    // text beside it, which keeps every line; where the system's font wraps
    // the text to more lines than designed (Wine's does), the box grows.
    void mailAddressStaysInsideItsBox()
    {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect inside = w.picEmail->contentsRect();
        QVERIFY2(inside.contains(w.lblemailto->geometry()),
                 qPrintable(QStringLiteral("%1 %2").arg(w.lblemailto->geometry().bottom()).arg(inside.bottom())));
        QVERIFY(w.lblemailto->height() >= w.lblemailto->sizeHint().height());
        QVERIFY(w.lblemailto->width() >= w.lblemailto->sizeHint().width());
        const int text_height = w.Label2->heightForWidth(w.Label2->width());
        QVERIFY(w.Label2->height() >= text_height);
        QVERIFY2(w.lblemailto->geometry().top() >= w.Label2->geometry().top() + text_height,
                 qPrintable(QStringLiteral("address at %1, text to %2")
                                .arg(w.lblemailto->geometry().top())
                                .arg(w.Label2->geometry().top() + text_height)));
        QVERIFY(w.picEmail->geometry().bottom() < w.centralWidget()->height());
    }

    // A right click in the grey area below the rows sorts by the column above
    // it; right of the last column there is none, and nothing is sorted.
    void sortFromBelowTheRows()
    {
        TempFolder logs;
        write_three_user_logs(logs);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        QVERIFY(s.show_and_generate());
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Ann", "Bob", "Cy"}));
        QWidget* viewport = w.fgUsers->viewport();
        const int below = viewport->height() - 5;
        // Makes sure that the click really lands below row 3, the last user; in a taller row it
        // would test an ordinary cell.
        QVERIFY(below > w.fgUsers->cellPosition(3, 0).y() + w.fgUsers->rowHeight(3));

        QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(w.fgUsers->cellPosition(0, 2).x() + 3, below));
        w.mnuPopup->hide();
        w.mnSortDes->trigger();
        // By downloads in descending order: 209.72, 7.30 and 0.00.
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Cy", "Ann", "Bob"}));

        // Columns 3 and 4 are hidden, so the space to the right of column 2 belongs to no column.
        const int right = w.fgUsers->cellPosition(0, 2).x() + w.fgUsers->columnWidth(2) + 3;
        QVERIFY(right < viewport->width());
        QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(right, below));
        w.mnuPopup->hide();
        w.mnuSortAsc->trigger();
        // No ascending sort gives this order: by nickname Ann would be first, by uploads it would
        // be Cy, Bob, Ann, and by downloads Bob, Ann, Cy. An unchanged list therefore proves that
        // nothing was sorted.
        QCOMPARE(column(w.fgUsers, 0), QStringList({"Cy", "Ann", "Bob"}));
    }

    void onlyTheRightButtonOpensAMenu()
    {
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QList<QPair<FlexGrid*, QMenu*>> grids = {
            {w.fgUsers, w.mnuPopup}, {w.fgUserStats, w.mnuUserStats}, {w.fgTotalStats, w.mnuTotalStats}};
        for (const auto& [grid, menu] : grids) {
            click(grid, 1, 2, Qt::LeftButton);
            click(grid, 1, 2, Qt::MiddleButton);
            QVERIFY(!menu->isVisible());
            // The left click put the current cell in row 1 and the right click goes to row 2, so a
            // right click that selected would show as a changed row.
            const int row = grid->Row();
            click(grid, 2, 3, Qt::RightButton);
            QVERIFY(menu->isVisible());
            QCOMPARE(grid->Row(), row); // the right click selects nothing
            menu->hide();
        }
    }

    void mailLinkOpensOnce()
    {
        UrlCatcher catcher;
        // The handler holds for the whole program and calls the catcher by the name of its slot.
        // It is taken away at the end, before the catcher goes out of scope.
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        frmMain w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // This hits the box around the address and not the label, and must open nothing.
        QTest::mouseClick(w.picEmail, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(catcher.urls.isEmpty());
        QTest::mouseClick(w.lblemailto, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl("mailto:brimwold@example.org")}));
        QDesktopServices::unsetUrlHandler("mailto");
    }

    void oneAboutWindowClosedByOkEnterOrEsc()
    {
        frmMain w;
        w.show();
        w.mnuAbout->trigger();
        // A QPointer turns null when its window is deleted, which is what the loop below waits
        // for.
        QPointer<frmAbout> about = w.aboutWindow();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QString("Mr Quenby sir!"));
        QCOMPARE(about->cmdOK->toolTip(), QString("BAM!"));
        QCOMPARE(about->Picture1->toolTip(), QString("Buffoon!"));
        QCOMPARE(about->Picture1->pixmap().size(), QSize(348, 240));
        w.mnuAbout->trigger();
        // A second click on About brings back the window already open instead of making another.
        QCOMPARE(w.aboutWindow(), about.data());
        QCOMPARE(w.findChildren<frmAbout*>().size(), 1);

        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QPointer<frmAbout> shown = w.aboutWindow();
            // On the first pass the window is still open from above. Return has closed it by the
            // second pass, so it is opened again for Escape.
            if (!shown) {
                w.mnuAbout->trigger();
                shown = w.aboutWindow();
            }
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            QTest::keyClick(shown, key);
            QTRY_VERIFY(shown.isNull()); // unloaded: the next About makes it afresh
        }
        w.mnuAbout->trigger();
        QVERIFY(w.aboutWindow() != nullptr);
        w.aboutWindow()->cmdOK->click();
        QTRY_VERIFY(w.aboutWindow() == nullptr);
    }

    void altGPressesGenerate()
    {
        ScriptedMainWindow s;
        s.window.show();
        s.window.activateWindow();
        // Shortcuts reach just the active window, so the key is pressed after activation has been
        // confirmed.
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        QTest::keyClick(&s.window, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(s.chooser_calls, 1); // a shortcut clicks the button a moment later
    }

    void messageBoxesShowTheRunsQuestions_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("press");
        QTest::addColumn<bool>("answer");
        QTest::newRow("box 1, Yes") << 1 << int(QMessageBox::Yes) << true;
        QTest::newRow("box 2, No") << 2 << int(QMessageBox::No) << false;
        // This box only tells and has no answer, so the result keeps its starting value, false.
        QTest::newRow("box 3, OK") << 3 << int(QMessageBox::Ok) << false;
    }
    void messageBoxesShowTheRunsQuestions()
    {
        QFETCH(int, box);
        QFETCH(int, press);
        QFETCH(bool, answer);
        frmMain owner;
        MessageBoxPrompts prompts(&owner);
        const ImportMessage message = box == 1   ? uploads_missing_message()
                                      : box == 2 ? downloads_missing_message()
                                                 : no_logs_message();
        QString title, text;
        int width = 0;
        int icon = -1;
        QMessageBox::StandardButtons buttons;
        QWidget* parent = nullptr;
        bool arrow = false;
        // Set up before the box opens, because the call that shows it does not return until it is
        // answered. The timer fires inside the box's own event loop, copies what is to be compared
        // and then presses the button.
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown) return;
            title = shown->windowTitle();
            text = shown->text();
            width = shown->width();
            icon = shown->icon();
            arrow = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::ArrowCursor;
            buttons = shown->standardButtons();
            parent = shown->parentWidget();
            shown->button(static_cast<QMessageBox::StandardButton>(press))->click();
        });
        // Plays the part of the running import, whose wait cursor the box has to cover with an
        // arrow and then give back.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        bool result = false;
        if (box == 3) {
            prompts.tell(message);
        } else {
            result = prompts.ask_yes_no(message);
        }
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor); // the box gave it back
        // Takes back the cursor set above, because override cursors belong to the whole program
        // and other tests check that none is left.
        QGuiApplication::restoreOverrideCursor();
        QCOMPARE(result, answer);
        // The title is given as a pointer and a length, so both are passed on without relying on a
        // closing zero.
        QCOMPARE(title, QString::fromUtf8(message.title.data(), static_cast<qsizetype>(message.title.size())));
        QCOMPARE(text, QString::fromStdString(message.text));
        QCOMPARE(icon, int(QMessageBox::NoIcon));
        QCOMPARE(buttons, box == 3 ? QMessageBox::StandardButtons(QMessageBox::Ok) : QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(parent, &owner);
        QVERIFY(arrow); // an arrow to answer with, over the import's wait cursor
        // Wide enough for the title and the title bar's buttons.
        QVERIFY(minimum_box_width(title) > QFontMetrics(QApplication::font()).horizontalAdvance(title));
        QVERIFY2(width >= minimum_box_width(title), qPrintable(QString::number(width)));
    }

    // The chooser's place is painted again before the import starts.
    void theWindowIsRepaintedBeforeTheImport()
    {
        TempFolder logs;
        write_three_user_logs(logs);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Handles the paints still waiting from the first showing. They would otherwise be counted
        // and could pass for the repaint under test.
        QCoreApplication::processEvents();
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Paint) ++paints;
                // False lets the event through, so the widget is still painted while it is
                // counted.
                return false;
            }
        } counter;
        w.centralWidget()->installEventFilter(&counter);
        int paints_when_import_began = -1;
        // The factory runs after the chooser has closed and before the logs are read, which makes
        // it the point at which to note the count. Were it never called, the count would stay at
        // -1 and the last check would fail.
        w.setPromptsFactory([&](QWidget*) {
            paints_when_import_began = counter.paints; // the prompts are made as the import begins
            return std::make_unique<brimwold::testing::ForwardingPrompts>(s.prompts, s.prompts_on_window_thread);
        });
        w.cmdGenerate_Click();
        QVERIFY(w.data_loaded());
        QVERIFY(paints_when_import_began > 0);
    }

    // Last: ending the program leaves Qt's event loops quitting.
    void quitClosesEveryWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Quit") << "quit";
        QTest::newRow("File > Exit") << "exit";
        QTest::newRow("closing the main window") << "close";
    }
    void quitClosesEveryWindow()
    {
        QFETCH(QString, how);
        TempFolder logs;
        write_three_user_logs(logs);
        ScriptedMainWindow s(QString::fromStdString(logs.path().string()));
        frmMain& w = s.window;
        w.show();
        w.activateWindow();
        // Alt+Q needs an active window, and the other two ways start from the same state.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.cmdGenerate_Click();
        w.cmdViewFiles->click();
        QVERIFY(w.fileListWindow()->isVisible());
        w.mnuAbout->trigger();
        QVERIFY(w.aboutWindow()->isVisible());
        if (how == "quit") QTest::keyClick(&w, Qt::Key_Q, Qt::AltModifier);
        if (how == "exit") w.mnuExit->trigger();
        if (how == "close") w.close();
        // Retried for a while, as the shortcut clicks its button a moment after the key.
        QTRY_VERIFY(!w.isVisible());
        // For Quit and for closing the window, the user list has to be still there; just File >
        // Exit leaves a null pointer.
        QCOMPARE(w.userlist() == nullptr, how == "exit"); // Exit lets go of the user list
        // Either outcome is accepted for the two child windows, deleted or merely hidden.
        QVERIFY(!w.fileListWindow() || !w.fileListWindow()->isVisible());
        QVERIFY(!w.aboutWindow() || !w.aboutWindow()->isVisible());
        for (QWidget* window : QApplication::topLevelWidgets()) QVERIFY(!window->isVisible());
    }
};

// The include after this line brings in the meta-object code, which is needed because classes with
// Q_OBJECT are defined in a source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
