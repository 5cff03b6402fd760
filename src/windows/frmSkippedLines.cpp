#include "frmSkippedLines.h"

#include "grid_commands.h"
#include "grid_texts/import_summary_text.h"
#include "program_settings.h"
#include "window_parts.h"

#include <QVBoxLayout>

namespace brimwold {

namespace {
constexpr int kLogColumn = 0;
constexpr int kLineColumn = 1;
constexpr int kReasonColumn = 2;
constexpr int kTextColumn = 3;
} // namespace

frmSkippedLines::frmSkippedLines(QWidget* main_window) : QWidget(main_window, Qt::Window)
{
    setWindowTitle(tr("Lines Not Understood"));
    use_design_font(this);
    resize(760, 360);
    program_settings::restore_window(this, QStringLiteral("lines not understood"));

    lblSummary = new QLabel(this);
    lblSummary->setWordWrap(true);
    // Placed by the layout below, not by its twips.
    fgSkipped = make_grid(this, QStringLiteral("fgSkipped"), 1, 4, 1, 0, {0, 0, 1440, 1440},
                          tr("Right click to copy or sort."));
    set_grid_colours(fgSkipped);
    fgSkipped->setColWidth(kLogColumn, 1500);
    fgSkipped->setColWidth(kLineColumn, 800);
    fgSkipped->setColWidth(kReasonColumn, 3200);
    fgSkipped->setColWidth(kTextColumn, 8000);
    fgSkipped->setColAlignment(kTextColumn, FlexGrid::kAlignLeftCentre);
    fgSkipped->setColElide(kTextColumn, true);
    const QStringList headers = {tr("Log"), tr("Line"), tr("Reason"),
                                 tr("Text")};
    for (int c = 0; c < headers.size(); ++c) {
        fgSkipped->setTextMatrix(0, c, headers[c]);
        fgSkipped->setCellBold(0, c, true);
    }
    cmdClose = new QPushButton(tr("&Close"), this);
    add_close_keys(this, [this] { close(); });
    describe_for_screen_readers(lblSummary, tr("Summary"), tr("How many lines were not understood"));
    describe_for_screen_readers(fgSkipped, tr("Lines not understood"),
                                tr("Each line with its log, line number, reason and text"));
    describe_for_screen_readers(cmdClose, tr("Close"), tr("Closes the list"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(fgSkipped, 1);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);

    mnuSkipped = new QMenu(QStringLiteral("Skipped"), this);
    mnuCopy = mnuSkipped->addAction(tr("&Copy"));
    mnuSortAsc = mnuSkipped->addAction(tr("Sort Ascending"));
    mnuSortDes = mnuSkipped->addAction(tr("Sort Descending"));

    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(fgSkipped, &FlexGrid::MouseDown, this, &frmSkippedLines::fgSkipped_MouseDown);
    connect(mnuCopy, &QAction::triggered, this, [this] { copy_selection(*fgSkipped); });
    connect(mnuSortAsc, &QAction::triggered, this, [this] { sort_by_clicked_column(*fgSkipped, true); });
    connect(mnuSortDes, &QAction::triggered, this, [this] { sort_by_clicked_column(*fgSkipped, false); });
}

void frmSkippedLines::hideEvent(QHideEvent* event)
{
    program_settings::keep_window(this, QStringLiteral("lines not understood"));
    QWidget::hideEvent(event);
}

void frmSkippedLines::show_skipped_lines(const ImportSummary& summary)
{
    const QLocale locale;
    std::int64_t kept = 0;
    std::int64_t all = 0;
    for (const LogReadCount* log : {&summary.uploads, &summary.downloads}) {
        kept += static_cast<std::int64_t>(log->skipped.size());
        all += log->not_understood;
    }
    fgSkipped->beginFill();
    fgSkipped->setRows(static_cast<int>(kept) + 1);
    int row = 0;
    for (const LogReadCount* log : {&summary.uploads, &summary.downloads}) {
        for (const SkippedLine& line : log->skipped) {
            ++row;
            fgSkipped->setTextMatrix(row, kLogColumn, grid_texts::shown_file_of(*log, line));
            fgSkipped->setTextMatrix(row, kLineColumn, QString::number(line.line_number));
            fgSkipped->setTextMatrix(row, kReasonColumn, grid_texts::shown_reason(line));
            fgSkipped->setTextMatrix(row, kTextColumn, grid_texts::shown_line(line));
        }
    }
    fgSkipped->endFill();
    QString text = all == 1 ? tr("%1 line not understood.").arg(locale.toString(static_cast<qlonglong>(all)))
                            : tr("%1 lines not understood.").arg(locale.toString(static_cast<qlonglong>(all)));
    if (kept < all) {
        text += tr(" The first %1 of each log are listed.").arg(locale.toString(static_cast<qlonglong>(kKeptSkippedLines)));
    }
    lblSummary->setText(text);
    show();
    raise();
    activateWindow();
}

void frmSkippedLines::fgSkipped_MouseDown(int button, int, int x, int y)
{
    open_menu_on_right_button(mnuSkipped, button, *fgSkipped, x, y);
}

} // namespace brimwold
