#include "frmMain.h"

#include "ClickableLabel.h"
#include "contrast.h"
#include "client_settings/client_settings.h"
#include "design_sizes.h"
#include "designed_layout.h"
#include "FolderLoad.h"
#include "MessageBoxPrompts.h"
#include "frmSkippedLines.h"
#include "frmUserFiles.h"
#include "history/frmHistory.h"
#include "history/history_count.h"
#include "grid_commands.h"
#include "grid_texts/grid_texts.h"
#include "row_sources.h"
#include "grid_texts/import_summary_text.h"
#include "log_import/browse_for_folder.h"
#include "frmAbout.h"
#include "program_end.h"
#include "program_settings.h"
#include "twips.h"
#include "window_parts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QEventLoop>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QProcess>
#include <QTimer>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QUrl>

#include <limits>

namespace brimwold {

namespace {

// The user list's hidden columns and the shown columns they sort.
std::vector<SortKeyColumn> user_list_sort_keys()
{
    std::vector<SortKeyColumn> keys;
    for (int col = 0; col < grid_texts::kUserListColumns; ++col) {
        if (const int shown = grid_texts::user_list_column(col).sorts; shown >= 0) keys.push_back({shown, col});
    }
    return keys;
}

const QColor kUserStatsCorner(128, 128, 255);

// Column 0 holds the labels, column 1 a hidden copy of them so a copied
// selection carries each row's label.
void init_statistics_grid(FlexGrid* grid, const QStringList& labels)
{
    grid->setColWidth(0, design::kLabelColumn);
    grid->setColWidth(1, 10);
    grid->setColWidth(2, design::kUploadedColumn);
    grid->setColWidth(3, design::kDownloadedColumn);
    const QStringList headers = grid_texts::statistics_column_headers();
    grid->setTextMatrix(0, 2, headers[0]);
    grid->setTextMatrix(0, 3, headers[1]);
    for (int i = 0; i < labels.size(); ++i) {
        grid->setTextMatrix(i + 1, 0, labels[i]);
        grid->setTextMatrix(i + 1, 1, labels[i]);
    }
    for (int r = 0; r < grid->Rows(); ++r) grid->setCellBold(r, 0, true);
    for (int c = 0; c < grid->Cols(); ++c) grid->setCellBold(0, c, true);
    set_grid_colours(grid);
}

template <std::size_t N>
void write_statistics(FlexGrid* grid, const std::array<grid_texts::StatisticsRow, N>& values)
{
    for (std::size_t row = 0; row < N; ++row) {
        grid->setTextMatrix(static_cast<int>(row) + 1, 2, values[row][0]);
        grid->setTextMatrix(static_cast<int>(row) + 1, 3, values[row][1]);
    }
}

// The one local folder a drag brings, or empty.
QString dropped_folder(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    const QString path = data->urls().front().toLocalFile();
    return QFileInfo(path).isDir() ? path : QString();
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent),
      choose_folder_([this](QWidget* owner, const QString& title, const QString& start) {
          return browse_for_folder(owner, title, start, code_page_);
      }),
      make_prompts_([](QWidget* owner) { return std::make_unique<MessageBoxPrompts>(owner); }),
      launch_window_([](const QString& program) { return QProcess::startDetached(program, {}); })
{
    setWindowTitle(tr("Brimwold v1.01arses"));
    use_design_font(this);
    build_controls();
    build_menus();
    setAcceptDrops(true); // a log folder dropped before anything is loaded
    // Form_Load
    data_loaded_ = false;
    init_grids();
    program_settings::restore_window(this, QStringLiteral("main"));
}

frmMain::~frmMain() = default;

frmUserFiles* frmMain::fileListWindow() const { return files_; }

frmAbout* frmMain::aboutWindow() const { return about_; }

frmHistory* frmMain::historyWindow() const { return history_; }

frmSkippedLines* frmMain::skippedLinesWindow() const { return skipped_; }

void frmMain::build_controls()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    // The designed size is the least; a larger window gives the user list the room.
    client->setMinimumSize(twips_to_pixels(10200, client), twips_to_pixels(7110, client));

    frmUL = make_frame(client, tr("User List"), {120, 120, 4935, 6855},
                       tr("A magnificent frame, if i do say so sir."));
    fgUsers = make_grid(frmUL, QStringLiteral("fgUsers"), 30, grid_texts::kUserListColumns, 1, 0, {120, 240, 4695, 6495},
                        tr("A fine list of users indeed. Right click to explore vast treasures!"));

    frmUserInfo = make_frame(client, tr("User Statistics"), {5280, 120, 4815, 2655},
                             tr("A frame that can stand the test of time."));
    fgUserStats = make_grid(frmUserInfo, QStringLiteral("fgUserStats"), 6, 4, 1, 1, {120, 240, 4575, 2295},
                            tr("Have  at you!"));
    cmdViewFiles = new QPushButton(tr("View Files"), frmUserInfo);
    place(cmdViewFiles, 3120, 1920, design::kButtonWidth, 375);
    cmdViewFiles->setToolTip(tr("The Hurt Locker resides in here."));
    cmdViewFiles->raise(); // it lies over the grid's empty lower right

    frmTotalstats = make_frame(client, tr("Total Statistics"), {5280, 2880, 4815, 3135},
                               tr("Another sturdy frame."));
    fgTotalStats = make_grid(frmTotalstats, QStringLiteral("fgTotalStats"), 8, 4, 1, 1, {120, 240, 4575, 2775},
                             tr("Impressive, no?"));

    cmdGenerate = new QPushButton(tr("&Generate"), client);
    place(cmdGenerate, 5280, 6120, design::kButtonWidth, 375);
    cmdGenerate->setToolTip(tr("Click if you please."));
    cmdQuit = new QPushButton(tr("&Quit"), client);
    place(cmdQuit, 5280, 6600, design::kButtonWidth, 375);
    cmdQuit->setToolTip(tr("Welcome to a world of pain!"));

    picEmail = new QLabel(client);
    picEmail->setObjectName(QStringLiteral("picEmail"));
    place(picEmail, 6720, 6120, 3375, 855);
    picEmail->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picEmail->setCursor(Qt::PointingHandCursor);
    picEmail->setFocusPolicy(Qt::StrongFocus);
    Label2 = new QLabel(tr("I can't find anything to do with this space, maybe...nah, or...nah, oh it "
                           "looks like I have run out."),
                        picEmail);
    place(Label2, 90, 75, 3135, 615);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblemailto = new ClickableLabel(QString::fromLatin1(kAuthorMailAddress), picEmail);
    place(lblemailto, 2100, 495, 1095, 255);
    QFont link_font = lblemailto->font();
    link_font.setUnderline(true);
    lblemailto->setFont(link_font);
    QPalette link_palette = lblemailto->palette();
    // Blue on a light window; the theme's link colour on a dark one.
    link_palette.setColor(QPalette::WindowText,
                          is_dark(palette().color(QPalette::Window)) ? palette().color(QPalette::Link) : QColor(0, 0, 255));
    lblemailto->setPalette(link_palette);
    lblemailto->raise();
    fit_link_label();
    designed_ = new DesignedLayout(client);
    designed_->add(frmUL, DesignedLayout::kGrows);
    designed_->add(fgUsers, DesignedLayout::kGrows);
    for (QWidget* right : std::initializer_list<QWidget*>{frmUserInfo, frmTotalstats, cmdGenerate, cmdQuit, picEmail}) {
        designed_->add(right, DesignedLayout::kMovesRight);
    }

    lblImportSummary = new QLabel(this);
    statusBar()->addWidget(lblImportSummary, 1);
    cmdSkippedLines = new QPushButton(tr("Show skipped lines..."), this);
    cmdSkippedLines->setToolTip(tr("The lines not understood, each with its reason"));
    cmdSkippedLines->setFlat(true);
    cmdSkippedLines->hide(); // until a load skipped lines
    statusBar()->addPermanentWidget(cmdSkippedLines);
    connect(cmdSkippedLines, &QPushButton::clicked, this, &frmMain::cmdSkippedLines_Click);
    statusBar()->setSizeGripEnabled(false);

    connect(cmdGenerate, &QPushButton::clicked, this, &frmMain::cmdGenerate_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmMain::cmdQuit_Click);
    connect(cmdViewFiles, &QPushButton::clicked, this, &frmMain::cmdViewFiles_Click);
    connect(lblemailto, &ClickableLabel::clicked, this, &frmMain::lblemailto_Click);
    connect(fgUsers, &FlexGrid::Click, this, &frmMain::fgUsers_Click);
    connect(fgUsers, &FlexGrid::MouseDown, this, &frmMain::fgUsers_MouseDown);
    connect(fgUsers, &FlexGrid::RowColChange, this, &frmMain::fgUsers_RowColChange);
    connect(fgUserStats, &FlexGrid::MouseDown, this, &frmMain::fgUserStats_MouseDown);
    connect(fgTotalStats, &FlexGrid::MouseDown, this, &frmMain::fgTotalStats_MouseDown);

    setTabOrder(cmdGenerate, cmdQuit);
    setTabOrder(cmdQuit, cmdViewFiles);
    setTabOrder(cmdViewFiles, fgTotalStats);
    setTabOrder(fgTotalStats, fgUsers);
    setTabOrder(fgUsers, fgUserStats);
    setTabOrder(fgUserStats, picEmail);
    describe_controls();
}

void frmMain::describe_controls()
{
    describe_for_screen_readers(frmUL, tr("User list"), tr("Every user of the loaded logs"));
    describe_for_screen_readers(fgUsers, tr("Users"),
                                tr("Each user with the megabytes uploaded to and downloaded from them. Select a user "
                                   "to see their figures; the menu key sorts by the current column."));
    describe_for_screen_readers(frmUserInfo, tr("User statistics"), tr("The selected user's figures"));
    describe_for_screen_readers(fgUserStats, tr("Selected user's figures"),
                                tr("Megabytes, files, file lists, average speed and time of the selected user, "
                                   "uploaded and downloaded"));
    describe_for_screen_readers(cmdViewFiles, tr("View files"), tr("Lists the files of the selected user"));
    describe_for_screen_readers(frmTotalstats, tr("Total statistics"), tr("The figures of all users together"));
    describe_for_screen_readers(fgTotalStats, tr("Totals of all users"),
                                tr("Megabytes, files, ratio, file lists, average speed, time and number of users, "
                                   "uploaded and downloaded"));
    describe_for_screen_readers(cmdGenerate, tr("Generate"), tr("Chooses a log folder and loads it"));
    describe_for_screen_readers(cmdQuit, tr("Quit"), tr("Ends the program"));
    describe_for_screen_readers(picEmail, tr("About the author"), tr("A note and the author's mail address"));
    describe_for_screen_readers(lblemailto, tr("Mail the author"), tr("Writes a mail to the author"));
    describe_for_screen_readers(lblImportSummary, tr("Load summary"), tr("What the last load read and passed over"));
    describe_for_screen_readers(cmdSkippedLines, tr("Show skipped lines"),
                                tr("Lists the lines that were not understood, each with its reason"));
}

// The address may be wider in the system's font than the space it was
// designed for, and the text beside it may wrap to more lines: the text
// keeps every line, the address goes below it, widened to its text and
// inside its box, and the box grows downwards when both do not fit in it.
void frmMain::fit_link_label()
{
    const int margin = picEmail->frameWidth() + 2;
    const QRect text = Label2->geometry();
    const int text_height = Label2->heightForWidth(text.width());
    if (text_height > text.height()) Label2->resize(text.width(), text_height);
    QRect r = lblemailto->geometry();
    r.setWidth(std::max(r.width(), lblemailto->sizeHint().width()));
    if (r.right() > picEmail->width() - margin) r.moveRight(picEmail->width() - margin);
    r.setHeight(std::max(r.height(), lblemailto->sizeHint().height()));
    r.moveTop(std::max(r.top(), text.top() + text_height));
    // Never past the box's bottom, which would cut the underline.
    if (const int short_by = r.bottom() - (picEmail->height() - margin); short_by > 0) {
        // The window grows with it, keeping the margin below the box.
        QWidget* client = centralWidget();
        client->setMinimumHeight(client->minimumHeight() + short_by);
        picEmail->resize(picEmail->width(), picEmail->height() + short_by);
    }
    lblemailto->setGeometry(r);
}

void frmMain::build_menus()
{
    File = menuBar()->addMenu(tr("&File"));
    mnuNewWindow = File->addAction(tr("&New Window"));
    mnuNewWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuNewWindow, &QAction::triggered, this, &frmMain::mnuNewWindow_Click);
    mnuExit = File->addAction(tr("E&xit"));
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    View = menuBar()->addMenu(tr("&View"));
    mnuHistory = View->addAction(tr("&History..."));
    mnuHistory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuHistory->setEnabled(false); // until a folder is loaded
    connect(mnuHistory, &QAction::triggered, this, &frmMain::mnuHistory_Click);
    mnuAbout = menuBar()->addAction(tr("About"));
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);

    mnuPopup = new QMenu(QStringLiteral("popup"), this);
    mnuCopy = mnuPopup->addAction(tr("&Copy"));
    mnuSortAsc = mnuPopup->addAction(tr("Sort Ascending"));
    mnSortDes = mnuPopup->addAction(tr("Sort Descending"));
    connect(mnuCopy, &QAction::triggered, this, &frmMain::mnuCopy_Click);
    connect(mnuSortAsc, &QAction::triggered, this, &frmMain::mnuSortAsc_Click);
    connect(mnSortDes, &QAction::triggered, this, &frmMain::mnSortDes_Click);

    mnuUserStats = new QMenu(QStringLiteral("CopyUserStats"), this);
    mnuCopyUserStats = mnuUserStats->addAction(tr("&Copy"));
    connect(mnuCopyUserStats, &QAction::triggered, this, &frmMain::mnuCopyUserStats_Click);

    mnuTotalStats = new QMenu(QStringLiteral("CopyTotalStats"), this);
    mnuTotalCopy = mnuTotalStats->addAction(tr("&Copy"));
    connect(mnuTotalCopy, &QAction::triggered, this, &frmMain::mnuTotalCopy_Click);
}

void frmMain::init_grids()
{
    for (int c = 0; c < grid_texts::kUserListColumns; ++c) {
        fgUsers->setColWidth(c, grid_texts::is_hidden_user_list_column(c) ? 0 : design::kUserListColumn);
    }
    const QStringList headers = grid_texts::user_list_headers();
    for (int c = 0; c < headers.size(); ++c) {
        fgUsers->setTextMatrix(0, c, headers[c]);
        fgUsers->setCellBold(0, c, true);
    }
    set_grid_colours(fgUsers);
    fgUsers->setColElide(0, true); // nicknames; the figures get room instead

    init_statistics_grid(fgTotalStats, grid_texts::total_stats_labels());

    init_statistics_grid(fgUserStats, grid_texts::user_stats_labels());
    fgUserStats->setRow(0);
    fgUserStats->setCol(0);
    fgUserStats->setCornerColor(kUserStatsCorner);
    fgUserStats->setColElide(0, true); // the nickname in the corner
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    cmdGenerate->setFocus(Qt::OtherFocusReason);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (load_) {
        // The load stops first; the program ends when it has.
        quit_after_load_ = true;
        load_->cancel();
        event->ignore();
        return;
    }
    // Closing the main window ends the program, as Quit does.
    program_settings::keep_window(this, QStringLiteral("main"));
    event->accept();
    end_program();
}

void frmMain::cmdGenerate_Click()
{
    // One load per window, and one folder per run of it.
    if (data_loaded_) {
        say_one_folder_per_window();
        return;
    }
    if (load_) return;
    userlist_ = std::make_unique<clsUserlist>();
    const ChosenFolder chosen = choose_folder_(this, tr("Locate DC++ Log Files"), program_settings::last_folder());
    if (chosen.folder.isEmpty()) return;
    code_page_ = chosen.code_page;
    // The chooser's place is painted again before the import keeps the window busy.
    repaint();
    load_chosen_folder(chosen.folder);
}

void frmMain::openFolder(const QString& folder)
{
    if (data_loaded_) {
        say_one_folder_per_window();
        return;
    }
    if (load_) return;
    if (!QFileInfo(folder).isDir()) {
        make_prompts_(this)->show_error(no_such_folder_message(std::filesystem::path(folder.toStdU16String())));
        return;
    }
    userlist_ = std::make_unique<clsUserlist>();
    load_chosen_folder(folder);
}

void frmMain::say_one_folder_per_window()
{
    statusBar()->showMessage(tr("This window has read its folder. File > New Window opens another."), 15000);
}

void frmMain::load_chosen_folder(const QString& folder)
{
    // Big logs take a moment, and the windows stay usable meanwhile; the
    // boxes put the arrow back while they ask.
    const ScopedCursor busy(Qt::BusyCursor);
    std::unique_ptr<ImportPrompts> prompts = make_prompts_(this);
    const std::filesystem::path logs(folder.toStdU16String());
    FolderLoad load(this, *prompts);
    if (progress_delay_ms_ >= 0) load.setProgressDelay(progress_delay_ms_);
    load_ = &load;
    if (on_load_started_) on_load_started_(load);
    ImportOptions options;
    options.code_page = code_page_;
    LoadResult loaded = load.run(logs, options);
    load_ = nullptr;
    if (quit_after_load_) {
        end_program();
        return;
    }
    if (loaded.outcome != LoadOutcome::read) return;
    userlist_ = std::move(loaded.users);
    summary_ = std::move(loaded.summary);
    data_loaded_ = true;
    history_count_ = std::make_unique<HistoryCount>(userlist_);
    program_settings::set_last_folder(QFileInfo(folder).absoluteFilePath());
    // Two windows from File > New Window are told apart by their folders.
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + grid_texts::shown_path(logs));
    mnuHistory->setEnabled(true);
    lblImportSummary->setText(grid_texts::import_summary_text(summary_));
    cmdSkippedLines->setVisible(summary_.uploads.not_understood + summary_.downloads.not_understood > 0);
    populate_fgtotalstats();
    populate_fgusers();
    if (userlist_->numUsers() > 0) show_user_statistics(fgUsers->RowData(1));
    fit_value_columns();
}

namespace {

// Of texts in one font, the one that takes the most room.
QString widest(const QStringList& texts, const QFontMetrics& metrics)
{
    QString found;
    int most = -1;
    for (const QString& text : texts) {
        if (const int advance = metrics.horizontalAdvance(text); advance > most) {
            most = advance;
            found = text;
        }
    }
    return found;
}

// Whether the locale's ten digits are equally wide in the font.
bool has_tabular_digits(const QFontMetrics& metrics, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    if (zero.size() != 1) return false;
    const int width = metrics.horizontalAdvance(zero.front());
    for (char16_t d = 1; d <= 9; ++d) {
        if (metrics.horizontalAdvance(QChar(static_cast<char16_t>(zero.front().unicode() + d))) != width) return false;
    }
    return true;
}

// Moves a widget right by `dx` and makes it `grow` wider.
void shift_and_grow(QWidget* widget, int dx, int grow)
{
    widget->setGeometry(widget->geometry().adjusted(dx, 0, dx + grow, 0));
}

} // namespace

// Number columns get room for the widest text the loaded logs can give them:
// the user list's for the largest user, the statistics grids' for the totals
// (no user's figure is wider, but for the average speeds, so those of every
// user count too). The window grows by what the columns need beyond the
// designed widths.
void frmMain::fit_value_columns()
{
    const QFontMetrics metrics(fgUsers->font());
    int users_added = 0;
    const UserListRows rows(userlist_);
    for (int col = 0; col < grid_texts::kUserListColumns; ++col) {
        const grid_texts::UserListColumnShape& column = grid_texts::user_list_column(col);
        if (column.bytes == Direction::none || grid_texts::is_hidden_user_list_column(col)) continue;
        // Every row has the same number format, so the longest is the widest:
        // one text measured, not one per user.
        users_added += fgUsers->widenColumnToFit(col, rows.longestText(col));
    }

    const std::array<grid_texts::StatisticsRow, 7> totals = grid_texts::total_stats_values(*userlist_);
    const bool tabular = has_tabular_digits(metrics, QLocale());
    int stats_added = 0;
    for (int side : {0, 1}) {
        QStringList texts;
        for (const grid_texts::StatisticsRow& row : totals) texts << row[static_cast<std::size_t>(side)];
        const auto speed = [&](int i) {
            const clsFileList& files = userlist_->user_index(i).filelist();
            return side == 0 ? files.speed_UL_average() : files.speed_DL_average();
        };
        const auto speed_text = [&](int i) { return grid_texts::two_decimals(speed(i)); };
        const int users = static_cast<int>(userlist_->numUsers());
        if (tabular) {
            // With digits of one width a speed's text is as wide as any other
            // of its length, and it grows with the speed: of the users' texts
            // only the first longest can be the widest.
            texts << first_longest_text(users, speed, speed_text);
        } else {
            for (int i = 0; i < users; ++i) texts << speed_text(i);
        }
        const QString text = widest(texts, metrics);
        const int col = side + 2;
        const int added = std::max(fgUserStats->widenColumnToFit(col, text), fgTotalStats->widenColumnToFit(col, text));
        // Both grids keep one width per column, so their figures line up.
        fgUserStats->setColumnWidth(col, std::max(fgUserStats->columnWidth(col), fgTotalStats->columnWidth(col)));
        fgTotalStats->setColumnWidth(col, fgUserStats->columnWidth(col));
        stats_added += added;
    }
    if (users_added == 0 && stats_added == 0) return;

    designed_->reset_to_design();
    shift_and_grow(fgUsers, 0, users_added);
    shift_and_grow(frmUL, 0, users_added);
    for (QWidget* frame : {static_cast<QWidget*>(frmUserInfo), static_cast<QWidget*>(frmTotalstats)}) {
        shift_and_grow(frame, users_added, stats_added);
    }
    shift_and_grow(fgUserStats, 0, stats_added);
    shift_and_grow(fgTotalStats, 0, stats_added);
    shift_and_grow(cmdViewFiles, stats_added, 0);
    shift_and_grow(cmdGenerate, users_added, 0);
    shift_and_grow(cmdQuit, users_added, 0);
    shift_and_grow(picEmail, users_added, stats_added);
    shift_and_grow(lblemailto, stats_added, 0);
    QWidget* client = centralWidget();
    client->setMinimumWidth(client->minimumWidth() + users_added + stats_added);
    // As wide as the columns need; a window the user made (or left, in an
    // earlier run) wider than that keeps its width.
    const int least = width() - client->width() + client->minimumWidth();
    if (!isMaximized() && !isFullScreen() && width() < least) resize(least, height());
    designed_->take_as_design();
}

void frmMain::populate_fgtotalstats()
{
    write_statistics(fgTotalStats, grid_texts::total_stats_values(*userlist_));
}

void frmMain::populate_fgusers()
{
    if (!userlist_) {
        fgUsers->setRows(1);
        return;
    }
    // The cell shows the nickname escaped; the row knows its user.
    fgUsers->setRowSource(std::make_unique<UserListRows>(userlist_));
}

void frmMain::populate_fguserstats(const QString& nickname)
{
    if (!userlist_) return;
    const std::int64_t index = userlist_->userexists(nickname.toStdString());
    if (index >= 0) show_user_statistics(index);
}

// The top-left cell shows the nickname as text; the user behind it is kept
// with the cell's row, so a name with controls in it is still found.
void frmMain::show_user_statistics(std::int64_t index)
{
    const clsUser& user = userlist_->user_index(index);
    fgUserStats->setTextMatrix(0, 0, grid_texts::shown_name(user.user()));
    fgUserStats->setRowData(0, index);
    write_statistics(fgUserStats, grid_texts::user_stats_values(user.filelist()));
}

const clsUser* frmMain::selected_user() const
{
    if (!userlist_ || fgUserStats->TextMatrix(0, 0).isEmpty()) return nullptr;
    const std::int64_t index = fgUserStats->RowData(0);
    return index >= 0 && index < userlist_->numUsers() ? &userlist_->user_index(index) : nullptr;
}

void frmMain::fgUsers_Click()
{
    const int row = fgUsers->MouseRow();
    if (fgUsers->MouseCol() != grid_texts::kNicknameColumn || row <= 0 || !data_loaded_ || !userlist_) return;
    show_user_statistics(fgUsers->RowData(row));
}

// The arrow keys in the nickname column pick a user as a click does.
void frmMain::fgUsers_RowColChange()
{
    const int row = fgUsers->Row();
    if (fgUsers->Col() != grid_texts::kNicknameColumn || row <= 0 || !data_loaded_ || !userlist_) return;
    show_user_statistics(fgUsers->RowData(row));
}

void frmMain::cmdViewFiles_Click()
{
    if (!data_loaded_) return;
    const clsUser* user = selected_user();
    if (!user) return;
    const ScopedCursor busy(Qt::WaitCursor); // a big list takes a moment
    if (!files_) files_ = new frmUserFiles(this);
    files_->show_user_files(userlist_, QString::fromStdString(user->user()));
}

void frmMain::cmdSkippedLines_Click()
{
    if (!data_loaded_) return;
    if (!skipped_) skipped_ = new frmSkippedLines(this);
    skipped_->show_skipped_lines(summary_);
}

bool frmMain::wait_for_history_count()
{
    QProgressDialog progress(tr("Counting the transfers of every day for History..."), tr("Cancel"), 0, 1000, this);
    progress.setWindowTitle(tr("History"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Shown after the delay whatever the progress: the dialog's own estimate
    // starts again at each value that is still the first.
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    progress.setValue(0);
    QTimer::singleShot(progress_delay_ms_ >= 0 ? progress_delay_ms_ : FolderLoad::kProgressDelayMs, &progress,
                       &QProgressDialog::show);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (history_count_->done() || progress.wasCanceled()) {
            loop.quit();
            return;
        }
        const int value = static_cast<int>(history_count_->progress() * 1000);
        if (value != progress.value()) progress.setValue(value);
    });
    waiting_for_history_ = true;
    poll.start();
    loop.exec();
    waiting_for_history_ = false;
    if (history_count_->done()) return true;
    // Stopped, or the program ends: a later History counts afresh.
    history_count_.reset();
    return false;
}

void frmMain::mnuHistory_Click()
{
    if (!data_loaded_ || !userlist_ || waiting_for_history_) return;
    if (!history_) {
        // Counted since the load ended, on a thread of its own.
        if (!history_count_) history_count_ = std::make_unique<HistoryCount>(userlist_);
        if (!history_count_->done() && !wait_for_history_count()) return;
        std::shared_ptr<const TransferHistory> history = history_count_->history();
        if (!history) {
            history_count_.reset();
            QMessageBox::warning(this, tr("History"), tr("History could not be counted: not enough memory."));
            return;
        }
        history_ = new frmHistory(userlist_, std::move(history), summary_, this);
    }
    history_->show();
    history_->raise();
    history_->activateWindow();
}

void frmMain::mnuNewWindow_Click() { launch_window_(QCoreApplication::applicationFilePath()); }

void frmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // Taken after a load too, to say why it loads nothing.
    if (!load_ && !dropped_folder(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* event)
{
    const QString folder = dropped_folder(event->mimeData());
    if (folder.isEmpty() || load_) return;
    event->acceptProposedAction();
    if (data_loaded_) {
        say_one_folder_per_window();
        return;
    }
    // The drop is over before the load asks anything.
    QTimer::singleShot(0, this, [this, folder] { openFolder(folder); });
}

void frmMain::cmdQuit_Click() { end_program(); }

void frmMain::mnuExit_Click()
{
    userlist_.reset();
    end_program();
}

void frmMain::mnuAbout_Click()
{
    if (!about_) about_ = new frmAbout(this);
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void frmMain::Hyperlink_Click()
{
    // Whether a mail program answers is not ours to report.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kAuthorMailAddress)));
}

void frmMain::fgUsers_MouseDown(int button, int, int x, int y) { open_menu_on_right_button(mnuPopup, button, *fgUsers, x, y); }
void frmMain::fgUserStats_MouseDown(int button, int, int x, int y)
{
    open_menu_on_right_button(mnuUserStats, button, *fgUserStats, x, y);
}
void frmMain::fgTotalStats_MouseDown(int button, int, int x, int y)
{
    open_menu_on_right_button(mnuTotalStats, button, *fgTotalStats, x, y);
}

void frmMain::mnuCopy_Click() { copy_selection(*fgUsers); }
void frmMain::mnuCopyUserStats_Click() { copy_selection(*fgUserStats); }
void frmMain::mnuTotalCopy_Click() { copy_selection(*fgTotalStats); }

void frmMain::mnuSortAsc_Click() { sort_by_clicked_column(*fgUsers, true, user_list_sort_keys()); }
void frmMain::mnSortDes_Click() { sort_by_clicked_column(*fgUsers, false, user_list_sort_keys()); }

} // namespace brimwold
