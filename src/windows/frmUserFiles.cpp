#include "frmUserFiles.h"

#include "design_sizes.h"
#include "designed_layout.h"
#include "grid_commands.h"
#include "grid_texts/grid_texts.h"
#include "row_sources.h"
#include "twips.h"
#include "program_settings.h"
#include "window_parts.h"

#include <QScrollBar>

#include <array>

namespace brimwold {

namespace {
// Size, time taken, speed, date and time: figures that get the room they need.
constexpr int kFirstNameFreeColumn = 1;
// These are columns 1 to 5 of the grid's seven. The name in column 0 is left out because it is cut
// with an ellipsis instead of being given room.
constexpr int kFigureColumns = 5;
} // namespace

frmUserFiles::frmUserFiles(QWidget* main_window) : QWidget(main_window, Qt::Window), main_window_(main_window)
{
    setWindowTitle(tr("File List"));
    use_design_font(this);
    // The designed size is the least; a larger window gives the grid the room.
    setMinimumSize(twips_to_pixels(10635, this), twips_to_pixels(4815, this));
    resize(minimumSize());

    frmFileList = make_frame(this, tr("File List"), {120, 120, 10455, 4575}, tr("Yes, a good frame."));
    fgUserFiles = make_grid(frmFileList, QStringLiteral("fgUserFiles"), 20, 7, 1, 0, {120, 240, 10215, 3735},
                            tr("Ah, a list of files, good find sir."));
    cmbUlOrDL = new QComboBox(frmFileList);
    cmbUlOrDL->addItems({tr("Uploads"), tr("Downloads")});
    place(cmbUlOrDL, 8640, 4080, design::kDropDownWidth, 315);
    cmbUlOrDL->setToolTip(tr("Perform a selection."));
    cmdReturn = new QPushButton(tr("&Close"), frmFileList);
    place(cmdReturn, 240, 4200, design::kButtonWidth, 375);
    cmdReturn->setToolTip(tr("A perfectly normal looking close button... OR IS IT!"));

    mnuFilesCopy = new QMenu(tr("Copy"), this);
    mnuCopy = mnuFilesCopy->addAction(tr("Copy"));
    mnuSortAsc = mnuFilesCopy->addAction(tr("Sort Ascending"));
    mnuSortDes = mnuFilesCopy->addAction(tr("Sort Descending"));

    add_close_keys(this, [this] { cmdReturn_Click(); });
    describe_for_screen_readers(frmFileList, tr("File list"), tr("The files of the user the window names"));
    describe_for_screen_readers(fgUserFiles, tr("Files"),
                                tr("Each upload or download with its size, time taken, speed, date and time; the "
                                   "menu key sorts by the current column"));
    describe_for_screen_readers(cmbUlOrDL, tr("Uploads or downloads"), tr("Which of the user's transfers are listed"));
    describe_for_screen_readers(cmdReturn, tr("Close"), tr("Closes the file list"));

    designed_ = new DesignedLayout(this);
    designed_->add(frmFileList, DesignedLayout::kGrows);
    designed_->add(fgUserFiles, DesignedLayout::kGrows);
    designed_->add(cmbUlOrDL, DesignedLayout::kMovesRightAndDown);
    designed_->add(cmdReturn, DesignedLayout::kMovesDown);
    designed_size_ = minimumSize();

    connect(cmbUlOrDL, &QComboBox::activated, this, &frmUserFiles::cmbUlOrDL_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmUserFiles::cmdReturn_Click);
    connect(fgUserFiles, &FlexGrid::MouseDown, this, &frmUserFiles::fgUserFiles_MouseDown);
    connect(mnuCopy, &QAction::triggered, this, &frmUserFiles::mnuCopy_Click);
    connect(mnuSortAsc, &QAction::triggered, this, &frmUserFiles::mnuSortAsc_Click);
    connect(mnuSortDes, &QAction::triggered, this, &frmUserFiles::mnuSortDes_Click);
}

void frmUserFiles::show_user_files(std::shared_ptr<const clsUserlist> users, const QString& nickname)
{
    users_ = std::move(users);
    shown_user_ = nickname;
    setWindowTitle(tr("%1's File List").arg(grid_texts::shown_name(nickname.toStdString())));
    const bool opening = !isVisible();
    populate_file_list(nickname); // first: the list may widen the window
    // Where it was last, or else over the main window rather than where the
    // window manager would drop it.
    if (opening && !program_settings::restore_window(this, QStringLiteral("file list"))) place_over(this, main_window_, size());
    show();
    raise();
    activateWindow();
}

void frmUserFiles::hideEvent(QHideEvent* event)
{
    program_settings::keep_window(this, QStringLiteral("file list"));
    QWidget::hideEvent(event);
}

// Runs after each Clear, which empties the headers and their bold type. Setting the widths anew
// also takes back what widenColumnToFit added for the last list.
void frmUserFiles::init_file_grid()
{
    fgUserFiles->setColWidth(0, design::kFileNameColumn);
    fgUserFiles->setColWidth(1, design::kFileSizeColumn);
    fgUserFiles->setColWidth(2, design::kTimeTakenColumn);
    // Ten twips is below the 15 that setColWidth asks for, so this column is hidden. It is there
    // for the sort commands below.
    fgUserFiles->setColWidth(FileListRows::kSizeKeyColumn, 10);
    fgUserFiles->setColAlignment(0, FlexGrid::kAlignLeftCentre);
    fgUserFiles->setColElide(0, true);
    const QStringList headers = grid_texts::file_list_headers();
    for (int c = 0; c < headers.size(); ++c) {
        fgUserFiles->setTextMatrix(0, c, headers[c]);
        fgUserFiles->setCellBold(0, c, true);
    }
    set_grid_colours(fgUserFiles);
}

void frmUserFiles::populate_file_list(const QString& p_user)
{
    const clsUser* user = users_ ? users_->user_info(p_user.toStdString()) : nullptr;
    fgUserFiles->Clear();
    init_file_grid();
    // Back to the designed size before the early return, so an empty list does not keep the width
    // of the one before.
    grow_by(0);
    // The word comes from the drop-down's own text: "Uploads" loses its last letter and becomes
    // "upload". New wording for the items would change what is looked up here.
    const QString word = cmbUlOrDL->currentText().chopped(1).toLower();
    const Direction direction = direction_from_word(word.toStdString());
    // No user list, an unknown nickname or an unknown direction leaves the header row alone.
    if (!user || direction == Direction::none) {
        fgUserFiles->setRows(1);
        return;
    }
    auto rows = std::make_unique<FileListRows>(users_, user->filelist(), direction);
    // The longest text of each figure column: only these are measured.
    std::array<QString, kFirstNameFreeColumn + kFigureColumns> longest;
    // Must be done before the source is moved into the grid, as `rows` is null afterwards. The
    // array is indexed by column number, so its slot 0 stays unused.
    for (int c = kFirstNameFreeColumn; c < kFirstNameFreeColumn + kFigureColumns; ++c) {
        longest[static_cast<std::size_t>(c)] = rows->longestText(c);
    }
    fgUserFiles->setRowSource(std::move(rows));
    int added = 0;
    for (int c = kFirstNameFreeColumn; c < kFirstNameFreeColumn + kFigureColumns; ++c) {
        // A column that has room already adds 0. If two columns grow by 12 and 8 pixels, the
        // window, frame and grid grow by 20.
        added += fgUserFiles->widenColumnToFit(c, longest[static_cast<std::size_t>(c)]);
    }
    grow_by(added);
    // A new list starts at its names, whatever the last one was scrolled to.
    fgUserFiles->horizontalScrollBar()->setValue(fgUserFiles->horizontalScrollBar()->minimum());
}

// The window as designed, at least `dx` pixels wider: the grid and its
// frame grow, the drop-down keeps its place at the right. A window the user
// made larger keeps its size; one at its least follows the list's width.
void frmUserFiles::grow_by(int dx)
{
    const bool least = size() == minimumSize();
    setMinimumSize(designed_size_.width() + dx, designed_size_.height());
    if (!isMaximized()) resize(least ? minimumSize() : size().expandedTo(minimumSize()));
    designed_->follow();
}

void frmUserFiles::cmbUlOrDL_Click()
{
    const ScopedCursor busy(Qt::WaitCursor); // a big list takes a moment
    populate_file_list(shown_user_);
}

void frmUserFiles::cmdReturn_Click()
{
    hide();
    main_window_->show();
    main_window_->raise();
    main_window_->activateWindow();
}

void frmUserFiles::fgUserFiles_MouseDown(int button, int, int x, int y)
{
    open_menu_on_right_button(mnuFilesCopy, button, *fgUserFiles, x, y);
}

void frmUserFiles::mnuCopy_Click() { copy_selection(*fgUserFiles); }
void frmUserFiles::mnuSortAsc_Click()
{
    // Pairs the visible size column with the hidden key column for the sort; mnuSortDes_Click must
    // pass the same pair.
    sort_by_clicked_column(*fgUserFiles, true, {{FileListRows::kSizeColumn, FileListRows::kSizeKeyColumn}});
}

void frmUserFiles::mnuSortDes_Click()
{
    sort_by_clicked_column(*fgUserFiles, false, {{FileListRows::kSizeColumn, FileListRows::kSizeKeyColumn}});
}

} // namespace brimwold
