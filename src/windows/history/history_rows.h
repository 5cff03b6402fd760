#pragma once

#include "HistoryTableModel.h"
#include "history/transfer_history.h"

#include <QDate>
#include <QLocale>

#include <memory>
#include <vector>

namespace brimwold {

// "." as the decimal mark and no grouping.
const QLocale& plain_locale();

// The users of a period: nickname, MB up, MB down, ratio, files up, files
// down, first and last transfer date.
class UserPeriodRows final : public HistoryRows {
public:
    enum Column { kNickname, kUploaded, kDownloaded, kRatio, kUploads, kDownloads, kFirst, kLast, kColumns };
    static QStringList headers();

    UserPeriodRows(std::shared_ptr<const clsUserlist> users, std::vector<TransferHistory::UserFigures> figures);
    int itemCount() const override { return static_cast<int>(figures_.size()); }
    QString text(int item, int col) const override { return text_in(item, col, locale_); }
    QString plain_text(int item, int col) const override { return text_in(item, col, plain_locale()); }
    QString textStart(int item, int col, int chars) const override;
    std::optional<double> number(int item, int col) const override;

    const TransferHistory::UserFigures& figures(int item) const { return figures_[static_cast<std::size_t>(item)]; }

private:
    QString text_in(int item, int col, const QLocale& locale) const;

    std::shared_ptr<const clsUserlist> users_;
    std::vector<TransferHistory::UserFigures> figures_;
    QLocale locale_;
};

// The files uploaded in a period: file (the name after its folders), size,
// transfers, distinct users, MB sent, last date.
class FilePeriodRows final : public HistoryRows {
public:
    enum Column { kFile, kSize, kTransfers, kUsers, kSent, kLast, kColumns };
    static QStringList headers();

    FilePeriodRows(std::shared_ptr<const TransferHistory> history, std::vector<TransferHistory::FileFigures> figures);
    int itemCount() const override { return static_cast<int>(figures_.size()); }
    QString text(int item, int col) const override { return text_in(item, col, locale_); }
    // The file's whole logged path, for files and its tooltip.
    QString plain_text(int item, int col) const override;
    QString toolTip(int item, int col) const override;
    QString textStart(int item, int col, int chars) const override;
    std::optional<double> number(int item, int col) const override;

    const TransferHistory::FileFigures& figures(int item) const { return figures_[static_cast<std::size_t>(item)]; }

private:
    QString text_in(int item, int col, const QLocale& locale) const;

    std::shared_ptr<const TransferHistory> history_;
    std::vector<TransferHistory::FileFigures> figures_;
    QLocale locale_;
};

// A day as a QDate and back.
QDate qdate_of(DayNumber day);
DayNumber day_of(const QDate& date);
// A day as the tables show it: "YYYY-MM-DD", empty for none.
QString shown_day(DayNumber day);
// Bytes up over bytes down, or nothing when either is 0.
std::optional<double> transfer_ratio(double uploaded, double downloaded);

} // namespace brimwold
