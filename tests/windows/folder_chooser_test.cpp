#include "log_import/browse_for_folder.h"
#include "support/temp_folder.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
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
        QTimer::singleShot(0, [act] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<FolderBrowser*>(w); dialog && dialog->isVisible()) return act(dialog);
            }
            QFAIL("no folder chooser open");
        });
    }

private slots:
    void startFolderIsSelectedAndShownInTheStatusLine()
    {
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "Logs");
        const QString logs = native(folder.path() / "Logs");
        FolderBrowser dialog(nullptr, "Locate DC++ Log Files", logs);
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
        FolderBrowser dialog(nullptr, "t", QString());
        QTest::keyClicks(dialog.pathEdit(), native(folder.path() / "Log"));
        QCOMPARE(dialog.selectedPath(), native(folder.path())); // the last folder typed in full
        QTest::keyClicks(dialog.pathEdit(), "s");
        QCOMPARE(dialog.selectedPath(), native(folder.path() / "Logs"));
        QCOMPARE(dialog.statusText(), native(folder.path() / "Logs"));
    }

    void onlyFoldersAreListed()
    {
        TempFolder folder;
        folder.write("Uploads.log", "x");
        std::filesystem::create_directory(folder.path() / "Logs");
        FolderBrowser dialog(nullptr, "t", native(folder.path()));
        auto* model = dialog.tree()->model();
        const QModelIndex parent = dialog.tree()->currentIndex();
        if (model->canFetchMore(parent)) model->fetchMore(parent);
        QTRY_COMPARE(model->rowCount(parent), 1);
        QCOMPARE(model->index(0, 0, parent).data().toString(), QString("Logs"));
    }

    void okReturnsThePathCancelReturnsNothing()
    {
        TempFolder folder;
        const QString path = native(folder.path());
        whenOpen([](FolderBrowser* d) { d->buttons()->button(QDialogButtonBox::Ok)->click(); });
        QCOMPARE(brimwold::browse_for_folder(nullptr, "t", path), path);
        whenOpen([](FolderBrowser* d) { d->buttons()->button(QDialogButtonBox::Cancel)->click(); });
        QCOMPARE(brimwold::browse_for_folder(nullptr, "t", path), QString());
        whenOpen([](FolderBrowser* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(brimwold::browse_for_folder(nullptr, "t", path), QString());
    }

    void emptyStartFolderSelectsNothing()
    {
        FolderBrowser dialog(nullptr, "t", QString());
        QCOMPARE(dialog.selectedPath(), QString());
        QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    }
};

QTEST_MAIN(FolderChooserTest)
#include "folder_chooser_test.moc"
