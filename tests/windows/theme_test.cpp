#include "support/window_fixture.h"
#include "windows/ClickableLabel.h"
#include "windows/contrast.h"
#include "windows/frmUserFiles.h"
#include "windows/history/frmHistory.h"

#include <QApplication>
#include <QStyle>
#include <QTest>

using namespace brimwold;
using brimwold::testing::ScriptedMainWindow;
using brimwold::testing::TempFolder;
using brimwold::testing::write_three_user_logs;

// Every grid's text reads on its background in a light and a dark theme:
// WCAG contrast of at least 4.5 for ordinary and fixed cells, 3 for selected ones.
class ThemeTest : public QObject {
    Q_OBJECT

    TempFolder logs_;

    static void expectReadableCells(const FlexGrid* grid)
    {
        const QAbstractItemModel* model = grid->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                const QModelIndex cell = model->index(r, c);
                const auto fore = model->data(cell, Qt::ForegroundRole).value<QColor>();
                const auto back = model->data(cell, Qt::BackgroundRole).value<QColor>();
                const double contrast = contrast_ratio(fore, back);
                QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 (%2, %3): %4 on %5, %6")
                                                         .arg(grid->objectName())
                                                         .arg(r)
                                                         .arg(c)
                                                         .arg(fore.name(), back.name())
                                                         .arg(contrast)));
            }
        }
        QVERIFY2(contrast_ratio(grid->ForeColorSel(), grid->BackColorSel()) >= 3.0, qPrintable(grid->objectName()));
    }

    static void expectReadableTable(const QWidget* table)
    {
        const QPalette& p = table->palette();
        QVERIFY(contrast_ratio(p.color(QPalette::Text), p.color(QPalette::Base)) >= 4.5);
        QVERIFY(contrast_ratio(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)) >= 3.0);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        write_three_user_logs(logs_);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }

    void everyGridReads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void everyGridReads()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? dark_palette() : QApplication::style()->standardPalette());
        ScriptedMainWindow s(QString::fromStdString(logs_.path().string()));
        QVERIFY(s.show_and_generate());
        QCOMPARE(is_dark(s.window.palette().color(QPalette::Window)), dark);
        s.window.cmdViewFiles_Click();
        s.window.mnuHistory_Click();
        for (const FlexGrid* grid : {s.window.fgUsers, s.window.fgUserStats, s.window.fgTotalStats,
                                     s.window.fileListWindow()->fgUserFiles}) {
            expectReadableCells(grid);
        }
        // Ordinary cells are white whatever the theme.
        QCOMPARE(s.window.fgUsers->model()->data(s.window.fgUsers->model()->index(1, 1), Qt::BackgroundRole).value<QColor>(),
                 QColor(Qt::white));
        // The mail link: blue on a light window, the theme's link colour on a dark one.
        const QColor link = s.window.lblemailto->palette().color(QPalette::WindowText);
        QCOMPARE(link, dark ? s.window.palette().color(QPalette::Link) : QColor(0, 0, 255));
        QVERIFY(contrast_ratio(link, s.window.palette().color(QPalette::Window)) >= 4.5);
        expectReadableTable(s.window.historyWindow()->tblUsers);
        expectReadableTable(s.window.historyWindow()->tblFiles);
    }

    void cleanupTestCase() { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
