#pragma once

#include "history/transfer_history.h"

#include <QLocale>
#include <QWidget>

#include <vector>

namespace brimwold {

// Megabytes uploaded and downloaded per step as paired bars, with a value
// axis and step labels in the user's regional settings. A bar's figures
// show in its tooltip; a click on a bar says which.
class HistoryChart final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryChart(QWidget* parent = nullptr);

    void setBars(std::vector<TransferHistory::DayTally> bars, Step step);
    const std::vector<TransferHistory::DayTally>& bars() const { return bars_; }
    Step step() const { return step_; }
    // The bar under a point of the widget, or -1.
    int barAt(QPoint point) const;
    // Where a bar is drawn (both halves), for tests and tooltips.
    QRect barRect(int bar) const;
    // Where the legend is drawn: below the step labels, inside the chart.
    QRect legendRect() const;
    // The bar's label as the axis would show it, and its tooltip.
    QString barLabel(int bar) const;
    QString barToolTip(int bar) const;

    // The colours of the two directions, readable on the palette's base.
    QColor uploadColour() const;
    QColor downloadColour() const;

    QSize sizeHint() const override { return {640, 220}; }
    QSize minimumSizeHint() const override { return {240, 140}; }

signals:
    void barClicked(int bar);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect plot_area() const;

    std::vector<TransferHistory::DayTally> bars_;
    Step step_ = Step::day;
    double top_ = 1; // megabytes at the top of the axis
    QLocale locale_;
};

} // namespace brimwold
