#include "DateField.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>
#include <QWidgetAction>

namespace brimwold {

namespace {

const QString kShownFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

QDate DateField::read(const QString& text)
{
    static const QRegularExpression separated(QStringLiteral(R"(^\s*(\d{4})([-./])(\d{1,2})\2(\d{1,2})\s*$)"));
    static const QRegularExpression run_on(QStringLiteral(R"(^\s*(\d{4})(\d{2})(\d{2})\s*$)"));
    if (const QRegularExpressionMatch m = separated.match(text); m.hasMatch()) {
        return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    if (const QRegularExpressionMatch m = run_on.match(text); m.hasMatch()) {
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    return {};
}

DateField::DateField(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)), popup_(new QMenu(this)),
      calendar_(new QCalendarWidget(popup_))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());
    edit_->setMaxLength(32);
    edit_->installEventFilter(this);
    // Wide enough for the date as shown and a little more.
    edit_->setMinimumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
    button_->setArrowType(Qt::DownArrow);
    button_->setFocusPolicy(Qt::NoFocus);
    calendar_->setGridVisible(true);
    auto* holder = new QWidgetAction(popup_);
    holder->setDefaultWidget(calendar_);
    popup_->addAction(holder);

    connect(edit_, &QLineEdit::editingFinished, this, &DateField::take_typed_text);
    connect(button_, &QToolButton::clicked, this, &DateField::open_calendar);
    const auto picked = [this](QDate date) {
        popup_->close();
        setDate(date);
    };
    connect(calendar_, &QCalendarWidget::clicked, this, picked);
    connect(calendar_, &QCalendarWidget::activated, this, picked);
    describe();
}

void DateField::setDate(const QDate& date)
{
    if (!date.isValid()) return;
    const bool changed = date != date_;
    date_ = date;
    edit_->setText(date.toString(kShownFormat));
    show_readable(true);
    if (changed) emit dateChanged(date_);
}

void DateField::take_typed_text()
{
    const QDate typed = read(edit_->text());
    if (!typed.isValid()) {
        show_readable(false);
        return;
    }
    setDate(typed);
}

void DateField::show_readable(bool readable)
{
    if (readable == readable_) return;
    readable_ = readable;
    QPalette colours = palette();
    if (!readable) {
        colours.setColor(QPalette::Base, QColor(0xff, 0xd8, 0xd8));
        colours.setColor(QPalette::Text, Qt::black);
    }
    edit_->setPalette(readable ? palette() : colours);
    describe();
}

void DateField::describe()
{
    edit_->setToolTip(readable_ ? QString() : tr("Not a date: type it as 2010-06-15"));
    edit_->setAccessibleDescription(readable_ ? tr("A date, as 2010-06-15") : tr("Not a date: type it as 2010-06-15"));
    button_->setAccessibleName(tr("Calendar"));
    button_->setAccessibleDescription(tr("Opens a calendar to pick the date from"));
    button_->setToolTip(tr("Pick the date from a calendar (Alt+Down)"));
}

void DateField::open_calendar()
{
    if (date_.isValid()) calendar_->setSelectedDate(date_);
    popup_->popup(mapToGlobal(QPoint(0, height())));
    calendar_->setFocus();
}

void DateField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) describe();
    QWidget::changeEvent(event);
}

bool DateField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) || key->key() == Qt::Key_F4) {
            open_calendar();
            return true;
        }
        // A day on or back, as a date box does.
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && key->modifiers() == Qt::NoModifier) {
            const QDate typed = read(edit_->text());
            const QDate from = typed.isValid() ? typed : date_;
            if (from.isValid()) setDate(from.addDays(key->key() == Qt::Key_Up ? 1 : -1));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace brimwold
