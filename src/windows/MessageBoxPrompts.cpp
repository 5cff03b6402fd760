#include "MessageBoxPrompts.h"

#include "window_parts.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace brimwold {

// Window managers write titles in the desktop's font, often bold, beside an
// icon and three buttons: about six lines' height.
int minimum_box_width(const QString& title)
{
    QFont title_font = QApplication::font();
    title_font.setBold(true);
    const QFontMetrics metrics(title_font);
    return metrics.horizontalAdvance(title) + 6 * metrics.height();
}

namespace {
int show_box(QWidget* owner, QMessageBox::Icon icon, const ImportMessage& message, QMessageBox::StandardButtons buttons)
{
    const ScopedCursor arrow(Qt::ArrowCursor); // over the import's wait cursor
    const QString title = QString::fromUtf8(message.title.data(), static_cast<qsizetype>(message.title.size()));
    QMessageBox box(icon, title, QString::fromStdString(message.text), buttons, owner);
    // A box sizes itself to its text; some window managers then cut a longer
    // title. Room for the title and the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(minimum_box_width(title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box.exec();
}
} // namespace

bool MessageBoxPrompts::ask_yes_no(const ImportMessage& message)
{
    return show_box(owner_, QMessageBox::NoIcon, message, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxPrompts::tell(const ImportMessage& message)
{
    show_box(owner_, QMessageBox::NoIcon, message, QMessageBox::Ok);
}

void MessageBoxPrompts::show_error(const ImportMessage& message)
{
    show_box(owner_, QMessageBox::Warning, message, QMessageBox::Ok);
}

} // namespace brimwold
