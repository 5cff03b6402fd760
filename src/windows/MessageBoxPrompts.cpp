#include "MessageBoxPrompts.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace brimwold {

namespace {
int show_box(QWidget* owner, QMessageBox::Icon icon, const ImportMessage& message, QMessageBox::StandardButtons buttons)
{
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor); // over the import's wait cursor
    const auto restore_cursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    QMessageBox box(icon, QString::fromUtf8(message.title.data(), static_cast<qsizetype>(message.title.size())),
                    QString::fromStdString(message.text), buttons, owner);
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
