#pragma once

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QMenu;
class QToolButton;

namespace brimwold {

// A date typed as text (2010-06-15) or picked from a calendar. The text is
// read only when typing ends (Enter, or focus leaving), so a date typed
// over the whole field is taken whole; a text that is no date stays as
// typed, marked, and changes nothing.
class DateField final : public QWidget {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    QDate date() const { return date_; }
    // Shows `date`; says dateChanged when it differs from the one shown.
    void setDate(const QDate& date);
    // False while the field holds a text that is no date.
    bool isReadable() const { return readable_; }

    QLineEdit* lineEdit() const { return edit_; }
    QCalendarWidget* calendar() const { return calendar_; }

    // The date a typed text names: yyyy-mm-dd (or with / or .), yyyymmdd;
    // invalid when it names none.
    static QDate read(const QString& text);

signals:
    void dateChanged(const QDate& date);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take_typed_text();
    void show_readable(bool readable);
    void open_calendar();
    void describe();

    QDate date_;
    bool readable_ = true;
    QLineEdit* edit_;
    QToolButton* button_;
    QMenu* popup_;
    QCalendarWidget* calendar_;
};

} // namespace brimwold
