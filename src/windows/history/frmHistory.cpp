#include "frmHistory.h"

#include "HistoryChart.h"
#include "grid_texts/grid_texts.h"
#include "history_rows.h"
#include "windows/grid/keyboard_menu.h"
#include "windows/program_settings.h"
#include "windows/window_parts.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

namespace brimwold {

namespace {

// The limit for a step picked automatically; by hand the user may go up to the larger limit below.
constexpr std::int64_t kMostBars = 120;
// A step that would draw more bars than this is not offered.
constexpr std::int64_t kMostBarsOffered = 5000;

// The Menu key and Shift+F10 open a table's menu at its current row, as a
// right click there would.
class KeyboardMenu final : public QObject {
public:
    explicit KeyboardMenu(QTableView* table) : QObject(table), table_(table) { table->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        bool asked = false;
        if (event->type() == QEvent::KeyPress) {
            asked = is_menu_key(*static_cast<const QKeyEvent*>(event));
        } else if (event->type() == QEvent::ContextMenu) {
            asked = static_cast<const QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse;
        }
        if (!asked) return QObject::eventFilter(watched, event);
        const QModelIndex current = table_->currentIndex();
        if (current.isValid()) table_->scrollTo(current);
        emit table_->customContextMenuRequested(
            keyboard_menu_point(table_->visualRect(current), QPoint(table_->viewport()->width() / 2, 0)));
        return true;
    }

private:
    QTableView* table_;
};

QTableView* make_table(QWidget* parent, HistoryTableModel* model)
{
    auto* table = new QTableView(parent);
    table->setModel(model);
    table->setSortingEnabled(true);
    table->horizontalHeader()->setSortIndicatorShown(true);
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    new KeyboardMenu(table);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setWordWrap(false);
    table->horizontalHeader()->setDefaultSectionSize(table->fontMetrics().horizontalAdvance(QStringLiteral("0,000,000.00")) + 8);
    return table;
}

// The rows of a table's selection, top to bottom.
std::vector<int> selected_rows(const QTableView& table)
{
    // These are positions among the shown rows, not item numbers; a caller that needs an item's
    // figures goes through itemAt.
    std::vector<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void copy_rows(const QTableView& table, const HistoryTableModel& model)
{
    const std::vector<int> rows = selected_rows(table);
    // Without a selection the clipboard keeps what it had.
    if (rows.empty()) return;
    QApplication::clipboard()->setText(rows_text(model, rows));
}

// Ctrl+C and the context menu's Copy, for one table.
QAction* add_copy_action(QTableView* table, QMenu* menu)
{
    QAction* copy = menu->addAction(QCoreApplication::translate("brimwold::frmHistory", "&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    table->addAction(copy);
    return copy;
}

} // namespace

frmHistory::frmHistory(std::shared_ptr<const clsUserlist> users, std::shared_ptr<const TransferHistory> history,
                       const ImportSummary& summary, QWidget* parent)
    : QWidget(parent, Qt::Window),
      users_(std::move(users)), history_(std::move(history)),
      lines_not_understood_(summary.uploads.not_understood + summary.downloads.not_understood),
      choose_save_([](QWidget* owner, const QString& suggested) {
          return QFileDialog::getSaveFileName(owner, tr("Export"), suggested,
                                              tr("CSV files (*.csv);;JSON files (*.json)"));
      })
{
    setWindowTitle(tr("History"));
    build_controls();
    add_close_keys(this, [this] { close(); });
    show_kept_view();
    for (QTableView* table : {tblUsers, tblFiles}) table->resizeColumnsToContents();
    if (program_settings::restore_window(this, QStringLiteral("history"))) return;
    if (parentWidget()) {
        place_over(this, parentWidget(), QSize(1180, 760));
    } else {
        resize(1180, 760);
    }
}

// The future comes from std::async, so destroying it waits for its task: closing the window while
// the file names are still being prepared takes until that is done.
frmHistory::~frmHistory() = default;

void frmHistory::build_controls()
{
    auto* layout = new QVBoxLayout(this);

    // The period.
    auto* period_row = new QHBoxLayout;
    cboPeriod = new QComboBox(this);
    cboPeriod->addItems({tr("All"), tr("This year"), tr("Last 12 months"),
                         tr("Last 30 days"), tr("Last 7 days"), tr("Dates below")});
    dtpFrom = new DateField(this);
    dtpTo = new DateField(this);
    cmdBack = new QPushButton(tr("Back"), this);
    cmdBack->setToolTip(tr("Return to the period before the last click on a bar"));
    cmdBack->setEnabled(false);
    lblPeriod = new QLabel(this);
    lblPeriod->setWordWrap(true); // the window may be narrower than the period's summary
    auto* period_label = new QLabel(tr("&Period:"), this);
    period_label->setBuddy(cboPeriod);
    period_row->addWidget(period_label);
    period_row->addWidget(cboPeriod);
    period_row->addWidget(new QLabel(tr("From"), this));
    period_row->addWidget(dtpFrom);
    period_row->addWidget(new QLabel(tr("To"), this));
    period_row->addWidget(dtpTo);
    period_row->addWidget(cmdBack);
    period_row->addSpacing(12);
    period_row->addWidget(lblPeriod, 1);
    layout->addLayout(period_row);

    // The chart.
    auto* chart_row = new QHBoxLayout;
    lblChartOf = new QLabel(this);
    cboStep = new QComboBox(this);
    cboStep->addItems({tr("Day"), tr("Week"), tr("Month"), tr("Year")});
    auto* step_label = new QLabel(tr("&Step:"), this);
    step_label->setBuddy(cboStep);
    chart_row->addWidget(lblChartOf, 1);
    chart_row->addWidget(step_label);
    chart_row->addWidget(cboStep);
    layout->addLayout(chart_row);
    chart = new HistoryChart(this);
    chart->setToolTip(QString()); // each bar has its own
    layout->addWidget(chart, 2);

    // The users and the files, side by side.
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    auto* users_box = new QGroupBox(tr("Users"), splitter);
    auto* users_layout = new QGridLayout(users_box);
    txtUserSearch = new QLineEdit(users_box);
    txtUserSearch->setPlaceholderText(tr("Search nicknames"));
    txtUserSearch->setClearButtonEnabled(true);
    cmdExportUsers = new QPushButton(tr("Export..."), users_box);
    lblUsersOfFile = new QLabel(users_box);
    lblUsersOfFile->setTextFormat(Qt::PlainText);
    cmdAllUsers = new QPushButton(tr("All users"), users_box);
    usersModel = new HistoryTableModel(UserPeriodRows::headers(), this);
    tblUsers = make_table(users_box, usersModel);
    users_layout->addWidget(txtUserSearch, 0, 0);
    users_layout->addWidget(cmdExportUsers, 0, 1);
    users_layout->addWidget(lblUsersOfFile, 1, 0);
    users_layout->addWidget(cmdAllUsers, 1, 1);
    users_layout->addWidget(tblUsers, 2, 0, 1, 2);
    lblUsersOfFile->hide();
    cmdAllUsers->hide();

    auto* files_box = new QGroupBox(tr("Files uploaded"), splitter);
    auto* files_layout = new QGridLayout(files_box);
    txtFileSearch = new QLineEdit(files_box);
    txtFileSearch->setPlaceholderText(tr("Search file names"));
    txtFileSearch->setClearButtonEnabled(true);
    // The search's copy of every name is made when the field is first
    // entered, on another thread: most openings never search the files.
    txtFileSearch->installEventFilter(this);
    cmdExportFiles = new QPushButton(tr("Export..."), files_box);
    filesModel = new HistoryTableModel(FilePeriodRows::headers(), this);
    tblFiles = make_table(files_box, filesModel);
    files_layout->addWidget(txtFileSearch, 0, 0);
    files_layout->addWidget(cmdExportFiles, 0, 1);
    files_layout->addWidget(tblFiles, 1, 0, 1, 2);
    splitter->addWidget(users_box);
    splitter->addWidget(files_box);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 3);

    lblStatus = new QLabel(this);
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    layout->addWidget(lblStatus);

    mnuUsers = new QMenu(this);
    mnuCopyUsers = add_copy_action(tblUsers, mnuUsers);
    mnuFiles = new QMenu(this);
    mnuCopyFiles = add_copy_action(tblFiles, mnuFiles);
    mnuWhoTookFile = mnuFiles->addAction(tr("Who took this file"));

    connect(cboPeriod, &QComboBox::activated, this, &frmHistory::cboPeriod_Change);
    connect(dtpFrom, &DateField::dateChanged, this, &frmHistory::dtp_Change);
    connect(dtpTo, &DateField::dateChanged, this, &frmHistory::dtp_Change);
    connect(cmdBack, &QPushButton::clicked, this, &frmHistory::cmdBack_Click);
    connect(cboStep, &QComboBox::activated, this, &frmHistory::cboStep_Change);
    connect(chart, &HistoryChart::barClicked, this, &frmHistory::chart_BarClick);
    connect(txtUserSearch, &QLineEdit::textChanged, this, &frmHistory::txtUserSearch_Change);
    connect(txtFileSearch, &QLineEdit::textChanged, this, &frmHistory::txtFileSearch_Change);
    connect(tblUsers->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmHistory::tblUsers_SelectionChange);
    connect(mnuCopyUsers, &QAction::triggered, this, &frmHistory::mnuCopyUsers_Click);
    connect(mnuCopyFiles, &QAction::triggered, this, &frmHistory::mnuCopyFiles_Click);
    connect(mnuWhoTookFile, &QAction::triggered, this, &frmHistory::mnuWhoTookFile_Click);
    connect(cmdAllUsers, &QPushButton::clicked, this, &frmHistory::cmdAllUsers_Click);
    connect(cmdExportUsers, &QPushButton::clicked, this, &frmHistory::cmdExportUsers_Click);
    connect(cmdExportFiles, &QPushButton::clicked, this, &frmHistory::cmdExportFiles_Click);
    connect(tblUsers, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuUsers->popup(tblUsers->viewport()->mapToGlobal(at)); });
    connect(tblFiles, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        mnuWhoTookFile->setEnabled(!selected_rows(*tblFiles).empty());
        mnuFiles->popup(tblFiles->viewport()->mapToGlobal(at));
    });
    describe_for_screen_readers(cboPeriod, tr("Period"), tr("A period counted back from the newest transfer, or the dates below"));
    describe_for_screen_readers(dtpFrom->lineEdit(), tr("From"), tr("The period's first day, as 2010-06-15"));
    describe_for_screen_readers(dtpTo->lineEdit(), tr("To"), tr("The period's last day, as 2010-06-15"));
    describe_for_screen_readers(cmdBack, tr("Back"), tr("Returns to the period before the last click on a bar"));
    describe_for_screen_readers(lblPeriod, tr("Period's transfers"), tr("How many transfers the period holds, and from when to when"));
    describe_for_screen_readers(cboStep, tr("Step"), tr("What each bar of the chart counts: a day, week, month or year"));
    describe_for_screen_readers(lblChartOf, tr("Chart's user"), tr("Whose transfers the chart shows"));
    describe_for_screen_readers(chart, tr("Chart"), tr("Megabytes uploaded and downloaded per step; a click on a bar narrows the period to it"));
    describe_for_screen_readers(txtUserSearch, tr("Search nicknames"), tr("Shows only the users whose nickname holds the text"));
    describe_for_screen_readers(cmdExportUsers, tr("Export users"), tr("Writes the users shown to a CSV or JSON file"));
    describe_for_screen_readers(lblUsersOfFile, tr("File's users"), tr("The file whose takers are shown"));
    describe_for_screen_readers(cmdAllUsers, tr("All users"), tr("Shows every user of the period again"));
    describe_for_screen_readers(tblUsers, tr("Users of the period"),
                                tr("Each user with their megabytes, ratio, transfers and first and last day in the period; "
                                   "selecting one shows their bars"));
    describe_for_screen_readers(txtFileSearch, tr("Search file names"), tr("Shows only the files whose name holds the text"));
    describe_for_screen_readers(cmdExportFiles, tr("Export files"), tr("Writes the files shown to a CSV or JSON file"));
    describe_for_screen_readers(tblFiles, tr("Files uploaded in the period"),
                                tr("Each file with its size, transfers, users, megabytes sent and last day"));
    describe_for_screen_readers(lblStatus, tr("Status"), tr("How many users and files are shown"));

    // A sort or a filter keeps the chart's user selected.
    connect(usersModel, &QAbstractItemModel::layoutChanged, this, &frmHistory::select_chart_user);
    connect(usersModel, &QAbstractItemModel::modelReset, this, &frmHistory::select_chart_user);
}

bool frmHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFileSearch && event->type() == QEvent::FocusIn) start_file_name_search();
    return QWidget::eventFilter(watched, event);
}

void frmHistory::hideEvent(QHideEvent* event)
{
    program_settings::keep_window(this, QStringLiteral("history"));
    QWidget::hideEvent(event);
}

void frmHistory::show_kept_view()
{
    const int step = program_settings::value(QStringLiteral("history/step"), -1).toInt();
    if (step >= 0 && step < cboStep->count()) {
        automatic_step_ = false;
        cboStep->setCurrentIndex(step);
    }
    const int preset = program_settings::value(QStringLiteral("history/period"), 0).toInt();
    if (preset == kCustomPeriod) {
        const QDate from = DateField::read(program_settings::value(QStringLiteral("history/from"), QString()).toString());
        const QDate to = DateField::read(program_settings::value(QStringLiteral("history/to"), QString()).toString());
        if (from.isValid() && to.isValid()) {
            cboPeriod->setCurrentIndex(kCustomPeriod);
            show_period({day_of(from), day_of(to)});
            return;
        }
    } else if (preset > 0 && preset < kCustomPeriod) {
        cboPeriod->setCurrentIndex(preset);
        cboPeriod_Change();
        return;
    }
    show_period(kAllTime);
}

void frmHistory::keep_view() const
{
    const int preset = cboPeriod->currentIndex();
    program_settings::set_value(QStringLiteral("history/period"), preset);
    if (preset == kCustomPeriod) {
        program_settings::set_value(QStringLiteral("history/from"), qdate_of(period_.first).toString(Qt::ISODate));
        program_settings::set_value(QStringLiteral("history/to"), qdate_of(period_.last).toString(Qt::ISODate));
    }
    program_settings::set_value(QStringLiteral("history/step"), automatic_step_ ? -1 : cboStep->currentIndex());
}

// Looks through the shown rows for the chart's user. If a filter hides the user or the period
// lacks them, no row is selected, but chart_user_ stays and the chart goes on showing that user.
void frmHistory::select_chart_user()
{
    if (!chart_user_ || !user_rows()) return;
    for (int row = 0; row < usersModel->rowCount(); ++row) {
        if (user_rows()->figures(usersModel->itemAt(row)).user == *chart_user_) {
            // Keeps tblUsers_SelectionChange from redrawing the chart for a selection that changes
            // nothing in it.
            selecting_ = true;
            tblUsers->selectRow(row);
            selecting_ = false;
            return;
        }
    }
}

// The cast holds because show_period gives this model only UserPeriodRows. The result is null
// until the first setRows.
const UserPeriodRows* frmHistory::user_rows() const { return static_cast<const UserPeriodRows*>(usersModel->rows()); }

const FilePeriodRows* frmHistory::file_rows() const { return static_cast<const FilePeriodRows*>(filesModel->rows()); }

Step frmHistory::step() const { return static_cast<Step>(cboStep->currentIndex()); }

// Puts real days in the pickers where the period has an open end. Only the pickers get them;
// period_ keeps its special values.
void frmHistory::show_dates(Period period)
{
    const DayNumber oldest = history_->oldest_day().value_or(0);
    const DayNumber newest = history_->newest_day().value_or(0);
    // Unblocked, each setDate would run dtp_Change, which empties the Back list and starts
    // show_period again with a half-set pair of dates.
    const QSignalBlocker quiet_from(dtpFrom);
    const QSignalBlocker quiet_to(dtpTo);
    dtpFrom->setDate(qdate_of(period.first == kUndated ? oldest : period.first));
    dtpTo->setDate(qdate_of(period.last == kAllTime.last ? newest : period.last));
}

void frmHistory::show_period(Period period)
{
    const ScopedCursor busy(Qt::WaitCursor);
    period_ = period;
    show_dates(period);
    const TransferHistory::Totals totals = history_->totals_in(period);
    const QLocale locale;
    if (totals.first) {
        lblPeriod->setText(tr("%1 transfers from %2 to %3")
                               .arg(locale.toString(static_cast<qlonglong>(totals.transfers())),
                                    locale.toString(qdate_of(*totals.first), QLocale::ShortFormat),
                                    locale.toString(qdate_of(*totals.last), QLocale::ShortFormat)));
    } else {
        lblPeriod->setText(tr("%1 transfers").arg(locale.toString(static_cast<qlonglong>(totals.transfers()))));
    }
    usersModel->setRows(std::make_unique<UserPeriodRows>(users_, history_->users_in(period)));
    usersModel->setHeaderToolTip(UserPeriodRows::kUploads,
                                 tr("%1 lines, %2 distinct files")
                                     .arg(locale.toString(static_cast<qlonglong>(totals.sums.uploads)),
                                          locale.toString(static_cast<qlonglong>(totals.distinct_uploaded_files))));
    usersModel->setHeaderToolTip(UserPeriodRows::kDownloads,
                                 tr("%1 lines, %2 distinct files")
                                     .arg(locale.toString(static_cast<qlonglong>(totals.sums.downloads)),
                                          locale.toString(static_cast<qlonglong>(totals.distinct_downloaded_files))));
    filesModel->setRows(std::make_unique<FilePeriodRows>(history_, history_->uploaded_files_in(period)));
    forget_users_of_file(); // its takers were those of the old period
    filter_users();
    txtFileSearch_Change();
    if (totals.first) {
        const QSignalBlocker quiet(cboStep);
        auto* steps = static_cast<QStandardItemModel*>(cboStep->model());
        for (Step s : {Step::day, Step::week, Step::month, Step::year}) {
            steps->item(static_cast<int>(s))->setEnabled(s == Step::year || steps_between(*totals.first, *totals.last, s) <= kMostBarsOffered);
        }
        if (automatic_step_ || !steps->item(cboStep->currentIndex())->isEnabled()) {
            cboStep->setCurrentIndex(static_cast<int>(finest_step(*totals.first, *totals.last, kMostBars)));
        }
    }
    show_chart(); // the status line was set by the two filters
    keep_view();
}

void frmHistory::show_chart()
{
    chart->setBars(history_->bars(period_, step(), chart_user_), step());
    // A sentence for each step: languages decline the step's word.
    QString all_users;
    QString one_user;
    switch (step()) {
    case Step::day:
        all_users = tr("Megabytes per day, all users");
        one_user = tr("Megabytes per day with %1");
        break;
    case Step::week:
        all_users = tr("Megabytes per week, all users");
        one_user = tr("Megabytes per week with %1");
        break;
    case Step::month:
        all_users = tr("Megabytes per month, all users");
        one_user = tr("Megabytes per month with %1");
        break;
    case Step::year:
        all_users = tr("Megabytes per year, all users");
        one_user = tr("Megabytes per year with %1");
        break;
    }
    lblChartOf->setText(chart_user_ ? one_user.arg(grid_texts::shown_name(users_->user_index(*chart_user_).user())) : all_users);
}

void frmHistory::show_status()
{
    const QLocale locale;
    const auto count = [&](std::int64_t n) { return locale.toString(static_cast<qlonglong>(n)); };
    lblStatus->setText(tr("Showing %1 of %2 users and %3 of %4 files. %5 lines not understood in the whole load.")
                           .arg(count(usersModel->rowCount()), count(user_rows() ? user_rows()->itemCount() : 0),
                                count(filesModel->rowCount()), count(file_rows() ? file_rows()->itemCount() : 0),
                                count(lines_not_understood_)));
}

// Combines the nickname search with the limit to one file's takers; a user must pass both.
void frmHistory::filter_users()
{
    const QString needle = txtUserSearch->text();
    if (needle.isEmpty() && !only_users_of_file_) {
        usersModel->setFilter({});
    } else {
        // One flag per user, worked out once, so testing an item is a mere lookup.
        std::vector<bool> named = nickname_search().matching(needle);
        // The model keeps this function. The flags are its own copy, but the takers are read from
        // the window at each call, so a change to them shows only after the filter is set again.
        usersModel->setFilter([this, named = std::move(named)](int item) {
            const std::int64_t user = user_rows()->figures(item).user;
            if (only_users_of_file_ && !std::binary_search(users_of_file_.begin(), users_of_file_.end(), user)) {
                return false;
            }
            return named[static_cast<std::size_t>(user)];
        });
    }
    show_status();
}

// Built once and then kept, since users_ isn't replaced after the constructor.
const NameSearch& frmHistory::nickname_search()
{
    if (!nicknames_) {
        nicknames_ = std::make_unique<NameSearch>(static_cast<std::size_t>(users_->numUsers()), [this](std::size_t u) {
            return std::string_view(users_->user_index(static_cast<std::int64_t>(u)).user());
        });
    }
    return *nicknames_;
}

void frmHistory::start_file_name_search()
{
    if (file_names_.valid()) return;
    // The history is only read from here on, so another thread may read it too.
    file_names_ = std::async(std::launch::async, [history = history_] {
                      return std::shared_ptr<const NameSearch>(std::make_shared<NameSearch>(
                          history->file_count(),
                          [&history](std::size_t file) { return history->file_name(static_cast<std::uint32_t>(file)); }));
                  }).share();
}

const NameSearch& frmHistory::file_name_search()
{
    start_file_name_search();
    if (file_names_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        const ScopedCursor busy(Qt::WaitCursor);
        file_names_.wait();
    }
    return *file_names_.get();
}

void frmHistory::cboPeriod_Change()
{
    const int chosen = cboPeriod->currentIndex();
    if (chosen == kCustomPeriod) {
        // Picking "Dates below" takes the dates already in the two pickers.
        dtp_Change();
        return;
    }
    // A preset starts afresh, so the periods passed through by clicking bars are dropped.
    earlier_.clear();
    cmdBack->setEnabled(false);
    const std::optional<DayNumber> newest = history_->newest_day();
    // Presets are measured from the newest day in the history, not from today, so "Last 7 days"
    // still finds transfers in logs that ended long ago. Without any day everything is shown.
    show_period(newest ? preset_period(static_cast<PeriodPreset>(chosen), *newest) : kAllTime);
}

void frmHistory::dtp_Change()
{
    {
        const QSignalBlocker quiet(cboPeriod);
        cboPeriod->setCurrentIndex(kCustomPeriod);
    }
    earlier_.clear();
    cmdBack->setEnabled(false);
    show_period({day_of(dtpFrom->date()), day_of(dtpTo->date())});
}

void frmHistory::chart_BarClick(int bar)
{
    const DayNumber start = chart->bars()[static_cast<std::size_t>(bar)].day;
    // The bar's step is cut to the current period. With monthly bars and a period from 10 March to
    // 20 April, the bar starting 1 March gives 10 to 31 March: the later of the two starts, and
    // the earlier of the day before 1 April and 20 April. It is worked out now because show_period
    // may change the step.
    const Period narrowed{std::max(start, period_.first), std::min(next_step_start(start, step()) - 1, period_.last)};
    // Saved before show_period overwrites period_. Each click adds one entry, so Back undoes them
    // one at a time.
    earlier_.push_back(period_);
    cmdBack->setEnabled(true);
    {
        const QSignalBlocker quiet(cboPeriod);
        cboPeriod->setCurrentIndex(kCustomPeriod);
    }
    show_period(narrowed);
}

void frmHistory::cmdBack_Click()
{
    if (earlier_.empty()) return;
    const Period back = earlier_.back();
    earlier_.pop_back();
    cmdBack->setEnabled(!earlier_.empty());
    // Only the whole history gets its name back in the box. Other periods stay under "Dates
    // below", as the list stores periods and not the preset they came from.
    if (back.is_all()) {
        const QSignalBlocker quiet(cboPeriod);
        cboPeriod->setCurrentIndex(0);
    }
    show_period(back);
}

void frmHistory::cboStep_Change()
{
    automatic_step_ = false;
    show_chart();
    keep_view();
}

void frmHistory::txtUserSearch_Change() { filter_users(); }

void frmHistory::txtFileSearch_Change()
{
    const QString needle = txtFileSearch->text();
    if (needle.isEmpty()) {
        filesModel->setFilter({});
    } else {
        std::vector<bool> named = file_name_search().matching(needle);
        // The flags are indexed by file number, not by item, so they still fit when setRows brings
        // another period's files.
        filesModel->setFilter([this, named = std::move(named)](int item) { return named[file_rows()->figures(item).file]; });
    }
    show_status();
}

// Exactly one selected row narrows the chart to that user; none or several bring back the bars of
// all users.
void frmHistory::tblUsers_SelectionChange()
{
    if (selecting_) return;
    const std::vector<int> rows = selected_rows(*tblUsers);
    if (rows.size() == 1) {
        chart_user_ = user_rows()->figures(usersModel->itemAt(rows.front())).user;
    } else {
        chart_user_.reset();
    }
    show_chart();
}

void frmHistory::mnuCopyUsers_Click() { copy_rows(*tblUsers, *usersModel); }

void frmHistory::mnuCopyFiles_Click() { copy_rows(*tblFiles, *filesModel); }

void frmHistory::mnuWhoTookFile_Click()
{
    const std::vector<int> rows = selected_rows(*tblFiles);
    if (rows.empty()) return;
    const std::uint32_t file = file_rows()->figures(filesModel->itemAt(rows.front())).file;
    users_of_file_ = history_->users_of_file(file, period_);
    only_users_of_file_ = true;
    lblUsersOfFile->setText(tr("Who took %1").arg(grid_texts::display_file_name(history_->file_name(file))));
    lblUsersOfFile->show();
    cmdAllUsers->show();
    filter_users();
}

// The table changes only when a filter is set again, so each caller follows this with
// filter_users.
void frmHistory::forget_users_of_file()
{
    only_users_of_file_ = false;
    users_of_file_.clear();
    lblUsersOfFile->hide();
    cmdAllUsers->hide();
}

void frmHistory::cmdAllUsers_Click()
{
    forget_users_of_file();
    filter_users();
}

QString frmHistory::exportTable(const HistoryTableModel& model, const QString& path) const
{
    return export_table_to(model, path);
}

void frmHistory::export_clicked(const HistoryTableModel& model, const QString& suggested)
{
    const QString folder = program_settings::export_folder();
    const QString path = choose_save_(this, folder.isEmpty() ? suggested : QDir(folder).filePath(suggested));
    if (path.isEmpty()) return;
    const QString failure = exportTable(model, path);
    if (failure.isEmpty()) program_settings::set_export_folder(QFileInfo(path).absolutePath());
    if (!failure.isEmpty()) {
        QMessageBox::warning(this, tr("Export"),
                             tr("Could not write %1: %2").arg(QDir::toNativeSeparators(path), failure));
    }
}

void frmHistory::cmdExportUsers_Click() { export_clicked(*usersModel, QStringLiteral("users.csv")); }

void frmHistory::cmdExportFiles_Click() { export_clicked(*filesModel, QStringLiteral("files.csv")); }

} // namespace brimwold
