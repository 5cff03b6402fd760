#include "MessageBoxPrompts.h"

#include "window_parts.h"

#include <QApplication>
#include <QCoreApplication>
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

// The boxes' English texts as the import run gives them, for the translations.
[[maybe_unused]] constexpr const char* kBoxTexts[] = {
    QT_TRANSLATE_NOOP("ImportMessage", "Uploads.log Not Found"),
    QT_TRANSLATE_NOOP("ImportMessage", "Only Downloads.log will be processed\n\nContinue? What say you?"),
    QT_TRANSLATE_NOOP("ImportMessage", "Downloads.log Not Found"),
    QT_TRANSLATE_NOOP("ImportMessage", "Only Uploads.log will be processed.\n\nA decision is required!"),
    QT_TRANSLATE_NOOP("ImportMessage", "DC++ Logs Not Present"),
    QT_TRANSLATE_NOOP("ImportMessage", "Impetuous Fool! You have selected\na directory containing no logs!"),
    QT_TRANSLATE_NOOP("ImportMessage", "Cannot Read Log"),
    QT_TRANSLATE_NOOP("ImportMessage", "Folder Not Found"),
};

QString translated(std::string_view english)
{
    const std::string text(english);
    return QCoreApplication::translate("ImportMessage", text.c_str());
}

} // namespace

QString shown_box_title(const ImportMessage& message) { return translated(message.title); }

QString shown_box_text(const ImportMessage& message)
{
    switch (message.box) {
    case ImportBox::cannot_read:
        return QCoreApplication::translate("ImportMessage", "The log %1 could not be read:\n%2")
            .arg(QString::fromStdString(message.subject), QString::fromStdString(message.detail));
    case ImportBox::no_such_folder:
        return QCoreApplication::translate("ImportMessage", "%1: no such folder").arg(QString::fromStdString(message.subject));
    default: return translated(message.text);
    }
}

namespace {
int show_box(QWidget* owner, QMessageBox::Icon icon, const ImportMessage& message, QMessageBox::StandardButtons buttons)
{
    const ScopedCursor arrow(Qt::ArrowCursor); // over the import's wait cursor
    const QString title = shown_box_title(message);
    QMessageBox box(icon, title, shown_box_text(message), buttons, owner);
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
