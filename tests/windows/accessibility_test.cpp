#include "log_import/browse_for_folder.h"
#include "shell/frmSplash.h"
#include "support/window_fixture.h"
#include "windows/frmAbout.h"
#include "windows/frmSkippedLines.h"
#include "windows/frmUserFiles.h"
#include "windows/history/HistoryChart.h"
#include "windows/history/frmHistory.h"
#include "windows/translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace brimwold;
using brimwold::testing::crlf_lines;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

namespace {

// The controls a screen reader stops at: what takes the keyboard, shows a
// text or a picture, or groups others. Parts of other controls (a table's
// corner button and headers, a line's clear button) speak through those.
bool is_control(QWidget* w)
{
    for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(up) || qobject_cast<QLineEdit*>(up) || qobject_cast<QComboBox*>(up)) return false;
    }
    if (qobject_cast<QHeaderView*>(w)) return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)
        || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w)
        || qobject_cast<HistoryChart*>(w);
}

// Every control shown in `window` has a name, and one with a tooltip a
// description of its own: the tooltips are jokes, not descriptions.
QString unnamed_controls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !is_control(w)) continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
        const QString what = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u' '
                           + (spoken ? spoken->text(QAccessible::Name) : QString());
        if (!spoken || spoken->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << what + QStringLiteral(" (no name)");
        } else if (!w->toolTip().isEmpty()
                   && (spoken->text(QAccessible::Description).isEmpty() || spoken->text(QAccessible::Description) == w->toolTip())) {
            unnamed << what + QStringLiteral(" (its tooltip as its description)");
        }
    }
    return unnamed.join(QStringLiteral("; "));
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    TempFolder logs_;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // In a language the run names too (CTest runs Russian at twice the size).
        if (const QString language = qEnvironmentVariable("BRIMWOLD_TEST_LANGUAGE"); !language.isEmpty()) {
            QCOMPARE(use_language(QLocale(language)), language);
        }
        write_three_user_logs(logs_, false, true);
        logs_.write("Uploads.log", crlf_lines({"2004-02-11 08:02: a.avi uploaded to Ann, 10485760 (10485760), 48.77 kB/s, 0:03:30",
                                               "not a transfer"}));
    }

    void everyControlHasANameAndADescription()
    {
        ScriptedMainWindow s(QString::fromStdString(logs_.path().string()));
        QVERIFY(s.show_and_generate());
        frmMain& w = s.window;
        w.cmdViewFiles_Click();
        w.cmdSkippedLines_Click();
        w.mnuHistory_Click();
        w.historyWindow()->mnuWhoTookFile_Click(); // its label and button shown too
        w.mnuAbout_Click();
        frmSplash splash([] {});
        splash.Timer1->stop();
        splash.show();
        FolderBrowser chooser(nullptr, QStringLiteral("Locate DC++ Log Files"), QString(), {});
        chooser.show();
        for (QWidget* window : std::initializer_list<QWidget*>{&w, w.fileListWindow(), w.skippedLinesWindow(), w.historyWindow(),
                                                               w.aboutWindow(), &splash, &chooser}) {
            QVERIFY(window && window->isVisible());
            QCOMPARE(unnamed_controls(window), QString());
        }
        // The grids say what they hold.
        if (!qEnvironmentVariableIsEmpty("BRIMWOLD_TEST_LANGUAGE")) return;
        QCOMPARE(QAccessible::queryAccessibleInterface(w.fgUsers)->text(QAccessible::Name), QString("Users"));
        QCOMPARE(w.cmdQuit->toolTip(), QString("Welcome to a world of pain!")); // the tooltips stay
        QCOMPARE(QAccessible::queryAccessibleInterface(w.cmdQuit)->text(QAccessible::Description), QString("Ends the program"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
