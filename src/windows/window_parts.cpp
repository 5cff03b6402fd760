#include "window_parts.h"

#include "design_sizes.h"
#include "grid_texts/grid_texts.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

namespace brimwold {

namespace {
constexpr double kDesignPointSize = 8.25;
// The desktop font the designs sit beside: Windows' and Qt's own default.
constexpr double kDesktopPointSize = 9.0;
constexpr double kSmallestPointSize = 6.0;
// In pixels, unlike the widths from design, because it is added to a measured text width.
constexpr int kButtonMargins = 16;
constexpr int kDropDownMargins = 30; // and the arrow
} // namespace

QList<FixedText> fixed_texts()
{
    QList<FixedText> texts;
    const auto add = [&texts](const QStringList& list, int twips, bool bold, int margins) {
        for (const QString& text : list) texts.append({text, twips, bold, margins});
    };
    const QStringList users = grid_texts::user_list_headers();
    add(users, design::kUserListColumn, true, FlexGrid::kCellPadding);
    const QStringList values = grid_texts::statistics_column_headers();
    add({values[0]}, design::kUploadedColumn, true, FlexGrid::kCellPadding);
    add({values[1]}, design::kDownloadedColumn, true, FlexGrid::kCellPadding);
    add(grid_texts::user_stats_labels() + grid_texts::total_stats_labels(), design::kLabelColumn, true,
        FlexGrid::kCellPadding);
    const QStringList files = grid_texts::file_list_headers();
    add({files[0]}, design::kFileNameColumn, true, FlexGrid::kCellPadding);
    add({files[1]}, design::kFileSizeColumn, true, FlexGrid::kCellPadding);
    add({files[2]}, design::kTimeTakenColumn, true, FlexGrid::kCellPadding);
    add(files.mid(3), FlexGrid::kDefaultColumnTwips, true, FlexGrid::kCellPadding);
    // As the buttons and drop-down show them, without their mnemonics.
    const auto shown = [](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).remove(u'&');
    };
    add({shown("brimwold::frmMain", "&Generate"), shown("brimwold::frmMain", "&Quit"), shown("brimwold::frmMain", "View Files"),
         shown("brimwold::frmUserFiles", "&Close")},
        design::kButtonWidth, false, kButtonMargins);
    add({shown("brimwold::frmUserFiles", "Uploads"), shown("brimwold::frmUserFiles", "Downloads")}, design::kDropDownWidth, false,
        kDropDownMargins);
    return texts;
}

double design_scale()
{
    const QFont desktop = QApplication::font();
    const double points = desktop.pointSizeF() > 0 ? desktop.pointSizeF() : desktop.pixelSize() * 72.0 / 96.0;
    return std::max(1.0, points / kDesktopPointSize);
}

double design_point_size()
{
    static const double size = [] {
        const QWidget probe; // for the screen's resolution
        const QList<FixedText> texts = fixed_texts();
        QFont font = QApplication::font();
        const double scale = design_scale();
        for (double points = kDesignPointSize * scale; points > kSmallestPointSize * scale; points -= 0.25) {
            font.setPointSizeF(points);
            QFont bold = font;
            bold.setBold(true);
            const QFontMetrics plain_metrics(font);
            const QFontMetrics bold_metrics(bold);
            const bool all_fit = std::all_of(texts.begin(), texts.end(), [&](const FixedText& t) {
                const QFontMetrics& metrics = t.bold ? bold_metrics : plain_metrics;
                return metrics.horizontalAdvance(t.text) + t.margins <= twips_to_pixels(t.twips, &probe);
            });
            if (all_fit) return points;
        }
        return kSmallestPointSize * design_scale();
    }();
    return size;
}

void use_design_font(QWidget* window)
{
    // Starts from the window's own font, so that only the size changes and family and weight stay.
    QFont font = window->font();
    font.setPointSizeF(design_point_size());
    window->setFont(font);
}

// The rectangle holds twips, not pixels, so it must go through place and not straight to
// setGeometry. The parent owns the frame.
QGroupBox* make_frame(QWidget* parent, const QString& title, QRect twips, const QString& tooltip)
{
    auto* frame = new QGroupBox(title, parent);
    place(frame, twips.x(), twips.y(), twips.width(), twips.height());
    frame->setToolTip(tooltip);
    return frame;
}

FlexGrid* make_grid(QWidget* parent, const QString& name, int rows, int cols, int fixed_rows, int fixed_cols,
                    QRect twips, const QString& tooltip)
{
    auto* grid = new FlexGrid(rows, cols, fixed_rows, fixed_cols, parent);
    grid->setObjectName(name);
    place(grid, twips.x(), twips.y(), twips.width(), twips.height());
    grid->setToolTip(tooltip);
    grid->setBackColor(kCellBack);
    // The parent's palette is read once here, so the fixed cells keep these colours if that
    // palette changes later.
    grid->setFixedColors(parent->palette().color(QPalette::Button), parent->palette().color(QPalette::ButtonText));
    return grid;
}

void set_grid_colours(FlexGrid* grid)
{
    grid->setBackColorSel(kSelectedBack);
    grid->setForeColorSel(kSelectedText);
    grid->setForeColor(kCellText);
}

// Qt stacks override cursors, so nested objects each bring back the one before. The destructor
// does this on early returns and exceptions too.
ScopedCursor::ScopedCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }

ScopedCursor::~ScopedCursor() { QGuiApplication::restoreOverrideCursor(); }

} // namespace brimwold

namespace brimwold {

QRect fit_inside(QRect wanted, const QRect& area)
{
    wanted.setWidth(std::min(wanted.width(), area.width()));
    wanted.setHeight(std::min(wanted.height(), area.height()));
    if (wanted.right() > area.right()) wanted.moveRight(area.right());
    if (wanted.bottom() > area.bottom()) wanted.moveBottom(area.bottom());
    if (wanted.left() < area.left()) wanted.moveLeft(area.left());
    if (wanted.top() < area.top()) wanted.moveTop(area.top());
    return wanted;
}

namespace {

// The free area (without panels) of the screen under `frame`'s centre.
QRect available_area_for(const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : frame;
}

} // namespace

void place_over(QWidget* window, const QWidget* over, QSize size)
{
    const QRect over_frame = over->frameGeometry();
    const QSize frame = window->frameGeometry().size() != window->size()
                            ? window->frameGeometry().size() - window->size()
                            : over_frame.size() - over->size();
    // Never smaller than the window can be: it would be placed for a size it cannot take.
    QRect wanted(QPoint(), size.expandedTo(window->minimumSizeHint()) + frame);
    wanted.moveCenter(over_frame.center());
    const QRect fitted = fit_inside(wanted, available_area_for(over_frame));
    window->resize(fitted.size() - frame);
    window->move(fitted.topLeft());
}

void describe_for_screen_readers(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void add_close_keys(QWidget* window, std::function<void()> close)
{
    auto* action = new QAction(window);
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key)) keys << key;
    }
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, std::move(close));
    window->addAction(action);
}

} // namespace brimwold
