#pragma once

#include "log_import/code_pages.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace brimwold {

// What the program is asked to do at start: a folder to load, and the code
// page of its old logs.
struct StartArguments {
    QString folder; // empty: none
    std::optional<CodePage> code_page;
};

// The arguments Qt leaves ([--codepage N] [FOLDER]), or why they are wrong.
// A log given instead of its folder stands for its folder.
struct ParsedStart {
    std::optional<StartArguments> arguments;
    QString problem;
};
ParsedStart parse_start_arguments(const QStringList& args);

} // namespace brimwold
