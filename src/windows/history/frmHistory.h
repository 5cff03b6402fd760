#pragma once

#include "DateField.h"
#include "HistoryTableModel.h"
#include "name_search.h"
#include "history/transfer_history.h"
#include "log_import/import_run.h"
#include "table_export.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace brimwold {

class HistoryChart;
class UserPeriodRows;
class FilePeriodRows;

// Any period of the loaded logs: a chart of megabytes per step, the users
// and the uploaded files of the period, each searchable, sortable, copied
// and exported. Over the main window's user list, without a second import.
class frmHistory final : public QWidget {
    Q_OBJECT
public:
    // `history` counted over `users` (see HistoryCount).
    frmHistory(std::shared_ptr<const clsUserlist> users, std::shared_ptr<const TransferHistory> history,
               const ImportSummary& summary, QWidget* parent = nullptr);
    ~frmHistory() override;

    // Asks where to export: owner, suggested name; empty on cancel.
    using SaveChooser = std::function<QString(QWidget*, const QString&)>;
    void setSaveChooser(SaveChooser chooser) { choose_save_ = std::move(chooser); }

    const TransferHistory& history() const { return *history_; }
    Period period() const { return period_; }
    Step step() const;
    // The user whose bars the chart shows, or nothing for all.
    std::optional<std::int64_t> chartUser() const { return chart_user_; }
    // Exports a table's shown rows to `path`; the reason when it fails.
    QString exportTable(const HistoryTableModel& model, const QString& path) const;

    // Controls.
    QComboBox* cboPeriod;
    DateField* dtpFrom;
    DateField* dtpTo;
    QPushButton* cmdBack;
    QLabel* lblPeriod;
    QComboBox* cboStep;
    QLabel* lblChartOf;
    HistoryChart* chart;
    QLineEdit* txtUserSearch;
    QLabel* lblUsersOfFile;
    QPushButton* cmdAllUsers;
    QTableView* tblUsers;
    QPushButton* cmdExportUsers;
    QLineEdit* txtFileSearch;
    QTableView* tblFiles;
    QPushButton* cmdExportFiles;
    QLabel* lblStatus;
    HistoryTableModel* usersModel;
    HistoryTableModel* filesModel;
    QMenu* mnuUsers;
    QAction* mnuCopyUsers;
    QMenu* mnuFiles;
    QAction* mnuCopyFiles;
    QAction* mnuWhoTookFile;

    // The items of the preset box, in order; the last stands for dates
    // picked by hand.
    static constexpr int kCustomPeriod = 5;

public slots:
    void cboPeriod_Change();
    void dtp_Change();
    void cmdBack_Click();
    void cboStep_Change();
    void chart_BarClick(int bar);
    void txtUserSearch_Change();
    void txtFileSearch_Change();
    void tblUsers_SelectionChange();
    void mnuCopyUsers_Click();
    void mnuCopyFiles_Click();
    void mnuWhoTookFile_Click();
    void cmdAllUsers_Click();
    void cmdExportUsers_Click();
    void cmdExportFiles_Click();

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls();
    // The period and step of the last run, or all of the logs.
    void show_kept_view();
    void keep_view() const;
    // Shows a new period everywhere: the tables, the chart, the texts.
    void show_period(Period period);
    void show_chart();
    void show_status();
    void filter_users();
    // Shows every user again, without filtering yet.
    void forget_users_of_file();
    void show_dates(Period period);
    // Selects the chart's user's row again after the rows changed.
    void select_chart_user();
    void export_clicked(const HistoryTableModel& model, const QString& suggested);
    const UserPeriodRows* user_rows() const;
    // The searches of nicknames and file names, made at the first search.
    const NameSearch& nickname_search();
    const NameSearch& file_name_search();
    void start_file_name_search();
    const FilePeriodRows* file_rows() const;

    std::shared_ptr<const clsUserlist> users_;
    std::shared_ptr<const TransferHistory> history_;
    std::int64_t lines_not_understood_ = 0;
    Period period_ = kAllTime;
    std::vector<Period> earlier_; // for Back
    bool automatic_step_ = true;
    std::optional<std::int64_t> chart_user_;
    std::vector<std::int64_t> users_of_file_; // sorted; empty for every user
    bool only_users_of_file_ = false;
    bool selecting_ = false; // the program, not the user, selects a row
    SaveChooser choose_save_;
    std::unique_ptr<NameSearch> nicknames_; // by user
    // By file number: a million names take a moment.
    std::shared_future<std::shared_ptr<const NameSearch>> file_names_;
};

} // namespace brimwold
