#pragma once

#include "HistoryTableModel.h"

#include <QByteArray>
#include <QString>

namespace brimwold {

enum class ExportFormat { csv, json };

// The rows a table shows, in its order, with its headers: CSV (RFC 4180
// quoting, CR LF line ends) or a JSON array of objects keyed by the headers.
// Numbers are written plainly ("." and no grouping), as rounded as shown.
QByteArray export_table(const HistoryTableModel& model, ExportFormat format);
// The format a file name asks for: JSON for ".json", CSV otherwise.
ExportFormat export_format_of(const QString& path);
// Writes the whole file or nothing (a failed write leaves no half file);
// the reason when it fails, empty when it worked.
QString save_file(const QString& path, const QByteArray& bytes);

// The selected rows of a table as the grids copy them: TAB between cells,
// CR LF between rows, no line break after the last.
QString rows_text(const HistoryTableModel& model, const std::vector<int>& rows);

} // namespace brimwold
