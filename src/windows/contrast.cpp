/*
 * Scores how well two colours read against each other and chooses text colours by that score. A
 * colour passes through linear and relative_luminance to one brightness figure; contrast_ratio
 * sets two such figures against each other, and is_dark and readable_on weigh a background against
 * black and white with it. dark_palette stands apart and uses fixed colours.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace brimwold {

namespace {

double linear(double channel)
{
    // Undoes sRGB's gamma for a channel in 0..1: 0.5 gives about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relative_luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // Lighter over darker, so argument order doesn't matter; 0.05 keeps black from dividing by
    // zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The two ratios meet at a luminance near 0.179, so mid grey 128 (about 0.216) isn't dark.
bool is_dark(const QColor& back) { return contrast_ratio(back, Qt::white) > contrast_ratio(back, Qt::black); }

QColor readable_on(const QColor& back, const QColor& preferred)
{
    if (contrast_ratio(back, preferred) >= kReadableContrast) return preferred;
    // The better of the two is at least about 4.58, above kReadableContrast; a tie gives black.
    return contrast_ratio(back, Qt::black) >= contrast_ratio(back, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette dark_palette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(102, 170, 255));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    // Must follow the calls above, which set every colour group and would overwrite these greys.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    }
    return p;
}

} // namespace brimwold
