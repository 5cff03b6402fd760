#include "support/window_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

using namespace brimwold;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

namespace {

// Drags `paths` over the window and drops them; whether the window took the drag.
bool drop_on(frmMain& window, const QStringList& paths)
{
    // Must outlive both events, which keep only a pointer to it.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    // Qt delivers no drop to a widget that refused the drag, so stop here too. A true result means
    // the drag was taken, not that anything loaded.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    return true;
}

} // namespace

// A folder given at start or dropped on the window loads as Generate would
// after the chooser; File > New Window starts another instance.
class OpenFolderTest : public QObject {
    Q_OBJECT

    TempFolder logs_;
    QString folder_;

private slots:
    void initTestCase()
    {
        // Set before any window exists, so formatted text does not vary with the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        write_three_user_logs(logs_);
        folder_ = QString::fromStdString(logs_.path().string());
    }

    void aFolderGivenAtStartLoadsLikeGenerate()
    {
        ScriptedMainWindow generated(folder_);
        QVERIFY(generated.show_and_generate());
        ScriptedMainWindow opened;
        opened.window.show();
        opened.window.openFolder(folder_);
        QVERIFY(opened.window.data_loaded());
        QCOMPARE(opened.chooser_calls, 0);
        for (int r = 0; r < generated.window.fgUsers->Rows(); ++r) {
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(opened.window.fgUsers->TextMatrix(r, c), generated.window.fgUsers->TextMatrix(r, c));
            }
        }
        QCOMPARE(opened.window.fgTotalStats->TextMatrix(1, 2), generated.window.fgTotalStats->TextMatrix(1, 2));
        QCOMPARE(opened.window.lblImportSummary->text(), generated.window.lblImportSummary->text());
        QVERIFY(opened.window.mnuHistory->isEnabled());

        // One folder per run: neither Generate nor another folder changes
        // it, and the status line says why.
        const QString one_folder("This window has read its folder. File > New Window opens another.");
        QVERIFY(opened.window.statusBar()->currentMessage().isEmpty());
        opened.window.cmdGenerate_Click();
        QCOMPARE(opened.window.statusBar()->currentMessage(), one_folder);
        opened.window.statusBar()->clearMessage();
        opened.window.openFolder(QStringLiteral("/nowhere"));
        QCOMPARE(opened.window.statusBar()->currentMessage(), one_folder);
        QCOMPARE(opened.chooser_calls, 0);
        QVERIFY(opened.prompts.shown.empty());
        QCOMPARE(opened.window.fgUsers->Rows(), generated.window.fgUsers->Rows());
    }

    // A folder given at start that is not there is named as such, and
    // neither log is asked about; one that holds neither log asks as
    // Generate does.
    void aFolderGivenAtStartThatIsNotThereSaysSo()
    {
        ScriptedMainWindow s;
        s.window.show();
        const QString missing = folder_ + QStringLiteral("/no such folder");
        s.window.openFolder(missing);
        QCOMPARE(s.prompts.boxes(), std::vector<ImportBox>({ImportBox::no_such_folder}));
        QCOMPARE(QString::fromStdString(s.prompts.shown[0].text), QDir::toNativeSeparators(missing) + QStringLiteral(": no such folder"));
        QCOMPARE(QString::fromUtf8(s.prompts.shown[0].title.data(), qsizetype(s.prompts.shown[0].title.size())),
                 QString("Folder Not Found"));
        QVERIFY(!s.window.data_loaded());

        TempFolder empty;
        ScriptedMainWindow asked({}, {true});
        asked.window.show();
        asked.window.openFolder(QString::fromStdString(empty.path().string()));
        QCOMPARE(asked.prompts.boxes(), std::vector<ImportBox>({ImportBox::uploads_missing, ImportBox::no_logs}));
        QVERIFY(!asked.window.data_loaded());
    }

    void aFolderWithoutItsDownloadsAsksAsGenerateDoes()
    {
        TempFolder uploads_only;
        write_three_user_logs(uploads_only, true, false);
        ScriptedMainWindow answered_no({}, {false});
        answered_no.window.show();
        answered_no.window.openFolder(QString::fromStdString(uploads_only.path().string()));
        // The count is a size_t because QCOMPARE wants both sides of one type.
        QCOMPARE(answered_no.prompts.shown.size(), std::size_t{1});
        QVERIFY(!answered_no.window.data_loaded());
        // As after No in the box, Generate works again.
        answered_no.folder = folder_;
        answered_no.window.cmdGenerate_Click();
        QVERIFY(answered_no.window.data_loaded());
    }

    void aDroppedFolderLoadsOnlyBeforeALoad()
    {
        ScriptedMainWindow s;
        s.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.window));
        // A file, or two folders, are not a log folder.
        QVERIFY(!drop_on(s.window, {QString::fromStdString((logs_.path() / "Uploads.log").string())}));
        QVERIFY(!drop_on(s.window, {folder_, folder_}));
        QVERIFY(drop_on(s.window, {folder_}));
        QTRY_VERIFY_WITH_TIMEOUT(s.window.data_loaded(), 10000);
        QCOMPARE(s.window.fgUsers->Rows(), 4);
        // Taken after the load only to say that it loads nothing.
        TempFolder other;
        write_three_user_logs(other, true, false);
        QVERIFY(drop_on(s.window, {QString::fromStdString(other.path().string())}));
        QCOMPARE(s.window.statusBar()->currentMessage(),
                 QString("This window has read its folder. File > New Window opens another."));
        QCoreApplication::processEvents();
        QVERIFY(s.prompts.shown.empty());
        QCOMPARE(s.window.fgUsers->Rows(), 4);
    }

    void newWindowStartsAnotherInstance()
    {
        ScriptedMainWindow s;
        QStringList started;
        // Records the program instead of starting a process, and reports success.
        s.window.setWindowLauncher([&started](const QString& program) {
            started << program;
            return true;
        });
        QCOMPARE(s.window.mnuNewWindow->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        s.window.mnuNewWindow->trigger();
        // Comparing whole lists also catches a second launch from one trigger.
        QCOMPARE(started, QStringList({QCoreApplication::applicationFilePath()}));
    }
};

QTEST_MAIN(OpenFolderTest)
#include "open_folder_test.moc"
