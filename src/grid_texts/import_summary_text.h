#pragma once

#include "log_import/import_run.h"

#include <QLocale>
#include <QString>

namespace brimwold::grid_texts {

// What an import read, for the user: "12 transfers read from Uploads.log and
// Downloads.log; 1 line not understood", then which spelling of a log was
// read when there were several, and which log changed while it was read.
// A file's or folder's path as its owner knows it: on Linux the home folder
// as "~" (Windows users know no such name).
QString shown_path(const std::filesystem::path& path);

QString import_summary_text(const ImportSummary& summary, const QLocale& locale = QLocale());

// A line not understood as it is shown: escaped like names, with "…" where
// it was cut.
QString shown_line(const SkippedLine& line);
// Its reason, as the user reads it.
QString shown_reason(const SkippedLine& line);
// What a direction's log is called for the user: its file name, or "14
// upload logs" when there is one file per period.
QString log_label(const LogReadCount& log, Direction direction);
// The name of the file a skipped line is in, as it is shown.
QString shown_file_of(const LogReadCount& log, const SkippedLine& line);

} // namespace brimwold::grid_texts
