#pragma once

#include "HistoryTableModel.h"

#include <QString>

#include <iosfwd>
#include <vector>

namespace brimwold {

enum class ExportFormat { csv, json };

// The rows a table shows, in its order, with its headers: CSV (RFC 4180
// quoting, CR LF line ends, names that would read as formulas with a
// leading "'") or a JSON array of objects keyed by the headers. Numbers are
// written plainly ("." and no grouping), as rounded as shown.
void write_table(const HistoryTableModel& model, ExportFormat format, std::ostream& out);
// The format a file name asks for: JSON for ".json", CSV otherwise.
ExportFormat export_format_of(const QString& path);
// Writes the table into `path` in the format its name asks for, whole or
// not at all (the old file then stays as it was); the reason when it
// fails, empty when it worked.
QString export_table_to(const HistoryTableModel& model, const QString& path);

// The selected rows of a table as the grids copy them: TAB between cells,
// CR LF between rows, no line break after the last, names that would read
// as formulas with a leading "'".
QString rows_text(const HistoryTableModel& model, const std::vector<int>& rows);

} // namespace brimwold
