#include "support/window_fixture.h"
#include "windows/frmUserFiles.h"
#include "windows/history/frmHistory.h"
#include "windows/program_settings.h"
#include "windows/twips.h"

#include <QDir>
#include <QSettings>
#include <QTest>

using namespace brimwold;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

// What the windows keep between runs, each run a new main window over the
// same settings file.
class SettingsTest : public QObject {
    Q_OBJECT

    TempFolder logs_;
    QString folder_;
    std::unique_ptr<TempFolder> kept_;
    QString file_;

    static QString native(const TempFolder& folder) { return QString::fromStdString(folder.path().string()); }

    // A run of the program: a main window that has loaded the logs.
    std::unique_ptr<ScriptedMainWindow> run(const QString& folder = {})
    {
        auto s = std::make_unique<ScriptedMainWindow>(folder.isEmpty() ? folder_ : folder);
        if (!s->show_and_generate()) return nullptr;
        return s;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        write_three_user_logs(logs_);
        folder_ = native(logs_);
    }

    void init()
    {
        kept_ = std::make_unique<TempFolder>();
        file_ = QString::fromStdString((kept_->path() / "brimwold.ini").string());
        program_settings::keep_in_file(file_);
    }

    void cleanup()
    {
        program_settings::keep_in_file({});
        kept_.reset();
    }

    void theLastFolderIsWhereTheChooserStartsAndTheTitleNamesIt()
    {
        {
            auto first = run();
            QVERIFY(first);
            QCOMPARE(first->chooser_start, QString()); // nothing kept yet
            QCOMPARE(first->window.windowTitle(), QString("Brimwold v1.01arses - ") + QDir::toNativeSeparators(folder_));
        }
        auto second = run();
        QVERIFY(second);
        QCOMPARE(QDir::toNativeSeparators(second->chooser_start), QDir::toNativeSeparators(folder_));

        // A folder that has gone since is not offered.
        {
            TempFolder gone;
            program_settings::set_last_folder(native(gone));
        }
        auto third = run();
        QCOMPARE(third->chooser_start, QString());
    }

    void windowSizesAndPlacesAreKept()
    {
        QRect history_place;
        QPoint files_place;
        {
            auto s = run();
            QVERIFY(s);
            s->window.mnuHistory->trigger();
            frmHistory* history = s->window.historyWindow();
            QVERIFY(QTest::qWaitForWindowExposed(history));
            const QSize smaller = history->minimumSizeHint().expandedTo(QSize(900, 560));
            history->setGeometry(QRect(QPoint(60, 80), smaller));
            QTRY_COMPARE_WITH_TIMEOUT(history->size(), smaller, 5000);
            history_place = history->geometry();
            history->close();

            s->window.cmdViewFiles_Click();
            frmUserFiles* files = s->window.fileListWindow();
            QVERIFY(QTest::qWaitForWindowExposed(files));
            files->move(QPoint(70, 90));
            QTRY_COMPARE_WITH_TIMEOUT(files->pos(), QPoint(70, 90), 5000);
            files_place = files->pos();
            files->cmdReturn_Click();
        }
        auto s = run();
        QVERIFY(s);
        s->window.mnuHistory->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(s->window.historyWindow()));
        QCOMPARE(s->window.historyWindow()->geometry(), history_place);
        s->window.cmdViewFiles_Click();
        QVERIFY(QTest::qWaitForWindowExposed(s->window.fileListWindow()));
        QCOMPARE(s->window.fileListWindow()->pos(), files_place);
    }

    // Closed and opened again, run after run, it neither moves nor grows.
    void theMainWindowKeepsItsPlaceAndSize()
    {
        // Figures wider than the designed columns: the window widens for them.
        TempFolder wide;
        wide.write("Uploads.log", brimwold::testing::crlf_lines({"2004-02-11 08:02: a.avi uploaded to Ann, 9000000000000000 "
                                                                "(9000000000000000), 900000000000.00 kB/s, 0:03:30"}));
        wide.write("Downloads.log", brimwold::testing::crlf_lines({"2004-02-11 08:02: b.avi downloaded from Bo, 9000000000000000 "
                                                                  "(9000000000000000), 900000000000.00 kB/s, 0:03:30"}));
        const QString folder = native(wide);
        QRect kept;
        {
            auto s = run(folder);
            QVERIFY(s);
            QVERIFY(s->window.centralWidget()->minimumWidth() > twips_to_pixels(10200, &s->window)); // widened
            s->window.setGeometry(QRect(QPoint(50, 60), s->window.size()));
            QTRY_COMPARE_WITH_TIMEOUT(s->window.geometry().topLeft(), QPoint(50, 60), 5000);
            kept = s->window.geometry();
            s->window.close();
        }
        for (int again = 0; again < 2; ++again) {
            auto s = run(folder);
            QVERIFY(s);
            QCOMPARE(s->window.geometry(), kept);
            s->window.close();
        }
    }

    void historysPeriodAndStepAreKept()
    {
        {
            auto s = run();
            QVERIFY(s);
            s->window.mnuHistory->trigger();
            frmHistory* h = s->window.historyWindow();
            h->cboStep->setCurrentIndex(static_cast<int>(Step::week));
            emit h->cboStep->activated(h->cboStep->currentIndex());
            h->dtpFrom->setDate(QDate(2004, 2, 12));
        }
        {
            auto s = run();
            QVERIFY(s);
            s->window.mnuHistory->trigger();
            frmHistory* h = s->window.historyWindow();
            QCOMPARE(h->cboPeriod->currentIndex(), frmHistory::kCustomPeriod);
            QCOMPARE(h->dtpFrom->date(), QDate(2004, 2, 12));
            QCOMPARE(h->dtpTo->date(), QDate(2004, 2, 13));
            QCOMPARE(h->step(), Step::week);
            QCOMPARE(h->usersModel->rowCount(), 2); // Ann and Cy
            // A preset is kept as the preset, not as its dates.
            h->cboPeriod->setCurrentIndex(3);
            emit h->cboPeriod->activated(3);
        }
        auto s = run();
        QVERIFY(s);
        s->window.mnuHistory->trigger();
        QCOMPARE(s->window.historyWindow()->cboPeriod->currentIndex(), 3);
    }

    void theExportFolderIsKept()
    {
        const TempFolder out;
        QStringList suggested;
        for (int pass = 0; pass < 2; ++pass) {
            auto s = run();
            QVERIFY(s);
            s->window.mnuHistory->trigger();
            frmHistory* h = s->window.historyWindow();
            h->setSaveChooser([&](QWidget*, const QString& name) {
                suggested << name;
                return QString::fromStdString((out.path() / "users.csv").string());
            });
            QTest::mouseClick(h->cmdExportUsers, Qt::LeftButton);
        }
        QCOMPARE(suggested, QStringList({"users.csv", QDir(native(out)).filePath("users.csv")}));
    }

    // A settings file is outside input: what cannot be used is passed over.
    void aDamagedSettingsFileChangesNothing()
    {
        QRect unkept;
        {
            program_settings::keep_in_file({});
            auto s = run();
            QVERIFY(s);
            s->window.mnuHistory->trigger();
            unkept = s->window.historyWindow()->geometry();
        }
        {
            QSettings damaged(file_, QSettings::IniFormat);
            damaged.setValue("history/period", "banana");
            damaged.setValue("history/step", 99);
            damaged.setValue("windows/history", "not a geometry");
            damaged.setValue("windows/main", QByteArray(7, '\xff'));
            damaged.setValue("folders/last", 42);
            damaged.setValue("folders/export", "/no/such/folder");
        }
        program_settings::keep_in_file(file_);
        auto s = run();
        QVERIFY(s);
        QCOMPARE(s->chooser_start, QString());
        s->window.mnuHistory->trigger();
        frmHistory* h = s->window.historyWindow();
        QCOMPARE(h->cboPeriod->currentIndex(), 0);
        QVERIFY(h->period().is_all());
        QCOMPARE(h->usersModel->rowCount(), 3);
        QCOMPARE(h->geometry(), unkept);

        // And a period of days that are no dates.
        program_settings::set_value("history/period", frmHistory::kCustomPeriod);
        program_settings::set_value("history/from", "2004-02-31");
        program_settings::set_value("history/to", "soon");
        auto t = run();
        t->window.mnuHistory->trigger();
        QVERIFY(t->window.historyWindow()->period().is_all());
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
