#pragma once

#include "log_import/import_run.h"

#include <QWidget>

namespace brimwold {

// A box's title and text in the user's language.
QString shown_box_title(const ImportMessage& message);
QString shown_box_text(const ImportMessage& message);

// The narrowest a message box may be for its title to show whole.
int minimum_box_width(const QString& title);

// The import run's questions and notices as modal message boxes over `owner`.
class MessageBoxPrompts final : public ImportPrompts {
public:
    explicit MessageBoxPrompts(QWidget* owner) : owner_(owner) {}

    bool ask_yes_no(const ImportMessage& message) override;
    void tell(const ImportMessage& message) override;
    void show_error(const ImportMessage& message) override;

private:
    QWidget* owner_;
};

} // namespace brimwold
