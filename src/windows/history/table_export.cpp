/*
 * Writes a history table as CSV or JSON to a stream, or some of its rows as tab-separated text.
 * Rows are taken in the model's order and mapped by itemAt to items of its HistoryRows, whose
 * number() tells numeric cells from text. export_table_to chooses the format from the path and
 * passes write_table as the callback that fills the file.
 */
#include "table_export.h"

#include "export/safe_file.h"
#include "export/table_formats.h"

#include <algorithm>
#include <numeric>
#include <ostream>

namespace brimwold {

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

} // namespace

void write_table(const HistoryTableModel& model, ExportFormat format, std::ostream& out)
{
    const int columns = model.columnCount();
    // May be null; the row loops test for it, leaving just the header line in CSV or an empty
    // array in JSON.
    const HistoryRows* rows = model.rows();
    std::vector<std::string> headers;
    for (int c = 0; c < columns; ++c) headers.push_back(utf8(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()));
    if (format == ExportFormat::json) {
        // An array of objects keyed by the headers, the keys in sorted order
        // as a JSON object holds them.
        std::vector<int> order(static_cast<std::size_t>(columns));
        // Sorts column indexes, not the headers, so cells can still be fetched by column. File,
        // Size MB, Transfers, Users, MB sent, Last gives the order 0, 5, 4, 1, 2, 3.
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            return QString::fromStdString(headers[static_cast<std::size_t>(a)])
                 < QString::fromStdString(headers[static_cast<std::size_t>(b)]);
        });
        JsonStream json(out);
        json.begin_array();
        for (int r = 0; rows && r < model.rowCount(); ++r) {
            const int item = model.itemAt(r);
            json.begin_object();
            for (const int c : order) {
                const std::string& key = headers[static_cast<std::size_t>(c)];
                const QString text = rows->plain_text(item, c);
                bool is_number = false;
                const double value = text.toDouble(&is_number);
                if (rows->number(item, c) && is_number) {
                    json.number(key, value);
                } else if (rows->number(item, c) && text.isEmpty()) {
                    // A numeric cell with no text, such as an undated day. Dates and "N/A" are not
                    // empty and go on to the text branch.
                    json.null(key);
                } else {
                    json.text(key, utf8(text));
                }
            }
            json.end_object();
        }
        json.end_array();
        json.finish();
        return;
    }
    std::string line;
    for (int c = 0; c < columns; ++c) append_csv_cell(line, headers[static_cast<std::size_t>(c)], c == 0, false);
    line += "\r\n";
    out << line;
    for (int r = 0; rows && r < model.rowCount(); ++r) {
        const int item = model.itemAt(r);
        line.clear();
        // Names and paths come from other users: guarded against reading as
        // formulas. Numbers are left alone.
        for (int c = 0; c < columns; ++c) append_csv_cell(line, utf8(rows->plain_text(item, c)), c == 0, !rows->number(item, c));
        line += "\r\n";
        out << line;
    }
}

ExportFormat export_format_of(const QString& path)
{
    // Only the ending counts: "a.JSON" gives JSON, "a.json.txt" and a name without an ending give
    // CSV.
    return path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? ExportFormat::json : ExportFormat::csv;
}

QString export_table_to(const HistoryTableModel& model, const QString& path)
{
    return write_whole_file(path, [&](std::ostream& out) { write_table(model, export_format_of(path), out); });
}

// Takes row numbers as shown, in the caller's order, and repeats a row that is listed twice. Cells
// use text() rather than plain_text(), so numbers follow the user's locale and a file appears by
// its display name.
QString rows_text(const HistoryTableModel& model, const std::vector<int>& rows)
{
    const HistoryRows* source = model.rows();
    QStringList lines;
    for (int r : rows) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) {
            // The whole text, which the table may show only the start of.
            const QString text = source ? source->text(model.itemAt(r), c) : QString();
            const bool is_number = source && source->number(model.itemAt(r), c);
            cells.append(is_number ? text : spreadsheet_text(text));
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace brimwold
