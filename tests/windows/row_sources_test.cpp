#include "grid_texts/grid_texts.h"
#include "model/clsUserlist.h"
#include "windows/row_sources.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace brimwold;

class RowSourcesTest : public QObject {
    Q_OBJECT

    // One user whose uploads mix the values whose texts trip a naive
    // "longest text" guess: rounding into a new digit, sizes of equal
    // length, unpadded day durations, speeds in exponent form, non-ASCII
    // and cut dates, and values that are not finite.
    static std::shared_ptr<clsUserlist> tricky_list()
    {
        auto users = std::make_shared<clsUserlist>();
        clsFileList& list = users->user_index(users->add_user("u")).filelist();
        const double inf = std::numeric_limits<double>::infinity();
        const double sizes[] = {5e6, 999999, 999999.6, 9e6, -3, 12345678, 98765432, inf, 1e4};
        const double seconds[] = {59, 86405, 86399, 86400 + 36610, -5, 1e12, 172800, 0, 3600};
        const double speeds[] = {73.11, 100, 1e-5, 123456789012345.6, 1e20, 0.000976, 0, 2.5, 12345.678};
        const char* dates[] = {"2004-05-06", "", "ÄÖÜ", "2004-05-06x", "ÄÖÜßßß", "2004", "2010-01-01", "x", "ééééé"};
        const char* times[] = {"12:30", "", "9:5", "ÄÖ", "12:30:45", "ü", "00:00", "1", "é"};
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            for (std::size_t j = 0; j < 3; ++j) {
                const std::size_t k = (i + j * 4) % std::size(sizes);
                list.add_transfer({"D:\\a\\file", dates[k], times[(k + j) % std::size(times)], sizes[k], 0,
                                   speeds[(k + 2 * j) % std::size(speeds)], seconds[(k + j) % std::size(seconds)],
                                   Direction::upload, {}});
            }
        }
        run_statistics_passes(*users);
        return users;
    }

private slots:
    void longestTextIsTheFirstLongestOfAllCells_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"en_US", "de_DE", "ar_EG", "hi_IN", "fr_FR"}) QTest::newRow(name) << QString::fromLatin1(name);
    }

    void longestTextIsTheFirstLongestOfAllCells()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        const std::shared_ptr<clsUserlist> users = tricky_list();
        const FileListRows rows(users, users->user_index(0).filelist(), Direction::upload);
        QCOMPARE(rows.itemCount(), 27);
        for (int col = 1; col <= 6; ++col) {
            QString expected;
            for (int item = 0; item < rows.itemCount(); ++item) {
                const QString text = grid_texts::file_list_cell(rows.record(item), col, QLocale());
                QCOMPARE(rows.text(item, col), text);
                if (text.size() > expected.size()) expected = text;
            }
            QCOMPARE(rows.longestText(col), expected);
        }
        QLocale::setDefault(QLocale::c());
    }

    // The same for the user list's figure columns, over sizes that round
    // into a new digit, repeat a length, or come in any order.
    void userListLongestTextIsTheFirstLongest_data() { longestTextIsTheFirstLongestOfAllCells_data(); }
    void userListLongestTextIsTheFirstLongest()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        auto users = std::make_shared<clsUserlist>();
        const double sizes[] = {5e6, 9999995000, 999994999, 12e6, 0, 99999999999, 9999994999, 1e9, 7e12, 6.5e12};
        for (std::size_t i = 0; i < std::size(sizes); ++i) {
            const std::string name = std::string("user") + static_cast<char>('a' + i);
            clsFileList& list = users->user_index(users->add_user(name)).filelist();
            list.add_transfer({"a", "2004-01-01", "10:00", sizes[i], sizes[i], 1, 1, Direction::upload, {}});
            const double down = sizes[(i + 3) % std::size(sizes)];
            list.add_transfer({"b", "2004-01-01", "10:00", down, down, 1, 1, Direction::download, {}});
        }
        run_statistics_passes(*users);
        const UserListRows rows(users);
        for (int col = 0; col <= 4; ++col) {
            QString expected;
            for (int item = 0; item < rows.itemCount(); ++item) {
                if (const QString text = rows.text(item, col); text.size() > expected.size()) expected = text;
            }
            QCOMPARE(rows.longestText(col), expected);
        }
        QLocale::setDefault(QLocale::c());
    }
};

QTEST_GUILESS_MAIN(RowSourcesTest)
#include "row_sources_test.moc"
