#include "windows/frmAbout.h"
#include "support/window_fixture.h"
#include "windows/frmSkippedLines.h"
#include "windows/frmUserFiles.h"
#include "windows/history/frmHistory.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace brimwold;
using brimwold::testing::crlf_lines;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

// Every window laid out with nothing clipped, at the scale factor the run
// asks for (QT_SCALE_FACTOR; CTest runs this at 1 and at 2).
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
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->devicePixelRatioF(), expectedScale());
        const QImage picture = window->grab().toImage();
        QCOMPARE(picture.size(), window->size() * expectedScale());
        for (QWidget* child : window->findChildren<QWidget*>()) {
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
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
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

        s.window.cmdViewFiles_Click();
        expectNothingClipped(s.window.fileListWindow());
        s.window.mnuHistory_Click();
        expectNothingClipped(s.window.historyWindow());
        s.window.cmdSkippedLines_Click();
        expectNothingClipped(s.window.skippedLinesWindow());
        s.window.mnuAbout_Click();
        expectNothingClipped(s.window.aboutWindow());
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
