#include "windows/frmAbout.h"
#include "support/window_fixture.h"
#include "windows/frmSkippedLines.h"
#include "windows/frmUserFiles.h"
#include "windows/history/frmHistory.h"
#include "windows/translations.h"
#include "windows/window_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace brimwold;
using brimwold::testing::crlf_lines;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

// Every window laid out with nothing clipped, at the scale factor the run
// asks for (QT_SCALE_FACTOR; CTest runs this at 1 and at 2), in the language
// it asks for (BRIMWOLD_TEST_LANGUAGE; CTest runs each, and Russian at 2).
class LayoutTest : public QObject {
    Q_OBJECT

    TempFolder logs_;

    static double expectedScale()
    {
        bool ok = false;
        const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok ? factor : 1.0;
    }

    // Visible controls lie inside their parents, and their texts fit them.
    static void expectNothingClipped(QWidget* window)
    {
        // QVERIFY and QCOMPARE return from this helper only, so after a failure here the caller
        // goes on to its next window.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->devicePixelRatioF(), expectedScale());
        const QImage picture = window->grab().toImage();
        QCOMPARE(picture.size(), window->size() * expectedScale());
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Child windows have screen positions of their own, so they are not held against a
            // parent.
            if (!child->isVisibleTo(window) || child->isWindow()) continue;
            const bool control = qobject_cast<QLabel*>(child) || qobject_cast<QAbstractButton*>(child)
                              || qobject_cast<QGroupBox*>(child);
            if (!control) continue;
            const QString where = window->objectName() + QStringLiteral("/") + child->objectName() + QStringLiteral(" ")
                                + QString::fromLatin1(child->metaObject()->className());
            QVERIFY2(child->parentWidget()->rect().contains(child->geometry()), qPrintable(where + QStringLiteral(" outside its parent")));
            const QFontMetrics metrics(child->font());
            if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap() && !label->text().isEmpty()) {
                QString text = label->text();
                // A QLabel takes an ampersand as a shortcut mark only when it has a buddy;
                // otherwise the character is drawn and has to be measured.
                if (label->buddy()) text.remove(u'&');
                QVERIFY2(metrics.horizontalAdvance(text) <= label->contentsRect().width(),
                         qPrintable(where + QStringLiteral(": ") + text));
            }
            if (auto* button = qobject_cast<QAbstractButton*>(child); button && !button->text().isEmpty()) {
                QString text = button->text();
                text.remove(u'&');
                QVERIFY2(metrics.horizontalAdvance(text) < button->width(), qPrintable(where + QStringLiteral(": ") + text));
            }
            if (auto* frame = qobject_cast<QGroupBox*>(child); frame && !frame->title().isEmpty()) {
                QVERIFY2(metrics.horizontalAdvance(frame->title()) < frame->width(), qPrintable(where + QStringLiteral(": ") + frame->title()));
            }
        }
    }

private slots:
    void initTestCase()
    {
        // The desktop's font size, as a desktop setting gives it (CTest runs
        // this at 16 points too); before any window is made.
        bool ok = false;
        const double points = qEnvironmentVariable("BRIMWOLD_TEST_DESKTOP_POINTS").toDouble(&ok);
        if (ok) {
            QFont desktop = QApplication::font();
            desktop.setPointSizeF(points);
            QApplication::setFont(desktop);
        }
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // And in a language the run names (CTest runs every one).
        if (const QString language = qEnvironmentVariable("BRIMWOLD_TEST_LANGUAGE"); !language.isEmpty()) {
            QCOMPARE(use_language(QLocale(language)), language);
            QLocale::setDefault(QLocale(language));
        }
        write_three_user_logs(logs_);
        logs_.write("Uploads.log", crlf_lines({"2004-02-11 08:02: a.avi uploaded to Ann, 10485760 (10485760), 48.77 kB/s, 0:03:30",
                                               "not a transfer"}));
    }

    void everyWindowFits()
    {
        ScriptedMainWindow s(QString::fromStdString(logs_.path().string()));
        QVERIFY(s.show_and_generate());
        s.window.setObjectName(QStringLiteral("frmMain"));
        expectNothingClipped(&s.window);
        // The windows follow the desktop's font: 8.25 points beside 9, or as
        // near as the texts allow (this sans-serif is wider than the one of
        // the design).
        const double desktop = QApplication::font().pointSizeF();
        QVERIFY2(s.window.font().pointSizeF() >= 0.8 * 8.25 * std::max(1.0, desktop / 9), qPrintable(s.window.font().toString()));
        QVERIFY(s.window.centralWidget()->minimumWidth() >= 10200 * s.window.logicalDpiX() / 1440 * std::max(1.0, desktop / 9));

        s.window.cmdViewFiles_Click();
        expectNothingClipped(s.window.fileListWindow());
        s.window.mnuHistory_Click();
        expectNothingClipped(s.window.historyWindow());
        s.window.cmdSkippedLines_Click();
        expectNothingClipped(s.window.skippedLinesWindow());
        s.window.mnuAbout_Click();
        expectNothingClipped(s.window.aboutWindow());
    }

    void aWindowIsFittedInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("fitted");
        const QRect area(0, 0, 1024, 768);
        QTest::newRow("inside") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
        QTest::newRow("off the right") << QRect(900, 20, 300, 200) << QRect(724, 20, 300, 200);
        QTest::newRow("off the bottom left") << QRect(-50, 700, 300, 200) << QRect(0, 568, 300, 200);
        QTest::newRow("larger") << QRect(-10, -10, 1180, 790) << QRect(0, 0, 1024, 768);
        QTest::newRow("left of a second screen") << QRect(-1300, 10, 300, 200) << QRect(0, 10, 300, 200);
    }
    void aWindowIsFittedInsideTheScreen()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, fitted);
        QCOMPARE(fit_inside(wanted, QRect(0, 0, 1024, 768)), fitted);
    }

    // History and the file list open inside the screen, even over a main
    // window pushed to its corner.
    void historyAndTheFileListOpenInsideTheScreen()
    {
        ScriptedMainWindow s(QString::fromStdString(logs_.path().string()));
        QVERIFY(s.show_and_generate());
        const QRect screen = s.window.screen()->availableGeometry();
        s.window.move(screen.right() - s.window.width() / 3, screen.bottom() - s.window.height() / 3);
        s.window.cmdViewFiles_Click();
        s.window.mnuHistory_Click();
        for (QWidget* window : {static_cast<QWidget*>(s.window.fileListWindow()), static_cast<QWidget*>(s.window.historyWindow())}) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QString what = window->windowTitle() + QStringLiteral(" %1x%2 on %3x%4").arg(window->width()).arg(window->height())
                                                                     .arg(screen.width()).arg(screen.height());
            // A window larger at its least than the screen (offscreen's is small) shows its top left.
            const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
            if (least.width() <= screen.width() && least.height() <= screen.height()) {
                QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(what));
            } else {
                QVERIFY2(screen.contains(window->frameGeometry().topLeft()), qPrintable(what));
            }
        }
    }

    // A larger main window or file list gives its grid the room; the rest
    // keeps its place beside or below it. Never smaller than designed.
    void theGridsGrowWithTheirWindows()
    {
        ScriptedMainWindow s(QString::fromStdString(logs_.path().string()));
        QVERIFY(s.show_and_generate());
        frmMain& w = s.window;
        struct Watched {
            QWidget* widget;
            QRect before;
            QPoint moves; // per pixel of growth across and down
            QPoint grows;
        };
        const auto watch = [](std::initializer_list<std::tuple<QWidget*, QPoint, QPoint>> widgets) {
            QList<Watched> list;
            for (const auto& [widget, moves, grows] : widgets) list.append({widget, widget->geometry(), moves, grows});
            return list;
        };
        const auto check = [](const QList<Watched>& list, QSize by) {
            for (const Watched& x : list) {
                QRect want = x.before;
                want.translate(x.moves.x() * by.width(), x.moves.y() * by.height());
                want.setSize(want.size() + QSize(x.grows.x() * by.width(), x.grows.y() * by.height()));
                if (x.widget->geometry() != want) return x.widget->objectName() + QStringLiteral(" ") + QString::fromLatin1(x.widget->metaObject()->className());
            }
            return QString();
        };
        const QList<Watched> main = watch({{w.fgUsers, {0, 0}, {1, 1}},
                                           {w.frmUL, {0, 0}, {1, 1}},
                                           {w.frmUserInfo, {1, 0}, {0, 0}},
                                           {w.frmTotalstats, {1, 0}, {0, 0}},
                                           {w.cmdGenerate, {1, 0}, {0, 0}},
                                           {w.picEmail, {1, 0}, {0, 0}}});
        const QSize designed = w.size();
        w.resize(designed + QSize(200, 150));
        QTRY_COMPARE_WITH_TIMEOUT(check(main, {200, 150}), QString(), 5000);
        w.resize(designed - QSize(100, 100)); // as small as it goes
        QTRY_COMPARE_WITH_TIMEOUT(w.size(), designed, 5000);
        QCOMPARE(check(main, {0, 0}), QString());

        w.cmdViewFiles_Click();
        frmUserFiles* files = w.fileListWindow();
        QVERIFY(QTest::qWaitForWindowExposed(files));
        const QList<Watched> list = watch({{files->fgUserFiles, {0, 0}, {1, 1}},
                                           {files->frmFileList, {0, 0}, {1, 1}},
                                           {files->cmbUlOrDL, {1, 1}, {0, 0}},
                                           {files->cmdReturn, {0, 1}, {0, 0}}});
        const QSize list_designed = files->size();
        files->resize(list_designed + QSize(120, 90));
        QTRY_COMPARE_WITH_TIMEOUT(check(list, {120, 90}), QString(), 5000);
        // Another user's list keeps the size the user gave the window.
        files->cmbUlOrDL->setCurrentIndex(1);
        emit files->cmbUlOrDL->activated(1);
        QCOMPARE(files->size(), list_designed + QSize(120, 90));
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
