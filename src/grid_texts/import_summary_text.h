#pragma once

#include "log_import/import_run.h"

#include <QLocale>
#include <QString>

namespace brimwold::grid_texts {

// What an import read, for the user: "12 transfers read from Uploads.log and
// Downloads.log; 1 line not understood", then which spelling of a log was
// read when there were several, and which log changed while it was read.
QString import_summary_text(const ImportSummary& summary, const QLocale& locale = QLocale());

} // namespace brimwold::grid_texts
