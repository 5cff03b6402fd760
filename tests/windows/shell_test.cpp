#include "shell/frmSplash.h"
#include "shell/start_arguments.h"
#include "support/temp_folder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QTest>
#include <QTimer>

using brimwold::frmSplash;

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void splashIsCentredAndOpensTheMainWindowOnce()
    {
        int opened = 0;
        bool splash_shown_then = true;
        QPointer<frmSplash> splash;
        // The main window loads a folder given at start: the splash is gone by then.
        splash = new frmSplash([&] {
            ++opened;
            splash_shown_then = splash->isVisible();
        });
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(splash->x(), screen.left() + (screen.width() - splash->width()) / 2);
        QCOMPARE(splash->y(), screen.top() + (screen.height() - splash->height()) / 2);
        QCOMPARE(splash->imgLogo->pixmap().size(), QSize(454, 322));
        QCOMPARE(splash->imgLogo->toolTip(), QString("FOOL! You have opened pandora's box!"));
        QVERIFY(splash->Timer1->isActive());
        QVERIFY(splash->Timer1->isSingleShot());
        QCOMPARE(splash->Timer1->interval(), 1250);

        // A mouse click does nothing; the timer still opens the main window.
        QTest::mouseClick(splash->imgLogo, Qt::LeftButton);
        QVERIFY(splash);
        QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 5000);
        QCOMPARE(opened, 1);
        QVERIFY(!splash_shown_then);
    }

    void aTypedCharacterEndsTheProgram_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("letter") << int(Qt::Key_A) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("enter") << int(Qt::Key_Return) << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("arrow") << int(Qt::Key_Left) << false;
    }
    // The key is typed inside the program's event loop; the loop returning
    // with 0 is the program ending.
    void aTypedCharacterEndsTheProgram()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        int opened = 0;
        QPointer<frmSplash> splash = new frmSplash([&] { ++opened; });
        splash->show();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        constexpr int kStillRunning = 7;
        constexpr int kNoWindowButRunning = 8;
        QTimer type_key;
        QTimer not_ended; // a program left running with no window fails here, not at the time limit
        for (QTimer* timer : {&type_key, &not_ended}) timer->setSingleShot(true);
        connect(&not_ended, &QTimer::timeout, [] { QCoreApplication::exit(kNoWindowButRunning); });
        connect(&type_key, &QTimer::timeout, [&] {
            QTest::keyClick(splash.data(), static_cast<Qt::Key>(key));
            if (splash && splash->isVisible()) QCoreApplication::exit(kStillRunning);
        });
        type_key.start(0);
        not_ended.start(10000);
        const int ended_with = QCoreApplication::exec();
        not_ended.stop();
        if (closes) {
            QCOMPARE(ended_with, 0);
            QTRY_VERIFY(splash.isNull());
        } else {
            QCOMPARE(ended_with, kStillRunning);
            QVERIFY(splash && splash->isVisible());
            splash->Timer1->stop();
            delete splash;
        }
        QCOMPARE(opened, 0);
    }

    // Shown, the splash has the keyboard, so a typed key reaches it.
    void splashTakesTheFocus()
    {
        QPointer<frmSplash> splash = new frmSplash([] {});
        splash->show();
        QTRY_COMPARE(QGuiApplication::focusWindow(), splash->windowHandle());
        QVERIFY(!(splash->windowFlags() & Qt::SplashScreen & ~Qt::Window));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        splash->Timer1->stop();
        delete splash;
    }

    // brimwold [--codepage N] [FOLDER]: a log stands for its folder; a wrong
    // code page or a second folder is named.
    void startArguments()
    {
        brimwold::testing::TempFolder logs;
        const auto log = logs.write("Uploads.log", "x");
        // Qt's separators, as Qt names the folder of a file.
        const QString folder = QDir::fromNativeSeparators(QString::fromStdString(logs.path().string()));
        const QString file = QString::fromStdString(log.string());
        const brimwold::ParsedStart both = brimwold::parse_start_arguments({"--codepage", "1254", file});
        QVERIFY(both.arguments);
        QCOMPARE(both.arguments->folder, folder);
        QVERIFY(both.arguments->code_page == brimwold::CodePage::windows1254);
        const brimwold::ParsedStart none = brimwold::parse_start_arguments({});
        QVERIFY(none.arguments && none.arguments->folder.isEmpty() && !none.arguments->code_page);
        struct Case {
            QStringList args;
            QString problem;
        };
        for (const Case& c : {Case{{"--codepage", "437"}, "--codepage needs 1250, 1251, 1252, 1253 or 1254, not 437"},
                              Case{{"--codepage"}, "--codepage needs a number"},
                              Case{{"--codepage", "1250", "--codepage", "1251"}, "--codepage given twice"},
                              Case{{folder, folder}, "unexpected argument " + folder},
                              Case{{"--verbose"}, "unexpected argument --verbose"}}) {
            const brimwold::ParsedStart wrong = brimwold::parse_start_arguments(c.args);
            QVERIFY(!wrong.arguments);
            QCOMPARE(wrong.problem, c.problem);
        }
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
