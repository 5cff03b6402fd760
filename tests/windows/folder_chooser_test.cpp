#include "log_import/browse_for_folder.h"
#include "support/temp_folder.h"
#include "support/typing.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

using brimwold::FolderBrowser;
using brimwold::testing::TempFolder;

class FolderChooserTest : public QObject {
    Q_OBJECT

    static QString native(const std::filesystem::path& p) { return QDir::toNativeSeparators(QString::fromStdString(p.string())); }

    // Acts on the chooser once it is up, then lets browse_for_folder return.
    static void whenOpen(std::function<void(FolderBrowser*)> act)
    {
        // The zero timer fires only once an event loop runs, here the one inside
        // browse_for_folder, so whenOpen has to be called before it. The action is copied into the
        // lambda because whenOpen has returned by then. Locals that a caller captures by reference
        // are still alive, as the caller is blocked in browse_for_folder.
        QTimer::singleShot(0, [act] {
            // topLevelWidgets also lists hidden windows, hence the isVisible test beside the cast.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<FolderBrowser*>(w); dialog && dialog->isVisible()) return act(dialog);
            }
            QFAIL("no folder chooser open");
        });
    }

private slots:
    void startFolderIsSelectedAndShownInTheStatusLine()
    {
        // The dialog is never shown here: selection, status line and OK button must already be
        // right after construction. The empty last argument means no client places to search for
        // logs.
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "Logs");
        const QString logs = native(folder.path() / "Logs");
        FolderBrowser dialog(nullptr, "Locate DC++ Log Files", logs, {});
        QCOMPARE(dialog.windowTitle(), QString("Locate DC++ Log Files"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.selectedPath(), logs);
        QCOMPARE(dialog.statusText(), logs);
        QVERIFY(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());

        // Moving the selection shows the new folder's full path.
        dialog.selectPath(native(folder.path()));
        QCOMPARE(dialog.statusText(), native(folder.path()));
    }

    void aTypedPathSelectsItsFolder()
    {
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "Logs");
        FolderBrowser dialog(nullptr, "t", QString(), {});
        brimwold::testing::type_text(dialog.pathEdit(), native(folder.path() / "Log"));
        QCOMPARE(dialog.selectedPath(), native(folder.path())); // the last folder typed in full
        QTest::keyClicks(dialog.pathEdit(), "s");
        QCOMPARE(dialog.selectedPath(), native(folder.path() / "Logs"));
        QCOMPARE(dialog.statusText(), native(folder.path() / "Logs"));
    }

    void onlyFoldersAreListed()
    {
        // One file and one folder lie side by side, so a row count of 1 shows that the file was
        // left out.
        TempFolder folder;
        folder.write("Uploads.log", "x");
        std::filesystem::create_directory(folder.path() / "Logs");
        FolderBrowser dialog(nullptr, "t", native(folder.path()), {});
        auto* model = dialog.tree()->model();
        const QModelIndex parent = dialog.tree()->currentIndex();
        // The tree model loads children on demand, and the rows may arrive only after events have
        // run. That is why the fetch is asked for explicitly and the count is then polled with
        // QTRY_COMPARE.
        if (model->canFetchMore(parent)) model->fetchMore(parent);
        QTRY_COMPARE(model->rowCount(parent), 1);
        QCOMPARE(model->index(0, 0, parent).data().toString(), QString("Logs"));
    }

    void okReturnsThePathCancelReturnsNothing()
    {
        TempFolder folder;
        const QString path = native(folder.path());
        // Each queued action serves one dialog only, so whenOpen is repeated before each call.
        // Cancel and Escape must give the same result, an empty folder, even though a valid start
        // folder was selected.
        whenOpen([](FolderBrowser* d) { d->buttons()->button(QDialogButtonBox::Ok)->click(); });
        QCOMPARE(brimwold::browse_for_folder(nullptr, "t", path).folder, path);
        whenOpen([](FolderBrowser* d) { d->buttons()->button(QDialogButtonBox::Cancel)->click(); });
        QCOMPARE(brimwold::browse_for_folder(nullptr, "t", path).folder, QString());
        whenOpen([](FolderBrowser* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(brimwold::browse_for_folder(nullptr, "t", path).folder, QString());
    }

    // "Old logs' code page": Automatic or one of the five; OK returns it with
    // the folder, and the chooser opens at the one last chosen.
    void theOldLogsCodePageIsChosenWithTheFolder()
    {
        TempFolder folder;
        const QString path = native(folder.path());
        {
            FolderBrowser dialog(nullptr, "t", path, {});
            QStringList items;
            for (int i = 0; i < dialog.codePageBox()->count(); ++i) items << dialog.codePageBox()->itemText(i);
            QCOMPARE(items, QStringList({"Automatic", "1250 Central European", "1251 Cyrillic", "1252 Western",
                                         "1253 Greek", "1254 Turkish"}));
            // Automatic is the first entry and is reported as no code page at all, so callers can
            // tell it from a chosen one.
            QVERIFY(!dialog.codePage());
        }
        // Starts at a value no entry has, so the later comparison with 3 also fails if the action
        // never ran. Index 3 is 1252, counting Automatic as 0, 1250 as 1 and 1251 as 2.
        int shown_at = -1;
        whenOpen([&](FolderBrowser* d) {
            shown_at = d->codePageBox()->currentIndex();
            d->codePageBox()->setFocus();
            QTest::keyClick(d->codePageBox(), Qt::Key_Down); // 1252 to 1253 Greek
            d->buttons()->button(QDialogButtonBox::Ok)->click();
        });
        const brimwold::ChosenFolder chosen = brimwold::browse_for_folder(nullptr, "t", path, brimwold::CodePage::windows1252);
        QCOMPARE(shown_at, 3);
        QCOMPARE(chosen.folder, path);
        QVERIFY(chosen.code_page == brimwold::CodePage::windows1253);
    }

    // The clients keep their logs in hidden folders: they are listed, and
    // typing one's path selects it.
    void hiddenFoldersCanBeReached()
    {
        TempFolder folder;
        std::filesystem::create_directories(folder.path() / ".dc++" / "Logs");
        FolderBrowser dialog(nullptr, "t", native(folder.path()), {});
        auto* model = dialog.tree()->model();
        const QModelIndex parent = dialog.tree()->currentIndex();
        if (model->canFetchMore(parent)) model->fetchMore(parent);
        QTRY_COMPARE(model->rowCount(parent), 1);
        QCOMPARE(model->index(0, 0, parent).data().toString(), QString(".dc++"));

        dialog.pathEdit()->clear();
        brimwold::testing::type_text(dialog.pathEdit(), native(folder.path() / ".dc++" / "Logs"));
        QCOMPARE(dialog.selectedPath(), native(folder.path() / ".dc++" / "Logs"));
    }

    // The path line and the tree follow each other; OK takes the line as it
    // stands, and a folder that is not there keeps the chooser open.
    void okTakesThePathLineAsItStands()
    {
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "logs");
        std::filesystem::create_directory(folder.path() / "logs-today");
        const QString logs = native(folder.path() / "logs");
        {
            FolderBrowser dialog(nullptr, "t", logs, {});
            QCOMPARE(dialog.pathEdit()->text(), logs);
            dialog.selectPath(native(folder.path()));
            QCOMPARE(dialog.pathEdit()->text(), native(folder.path())); // follows the tree
        }
        QString status;
        bool stayed_open = false;
        whenOpen([&](FolderBrowser* d) {
            d->pathEdit()->clear();
            brimwold::testing::type_text(d->pathEdit(), native(folder.path() / "logs-tday"));
            QTest::keyClick(d->pathEdit(), Qt::Key_Return);
            stayed_open = d->isVisible();
            status = d->statusText();
            d->pathEdit()->clear();
            brimwold::testing::type_text(d->pathEdit(), native(folder.path() / "logs-today"));
            QTest::keyClick(d->pathEdit(), Qt::Key_Return);
        });
        QCOMPARE(brimwold::browse_for_folder(nullptr, "t", logs).folder, native(folder.path() / "logs-today"));
        QVERIFY(stayed_open);
        QCOMPARE(status, QString("No such folder"));
    }

    // The clients' log folders that hold logs are listed above the tree, and
    // a click selects one; with none, the chooser says how logging starts.
    void listsTheLogFoldersOfTheClients()
    {
        TempFolder home;
        for (const char* log : {".dc++/Logs/Uploads.log", ".local/share/eiskaltdc++/Logs/Downloads.log"}) {
            // Each entry names a log file, so its parent is created first and the file then
            // written; a client's folder is listed for the logs in it. The order of the list is
            // fixed too: the second entry is expected at item 1.
            std::filesystem::create_directories((home.path() / log).parent_path());
            home.write(log, "x");
        }
        brimwold::UserPlaces places;
        places.home = home.path();
        FolderBrowser dialog(nullptr, "Locate DC++ Log Files", QString(), places);
        QCOMPARE(dialog.windowTitle(), QString("Locate DC++ Log Files"));
        QCOMPARE(dialog.foundLogsLabel()->text(), QString("Logs found:"));
        QCOMPARE(dialog.foundLogs()->count(), 2);
        const QString eiskalt = native(home.path() / ".local" / "share" / "eiskaltdc++" / "Logs");
        QCOMPARE(dialog.foundLogs()->item(1)->text(), eiskalt);
        QCOMPARE(dialog.selectedPath(), QString()); // nothing chosen for the user

        // The click is aimed by the item's rectangle, which is meaningful only once the window has
        // been laid out and exposed.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget* list = dialog.foundLogs();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QCOMPARE(dialog.selectedPath(), eiskalt);
        QCOMPARE(dialog.pathEdit()->text(), eiskalt);
        QCOMPARE(dialog.statusText(), eiskalt);

        TempFolder empty_home;
        places.home = empty_home.path();
        FolderBrowser none(nullptr, "t", QString(), places);
        QCOMPARE(none.foundLogs()->count(), 0);
        QVERIFY(none.foundLogsLabel()->text().contains("Settings > Logs"));
    }

    void emptyStartFolderSelectsNothing()
    {
        FolderBrowser dialog(nullptr, "t", QString(), {});
        QCOMPARE(dialog.selectedPath(), QString());
        // With nothing selected there is no folder to return, so OK stays disabled.
        QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it for the test to link.
QTEST_MAIN(FolderChooserTest)
#include "folder_chooser_test.moc"
