#include "HistoryChart.h"

#include "grid_texts/grid_texts.h"
#include "history_rows.h"
#include "windows/contrast.h"

#include <QDate>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace brimwold {

namespace {

constexpr double kMegabyte = 1e6;
constexpr int kTicks = 4;

// A round number at or above `value`: 1, 2 or 5 times a power of ten.
double round_up(double value)
{
    // The result must stay above zero even when all tallies are zero, as bar heights are divided
    // by it. For 37 the power is 10, the steps try 10, 20 and 50, and 50 is returned.
    if (value <= 0) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 5.0, 10.0}) {
        if (value <= step * power) return step * power;
    }
    return 10 * power;
}

} // namespace

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    // Qt then does not clear the background first, so paintEvent has to fill the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HistoryChart::setBars(std::vector<TransferHistory::DayTally> bars, Step step)
{
    bars_ = std::move(bars);
    step_ = step;
    double most = 0;
    // Both directions share one scale, so their bars can be compared. A largest tally of
    // 37,000,000 bytes gives 37 and a top of 50.
    for (const TransferHistory::DayTally& bar : bars_) most = std::max({most, bar.uploaded, bar.downloaded});
    top_ = round_up(most / kMegabyte);
    update();
}

QColor HistoryChart::uploadColour() const
{
    return is_dark(palette().color(QPalette::Base)) ? QColor(0x6C, 0xB4, 0xF0) : QColor(0x1F, 0x5F, 0xAF);
}

QColor HistoryChart::downloadColour() const
{
    return is_dark(palette().color(QPalette::Base)) ? QColor(0xF5, 0xB0, 0x4C) : QColor(0xC8, 0x5A, 0x00);
}

QRect HistoryChart::plot_area() const
{
    const QFontMetrics metrics(font());
    const int left = metrics.horizontalAdvance(grid_texts::two_decimals(top_, locale_)) + 12;
    const int top = metrics.height() / 2 + 4;
    // Below: the step labels, the legend, and their gaps.
    const int below = 2 * metrics.height() + 14;
    return QRect(left, top, std::max(1, width() - left - 8), std::max(1, height() - top - below));
}

QRect HistoryChart::legendRect() const
{
    const QFontMetrics metrics(font());
    const QRect area = plot_area();
    const int width = 2 * metrics.height() + metrics.horizontalAdvance(tr("MB uploaded")) + metrics.height()
                    + metrics.horizontalAdvance(tr("MB downloaded"));
    return QRect(area.left(), area.bottom() + metrics.height() + 8, width, metrics.height());
}

QRect HistoryChart::barRect(int bar) const
{
    const QRect area = plot_area();
    const double slot = static_cast<double>(area.width()) / static_cast<double>(std::max<std::size_t>(1, bars_.size()));
    // Each slot ends one pixel before the next begins, so rounding leaves no gaps between them.
    // Three bars over 100 pixels get widths of 33, 33 and 34.
    const int left = area.left() + static_cast<int>(slot * bar);
    const int right = area.left() + static_cast<int>(slot * (bar + 1));
    return QRect(QPoint(left, area.top()), QPoint(std::max(left, right - 1), area.bottom()));
}

int HistoryChart::barAt(QPoint point) const
{
    const QRect area = plot_area();
    if (bars_.empty() || !area.contains(point)) return -1;
    // Found from x, then checked against the drawn slots, which are rounded.
    const auto count = static_cast<int>(bars_.size());
    // The guess can be one off: with three bars over 100 pixels, offset 33 gives 0.99, so bar 0,
    // whose slot ends at 32. Trying the neighbours finds bar 1.
    const int guess = static_cast<int>(static_cast<double>(point.x() - area.left()) * count / area.width());
    for (int bar = std::max(0, guess - 1); bar <= std::min(count - 1, guess + 1); ++bar) {
        if (barRect(bar).contains(point)) return bar;
    }
    return -1;
}

QString HistoryChart::barLabel(int bar) const
{
    const DayNumber start = bars_[static_cast<std::size_t>(bar)].day;
    const QDate date = qdate_of(start);
    switch (step_) {
    case Step::day: return locale_.toString(date, QLocale::ShortFormat);
    case Step::week: return QString::fromStdString(step_label(start, Step::week));
    case Step::month: return locale_.toString(date, QStringLiteral("MMM yyyy"));
    case Step::year: return locale_.toString(date, QStringLiteral("yyyy"));
    }
    return {};
}

QString HistoryChart::barToolTip(int bar) const
{
    const TransferHistory::DayTally& t = bars_[static_cast<std::size_t>(bar)];
    return tr("%1\n%2 MB up in %3 transfers\n%4 MB down in %5 transfers")
        .arg(barLabel(bar), grid_texts::megabytes(t.uploaded, locale_), locale_.toString(static_cast<qlonglong>(t.uploads)),
             grid_texts::megabytes(t.downloaded, locale_), locale_.toString(static_cast<qlonglong>(t.downloads)));
}

void HistoryChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QColor text = palette().color(QPalette::Text);
    QColor grid = text;
    grid.setAlphaF(0.2F);
    const QFontMetrics metrics(font());
    const QRect area = plot_area();

    if (bars_.empty()) {
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter, tr("No transfers in this period"));
        return;
    }
    // The value axis: lines at round megabytes.
    const double top = top_;
    for (int tick = 0; tick <= kTicks; ++tick) {
        const int y = area.bottom() - area.height() * tick / kTicks;
        painter.setPen(grid);
        painter.drawLine(area.left(), y, area.right(), y);
        painter.setPen(text);
        const QString value = grid_texts::two_decimals(top * tick / kTicks, locale_);
        painter.drawText(QRect(0, y - metrics.height() / 2, area.left() - 6, metrics.height()), Qt::AlignRight | Qt::AlignVCenter, value);
    }
    // Paired bars, upload left and download right.
    const auto height_of = [&](double bytes) { return static_cast<int>(std::lround(bytes / kMegabyte / top * area.height())); };
    for (int bar = 0; bar < static_cast<int>(bars_.size()); ++bar) {
        const QRect slot = barRect(bar);
        const int gap = slot.width() >= 6 ? std::max(1, slot.width() / 8) : 0;
        const int half = std::max(1, (slot.width() - 2 * gap) / 2);
        const TransferHistory::DayTally& t = bars_[static_cast<std::size_t>(bar)];
        const int up = height_of(t.uploaded);
        const int down = height_of(t.downloaded);
        painter.fillRect(QRect(slot.left() + gap, area.bottom() - up + 1, half, up), uploadColour());
        painter.fillRect(QRect(slot.left() + gap + half, area.bottom() - down + 1, half, down), downloadColour());
    }
    // Step labels, as many as fit.
    painter.setPen(text);
    int next_free = area.left();
    for (int bar = 0; bar < static_cast<int>(bars_.size()); ++bar) {
        const QRect slot = barRect(bar);
        const QString label = barLabel(bar);
        const int label_width = metrics.horizontalAdvance(label);
        const int x = std::max(slot.center().x() - label_width / 2, 0);
        if (x < next_free || x + label_width > width()) continue;
        painter.drawText(x, area.bottom() + metrics.ascent() + 4, label);
        next_free = x + label_width + metrics.horizontalAdvance(QStringLiteral("  "));
    }
    // The legend.
    const int legend_y = legendRect().top();
    int x = legendRect().left();
    for (const auto& [colour, name] : {std::pair{uploadColour(), tr("MB uploaded")},
                                       std::pair{downloadColour(), tr("MB downloaded")}}) {
        painter.fillRect(QRect(x, legend_y + 2, metrics.height() - 4, metrics.height() - 4), colour);
        x += metrics.height();
        painter.drawText(x, legend_y + metrics.ascent(), name);
        x += metrics.horizontalAdvance(name) + metrics.height();
    }
}

bool HistoryChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int bar = barAt(help->pos());
        if (bar < 0) {
            QToolTip::hideText();
        } else {
            // Passing the slot's rectangle lets Qt hide the tip once the pointer leaves that bar.
            QToolTip::showText(help->globalPos(), barToolTip(bar), this, barRect(bar));
        }
        return true;
    }
    return QWidget::event(event);
}

void HistoryChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // The place of release decides which bar counts, not the place of the press; outside the slots
    // nothing is emitted.
    const int bar = barAt(event->position().toPoint());
    if (bar >= 0) emit barClicked(bar);
}

} // namespace brimwold
