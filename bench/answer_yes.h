#pragma once

#include "log_import/import_run.h"

namespace brimwold::bench {

// Goes on with the other log when one is missing, and says nothing.
class AnswerYes final : public ImportPrompts {
public:
    bool ask_yes_no(const ImportMessage&) override { return true; }
    void tell(const ImportMessage&) override {}
    void show_error(const ImportMessage&) override {}
};

} // namespace brimwold::bench
