#include "pictures.h"

#include <QCoreApplication>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace brimwold {

namespace {

const QColor kInk(45, 45, 143);
const QColor kLavender(192, 189, 215);
const QColor kSlate(95, 95, 143);

// Bars rising like a transfer chart, upload and download side by side.
void draw_bars(QPainter& p, const QRect& area)
{
    static constexpr int kHeights[] = {30, 55, 42, 70, 62, 88, 76, 95};
    const int n = static_cast<int>(std::size(kHeights));
    const int step = area.width() / n;
    for (int i = 0; i < n; ++i) {
        const int h = area.height() * kHeights[i] / 100;
        const QRect up(area.left() + i * step + 2, area.bottom() - h, step / 2 - 2, h);
        const QRect down(up.right() + 2, area.bottom() - h * 3 / 4, step / 2 - 4, h * 3 / 4);
        p.fillRect(up, QColor(128, 128, 255));
        p.fillRect(down, kLavender);
    }
}

// The system's family for a style: "Serif" and "Sans Serif" are names of
// Linux's font configuration that Windows does not know.
QFont font_of(QFont::StyleHint style)
{
    QFont font;
    font.setStyleHint(style);
    font.setFamily(font.defaultFamily());
    return font;
}

QPixmap draw_card(QSize size, const QString& title, const QString& subtitle)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, kInk);
    sky.setColorAt(1, kSlate);
    p.fillRect(pixmap.rect(), sky);

    const QRect chart(size.width() / 10, size.height() / 2, size.width() * 8 / 10, size.height() * 2 / 5);
    draw_bars(p, chart);
    p.setPen(QPen(kLavender, 2));
    p.drawLine(chart.bottomLeft(), chart.bottomRight());

    QFont big = font_of(QFont::Serif);
    big.setPixelSize(size.height() / 5);
    big.setBold(true);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QRect(0, size.height() / 12, size.width(), size.height() / 4), Qt::AlignCenter, title);
    QFont small = font_of(QFont::SansSerif);
    small.setPixelSize(size.height() / 16);
    p.setFont(small);
    p.setPen(kLavender);
    p.drawText(QRect(0, size.height() / 3, size.width(), size.height() / 8), Qt::AlignCenter, subtitle);
    p.setPen(QPen(kLavender, 3));
    p.drawRect(pixmap.rect().adjusted(1, 1, -2, -2));
    return pixmap;
}

} // namespace

QPixmap splash_logo()
{
    return draw_card({454, 322}, QStringLiteral("Brimwold"), QCoreApplication::translate("brimwold::pictures", "Direct Connect transfer statistics"));
}

QPixmap about_picture() { return draw_card({348, 240}, QStringLiteral("Brimwold"), QStringLiteral("v1.01")); }

QIcon program_icon()
{
    QIcon built_in;
    for (const int size : {16, 32, 48, 64, 128, 256}) built_in.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(QString::fromLatin1(kIconName), built_in);
}

} // namespace brimwold
