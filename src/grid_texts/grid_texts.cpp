#include "grid_texts.h"

#include <QCoreApplication>

#include "log_import/duration_text.h"
#include "model/display_escape.h"

#include <algorithm>

namespace brimwold::grid_texts {

using namespace Qt::StringLiterals;

namespace {

constexpr double kKilobyte = 1e3;

// Works on its own copy, so the caller's locale keeps its grouping; the other number options stay
// as they were.
QLocale without_grouping(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString from_utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

QStringList user_list_headers()
{
    QStringList headers;
    for (const UserListColumnShape& column : kUserListColumnShapes) {
        if (column.header[0] != '\0') headers.append(shown_text(column.header));
    }
    return headers;
}

QString shown_text(const char* english) { return QCoreApplication::translate("grid_texts", english); }

namespace {
QStringList shown_texts(std::initializer_list<const char*> english)
{
    QStringList texts;
    for (const char* text : english) texts.append(shown_text(text));
    return texts;
}
} // namespace

QStringList statistics_column_headers()
{
    return shown_texts({QT_TRANSLATE_NOOP("grid_texts", "Uploaded"), QT_TRANSLATE_NOOP("grid_texts", "Downloaded")});
}

QStringList user_stats_labels()
{
    return shown_texts({QT_TRANSLATE_NOOP("grid_texts", "Total MB"), QT_TRANSLATE_NOOP("grid_texts", "Files"),
                        QT_TRANSLATE_NOOP("grid_texts", "MyList"), QT_TRANSLATE_NOOP("grid_texts", "Average kB/s"),
                        QT_TRANSLATE_NOOP("grid_texts", "Time Elapsed")});
}

QStringList total_stats_labels()
{
    return shown_texts({QT_TRANSLATE_NOOP("grid_texts", "Total"), QT_TRANSLATE_NOOP("grid_texts", "Files"),
                        QT_TRANSLATE_NOOP("grid_texts", "Ratio"), QT_TRANSLATE_NOOP("grid_texts", "MyList"),
                        QT_TRANSLATE_NOOP("grid_texts", "Average kB/s"), QT_TRANSLATE_NOOP("grid_texts", "Time Elapsed"),
                        QT_TRANSLATE_NOOP("grid_texts", "No. Users")});
}

QStringList file_list_headers()
{
    return shown_texts({QT_TRANSLATE_NOOP("grid_texts", "Filename"), QT_TRANSLATE_NOOP("grid_texts", "Size"),
                        QT_TRANSLATE_NOOP("grid_texts", "Time Taken"), QT_TRANSLATE_NOOP("grid_texts", "Speed kB/s"),
                        QT_TRANSLATE_NOOP("grid_texts", "Date"), QT_TRANSLATE_NOOP("grid_texts", "Time")});
}

QLocale numbers_locale(const QLocale& locale)
{
    // Made from the names alone, this locale starts with default number options, so the caller's
    // are copied before the comparison.
    QLocale named(locale.language(), locale.script(), locale.territory());
    named.setNumberOptions(locale.numberOptions());
    const auto same_texts = [&](const QLocale& a, const QLocale& b) {
        if (a.decimalPoint() != b.decimalPoint() || a.groupSeparator() != b.groupSeparator()
            || a.zeroDigit() != b.zeroDigit() || a.negativeSign() != b.negativeSign()
            || a.positiveSign() != b.positiveSign() || a.exponential() != b.exponential()) {
            return false;
        }
        // Grouping sizes show only in numbers long enough: every shape the
        // texts here write, with enough digits for groups of 2 and 3.
        for (const double value : {-1234567890123.4567, 0.005, 987654.321, 1e15 + 0.25, 12.0}) {
            // The decimals are those of the rounded texts here: none, two and three.
            for (const int decimals : {0, 2, 3}) {
                if (a.toString(value, 'f', decimals) != b.toString(value, 'f', decimals)) return false;
            }
            // The form speed_text writes.
            if (a.toString(value, 'g', 15) != b.toString(value, 'g', 15)) return false;
        }
        return a.toString(Q_INT64_C(-1234567890123)) == b.toString(Q_INT64_C(-1234567890123));
    };
    // Compared a second time without grouping, because whole_number and speed_text write that way.
    // One differing text is enough to give back the caller's locale.
    return same_texts(named, locale) && same_texts(without_grouping(named), without_grouping(locale)) ? named : locale;
}

QString two_decimals(double value, const QLocale& locale) { return locale.toString(value, 'f', 2); }

QString three_decimals(double value, const QLocale& locale) { return locale.toString(value, 'f', 3); }

QString megabytes(double bytes, const QLocale& locale) { return two_decimals(bytes / kMegabyte, locale); }

QString whole_number(std::int64_t value, const QLocale& locale)
{
    // The integer overload, so a large count keeps every digit where a double would round it.
    return without_grouping(locale).toString(static_cast<qlonglong>(value));
}

QString duration_text(double seconds) { return QString::fromStdString(format_duration(round_half_even(seconds))); }

QString speed_text(double kilobytes_per_second, const QLocale& locale)
{
    // The 'g' form writes no padding zeros: 250.0 becomes "250", where two_decimals would give
    // "250.00".
    return without_grouping(locale).toString(kilobytes_per_second, 'g', 15);
}

QString ratio_text(const QString& uploaded_mb, const QString& downloaded_mb, const QLocale& locale)
{
    const double up = locale.toDouble(uploaded_mb);
    const double down = locale.toDouble(downloaded_mb);
    if (up == 0 || down == 0) return shown_text(QT_TRANSLATE_NOOP("grid_texts", "N/A"));
    return two_decimals(up / down, locale);
}

QString shown_name(std::string_view utf8)
{
    // Most names show as they are: no escaped copy first.
    if (std::all_of(utf8.begin(), utf8.end(), shows_as_is)) {
        // Latin-1 makes one character of each byte, which is right only as long as shows_as_is
        // refuses the bytes of multi-byte characters. An empty name also comes this way and stays
        // empty.
        return QString::fromLatin1(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }
    return QString::fromStdString(escape_for_display(utf8));
}

// Takes at most four bytes per unit asked for, then steps back over continuation bytes so that no
// character is split before it is decoded. `chars` must not be negative.
QString shown_name_start(std::string_view utf8, int chars)
{
    // Every character shown takes at least one byte, and at most four.
    std::size_t bytes = std::min(utf8.size(), static_cast<std::size_t>(chars) * 4);
    while (bytes > 0 && bytes < utf8.size() && (static_cast<unsigned char>(utf8[bytes]) & 0xC0) == 0x80) --bytes;
    QString start = shown_name(utf8.substr(0, bytes));
    // This cuts by units and may leave half a surrogate pair at the end. Callers that ask for one
    // unit more than they show leave it to cut_to_shown to drop that half.
    if (start.size() > chars) start.truncate(chars);
    return start;
}

// The one unit beyond `chars` is what tells that the text goes on. `chars` must be at least 1 when
// the text is longer, as the unit before the cut is looked at. `longer` is set whether or not the
// text is cut.
QString cut_to_shown(QString start, int chars, bool* longer)
{
    const bool cut = start.size() > chars;
    if (longer) *longer = cut;
    if (!cut) return start;
    // With `chars` 500, a longer text keeps units 0 to 499, or 0 to 498 when unit 499 opens a
    // surrogate pair; the ellipsis comes on top of that.
    start.truncate(start[chars - 1].isHighSurrogate() ? chars - 1 : chars);
    return start + QChar(0x2026);
}

// The folders go before the escaping, which would change the backslashes that part them.
QString display_file_name(std::string_view file_name) { return shown_name(name_after_folders(file_name)); }

QString display_file_name_start(std::string_view file_name, int chars)
{
    return shown_name_start(name_after_folders(file_name), chars);
}

double user_list_bytes(const clsUser& user, Direction direction)
{
    const clsFileList& f = user.filelist();
    return direction == Direction::upload ? f.size_UL_Theory() : f.size_DL_Theory();
}

QString user_list_cell(const clsUser& user, int col, const QLocale& locale)
{
    if (col < 0 || col >= kUserListColumns) return {};
    const UserListColumnShape& column = user_list_column(col);
    if (column.bytes == Direction::none) return shown_name(user.user());
    return two_decimals(user_list_bytes(user, column.bytes) / column.unit, locale);
}

QStringList user_list_row(const clsUser& user, const QLocale& locale)
{
    QStringList row;
    for (int c = 0; c < kUserListColumns; ++c) row.append(user_list_cell(user, c, locale));
    return row;
}

std::array<StatisticsRow, 5> user_stats_values(const clsFileList& f, const QLocale& locale)
{
    // The rows stand in the order of user_stats_labels; a change to one needs the same change in
    // the other.
    return {{
        {megabytes(f.size_UL_Theory(), locale), megabytes(f.size_DL_Theory(), locale)},
        {whole_number(f.count_UL_Complete(), locale), whole_number(f.count_DL_Complete(), locale)},
        {whole_number(f.count_UL_MyList(), locale), whole_number(f.count_DL_MyList(), locale)},
        {two_decimals(f.speed_UL_average(), locale), two_decimals(f.speed_DL_average(), locale)},
        {duration_text(f.timetaken_UL()), duration_text(f.timetaken_DL())},
    }};
}

std::array<StatisticsRow, 7> total_stats_values(const clsUserlist& u, const QLocale& locale)
{
    // With no users to average over the mean is 0, not the NaN of 0/0.
    const auto mean = [](double sum, std::int64_t users) { return users == 0 ? 0.0 : sum / static_cast<double>(users); };
    // Kept because ratio_text reads these same texts back, so the ratio agrees with the two totals
    // shown.
    const QString uploaded = megabytes(u.size_total_UL(), locale);
    const QString downloaded = megabytes(u.size_total_DL(), locale);
    // In the order of total_stats_labels. The ratio and the number of users have one value each,
    // put in the second column with the first left empty.
    return {{
        {uploaded, downloaded},
        {whole_number(u.count_total_UL(), locale), whole_number(u.count_total_DL(), locale)},
        {QString(), ratio_text(uploaded, downloaded, locale)},
        {whole_number(u.mylist_total_UL(), locale), whole_number(u.mylist_total_DL(), locale)},
        {two_decimals(mean(u.speed_total_UL(), u.speed_users_UL()), locale),
         two_decimals(mean(u.speed_total_DL(), u.speed_users_DL()), locale)},
        {duration_text(u.timetaken_total_UL()), duration_text(u.timetaken_total_DL())},
        {QString(), whole_number(u.numUsers(), locale)},
    }};
}

QString file_list_cell(const clsFileProperties& record, int col, const QLocale& locale)
{
    const double size = record.theory_size();
    // A negative size stands for none; a size of 0 is a size and is written with its three
    // decimals.
    const bool has_size = !(size < 0);
    switch (col) {
    case 0: return display_file_name(record.FileName());
    case 1: return has_size ? three_decimals(size / kKilobyte, locale) : QString();
    case 2: return duration_text(record.timetaken());
    case 3: return speed_text(record.speed(), locale);
    case 4: return from_utf8(record.fdate());
    case 5: return from_utf8(record.ftime());
    case 6: return has_size ? three_decimals(size / kMegabyte, locale) : QString();
    default: return {};
    }
}

QStringList file_list_row(const clsFileProperties& record, const QLocale& locale)
{
    QStringList row;
    for (int c = 0; c < 7; ++c) row.append(file_list_cell(record, c, locale));
    return row;
}

// A row's index is not its record's index in the list: with records upload, download, upload, the
// upload rows 0 and 1 come from records 0 and 2.
std::vector<QStringList> file_list_rows(const clsFileList& list, Direction direction, const QLocale& locale)
{
    std::vector<QStringList> rows;
    for (std::int64_t i = 0; i < list.filecount(); ++i) {
        const clsFileProperties& record = list.retrieve_file(i);
        if (record.direction() == direction) rows.push_back(file_list_row(record, locale));
    }
    return rows;
}

} // namespace brimwold::grid_texts
