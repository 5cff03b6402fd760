#include "history_rows.h"

#include <QCoreApplication>

#include "grid_texts/grid_texts.h"

namespace brimwold {

const QLocale& plain_locale()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QLocale plain = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::OmitGroupSeparator);
        return c;
    }();
    return plain;
}

namespace {

constexpr qint64 kJulianDayOf1970 = 2440588;

} // namespace

// Day 0 is 1970-01-01 and day 1 is 1970-01-02. kUndated gets no special treatment here, unlike in
// shown_day.
QDate qdate_of(DayNumber day) { return QDate::fromJulianDay(kJulianDayOf1970 + day); }

// Needs a valid date, since an invalid QDate has no Julian day to count from.
DayNumber day_of(const QDate& date) { return static_cast<DayNumber>(date.toJulianDay() - kJulianDayOf1970); }

QString shown_day(DayNumber day) { return day == kUndated ? QString() : QString::fromStdString(day_text(day)); }

std::optional<double> transfer_ratio(double uploaded, double downloaded)
{
    // Covers more than division by zero: 300 up and 200 down give 1.5, but 0 up and 200 down give
    // nothing rather than 0.
    if (uploaded == 0 || downloaded == 0) return std::nullopt;
    return uploaded / downloaded;
}

QStringList UserPeriodRows::headers()
{
    return {QCoreApplication::translate("brimwold::HistoryRows", "Nickname"), QCoreApplication::translate("brimwold::HistoryRows", "MB up"),      QCoreApplication::translate("brimwold::HistoryRows", "MB down"),
            QCoreApplication::translate("brimwold::HistoryRows", "Ratio"),    QCoreApplication::translate("brimwold::HistoryRows", "Files up"),   QCoreApplication::translate("brimwold::HistoryRows", "Files down"),
            QCoreApplication::translate("brimwold::HistoryRows", "First"),    QCoreApplication::translate("brimwold::HistoryRows", "Last")};
}

// The user field of each figure is an index into this list, so both arguments must belong
// together.
UserPeriodRows::UserPeriodRows(std::shared_ptr<const clsUserlist> users, std::vector<TransferHistory::UserFigures> figures)
    : users_(std::move(users)), figures_(std::move(figures))
{
}

QString UserPeriodRows::textStart(int item, int col, int chars) const
{
    // Only the nickname is cut, with one character asked for beyond chars; the other columns come
    // whole.
    if (col != kNickname) return text(item, col);
    return grid_texts::shown_name_start(users_->user_index(figures(item).user).user(), chars + 1);
}

QString UserPeriodRows::text_in(int item, int col, const QLocale& locale) const
{
    const TransferHistory::UserFigures& f = figures(item);
    switch (col) {
    case kNickname: return grid_texts::shown_name(users_->user_index(f.user).user());
    case kUploaded: return grid_texts::megabytes(f.sums.uploaded, locale);
    case kDownloaded: return grid_texts::megabytes(f.sums.downloaded, locale);
    case kRatio: {
        const std::optional<double> ratio = transfer_ratio(f.sums.uploaded, f.sums.downloaded);
        return ratio ? grid_texts::two_decimals(*ratio, locale) : grid_texts::shown_text(QT_TRANSLATE_NOOP("grid_texts", "N/A"));
    }
    case kUploads: return grid_texts::whole_number(f.sums.uploads, locale);
    case kDownloads: return grid_texts::whole_number(f.sums.downloads, locale);
    case kFirst: return shown_day(f.first);
    case kLast: return shown_day(f.last);
    default: return {};
    }
}

std::optional<double> UserPeriodRows::number(int item, int col) const
{
    const TransferHistory::UserFigures& f = figures(item);
    switch (col) {
    case kUploaded: return f.sums.uploaded;
    case kDownloaded: return f.sums.downloaded;
    // No real ratio is negative, so -1 sorts below them. The cell also still counts as numeric,
    // although its text is "N/A".
    case kRatio: return transfer_ratio(f.sums.uploaded, f.sums.downloaded).value_or(-1); // N/A first
    case kUploads: return static_cast<double>(f.sums.uploads);
    case kDownloads: return static_cast<double>(f.sums.downloads);
    // An undated day still yields a number beside its empty text; write_table relies on that pair
    // to write a JSON null.
    case kFirst: return f.first;
    case kLast: return f.last;
    default: return std::nullopt;
    }
}

QStringList FilePeriodRows::headers()
{
    return {QCoreApplication::translate("brimwold::HistoryRows", "File"),  QCoreApplication::translate("brimwold::HistoryRows", "Size MB"), QCoreApplication::translate("brimwold::HistoryRows", "Transfers"),
            QCoreApplication::translate("brimwold::HistoryRows", "Users"), QCoreApplication::translate("brimwold::HistoryRows", "MB sent"), QCoreApplication::translate("brimwold::HistoryRows", "Last")};
}

// The file field of each figure is looked up in this history for name and size, so the figures
// must come from it.
FilePeriodRows::FilePeriodRows(std::shared_ptr<const TransferHistory> history,
                               std::vector<TransferHistory::FileFigures> figures)
    : history_(std::move(history)), figures_(std::move(figures))
{
}

QString FilePeriodRows::text_in(int item, int col, const QLocale& locale) const
{
    const TransferHistory::FileFigures& f = figures(item);
    switch (col) {
    case kFile: return grid_texts::display_file_name(history_->file_name(f.file));
    case kSize: return grid_texts::megabytes(history_->file_size(f.file), locale);
    case kTransfers: return grid_texts::whole_number(f.transfers, locale);
    case kUsers: return grid_texts::whole_number(f.users, locale);
    case kSent: return grid_texts::megabytes(f.bytes, locale);
    case kLast: return shown_day(f.last);
    default: return {};
    }
}

QString FilePeriodRows::textStart(int item, int col, int chars) const
{
    if (col != kFile) return text(item, col);
    return grid_texts::display_file_name_start(history_->file_name(figures(item).file), chars + 1);
}

QString FilePeriodRows::plain_text(int item, int col) const
{
    // The only column whose plain text differs from text() in more than number format: here the
    // whole path, there the display name.
    if (col == kFile) return QString::fromStdString(std::string(history_->file_name(figures(item).file)));
    return text_in(item, col, plain_locale());
}

QString FilePeriodRows::toolTip(int item, int col) const
{
    // Whole, up to a few screens of it.
    return col == kFile ? grid_texts::shown_name_start(history_->file_name(figures(item).file), grid_texts::kTipChars + 1)
                        : QString();
}

// Gives bytes where the text shows megabytes, so two sizes that round to the same text still
// compare as different. The file column has no number, which makes the exports treat it as text.
std::optional<double> FilePeriodRows::number(int item, int col) const
{
    const TransferHistory::FileFigures& f = figures(item);
    switch (col) {
    case kSize: return history_->file_size(f.file);
    case kTransfers: return static_cast<double>(f.transfers);
    case kUsers: return static_cast<double>(f.users);
    case kSent: return f.bytes;
    case kLast: return f.last;
    default: return std::nullopt;
    }
}

} // namespace brimwold
