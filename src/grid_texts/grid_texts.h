#pragma once

// The texts the grids and the report show for the model: one place for every
// number, duration and label rule, in the user's regional settings.

#include "decimal_texts.h"
#include "user_list_columns.h"
#include "model/clsUserlist.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brimwold::grid_texts {

// The grids' megabyte: 10^6 bytes.
inline constexpr double kMegabyte = 1e6;

// Header row of the user list: its shown columns' headers.
// A text of the windows in the user's language, when the program has
// installed one (the report installs none, and stays English).
QString shown_text(const char* english);

QStringList user_list_headers();
// Row 0, columns 2 and 3, of both statistics grids.
QStringList statistics_column_headers();
// Labels of rows 1 to 5 of the user statistics and rows 1 to 7 of the totals.
QStringList user_stats_labels();
QStringList total_stats_labels();
// Header row of the file list, columns 0 to 5 (column 6 is a hidden key).
QStringList file_list_headers();

// A locale that writes and reads numbers exactly as `locale` does, made from
// its language, script and territory, so a number costs no query of the
// system's settings (and no lock); `locale` itself when the two differ in
// any number text, as they may when the system mixes regional settings.
QLocale numbers_locale(const QLocale& locale = QLocale());

// Rounded to two (three) decimals, with a leading zero and thousands grouping.
QString two_decimals(double value, const QLocale& locale = QLocale());
QString three_decimals(double value, const QLocale& locale = QLocale());
// Bytes as megabytes (10^6 bytes) with two decimals, as every grid shows them.
QString megabytes(double bytes, const QLocale& locale = QLocale());
// megabytes() as UTF-8, for long lists: the same texts without a QString
// per number (see DecimalTexts).
class MegabyteTexts {
public:
    explicit MegabyteTexts(const QLocale& locale = QLocale()) : two_decimals_(locale, 2) {}
    void append(std::string& out, double bytes) const { two_decimals_.append(out, bytes / kMegabyte); }

private:
    DecimalTexts two_decimals_;
};
// A count as plain digits, no grouping.
QString whole_number(std::int64_t value, const QLocale& locale = QLocale());
// Seconds rounded to whole seconds (halves to even) as a duration text.
QString duration_text(double seconds);
// A speed as the plain number: no grouping, up to 15 significant digits.
QString speed_text(double kilobytes_per_second, const QLocale& locale = QLocale());
// Megabytes uploaded over megabytes downloaded, read back from the texts as
// shown; "N/A" when either reads 0.
QString ratio_text(const QString& uploaded_mb, const QString& downloaded_mb, const QLocale& locale = QLocale());
// A nickname, file name or path from outside as it is shown: controls,
// direction marks and backslashes escaped (see escape_for_display).
QString shown_name(std::string_view utf8);
// Its first `chars` UTF-16 units (all when it has fewer), made from no more
// of the name than they need: for names of any length.
QString shown_name_start(std::string_view utf8, int chars);

// The most of a name a cell shows, and its tooltip: a few hundred
// characters fill any cell.
inline constexpr int kCellChars = 500;
inline constexpr int kTipChars = 2000;
// A text's start of up to `chars` + 1 units as shown in `chars`: cut there
// with "…" when it is longer (`longer`), never inside a surrogate pair.
QString cut_to_shown(QString start, int chars, bool* longer = nullptr);
// The name after the last "\" or "/" of a logged path, as it is shown.
QString display_file_name(std::string_view file_name);
// Its first `chars` UTF-16 units, as shown_name_start.
QString display_file_name_start(std::string_view file_name, int chars);

// One user list row, a cell per column of kUserListColumnShapes.
QStringList user_list_row(const clsUser& user, const QLocale& locale = QLocale());
// The user's bytes of a direction, as the user list shows them.
double user_list_bytes(const clsUser& user, Direction direction);
// One cell of that row.
QString user_list_cell(const clsUser& user, int col, const QLocale& locale = QLocale());

// Value cells (columns 2 and 3) of the statistics grids, rows 1 and on.
using StatisticsRow = std::array<QString, 2>;
std::array<StatisticsRow, 5> user_stats_values(const clsFileList& list, const QLocale& locale = QLocale());
std::array<StatisticsRow, 7> total_stats_values(const clsUserlist& users, const QLocale& locale = QLocale());

// One file list row: name, size in kB, time taken, speed, date, time, and the
// hidden size key in MB. Both size cells are empty when the record has no size.
QStringList file_list_row(const clsFileProperties& record, const QLocale& locale = QLocale());
// One cell of that row, column 0 to 6.
QString file_list_cell(const clsFileProperties& record, int col, const QLocale& locale = QLocale());
// The rows of one direction, in list order.
std::vector<QStringList> file_list_rows(const clsFileList& list, Direction direction,
                                        const QLocale& locale = QLocale());

} // namespace brimwold::grid_texts
