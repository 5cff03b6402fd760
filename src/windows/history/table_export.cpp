#include "table_export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace brimwold {

namespace {

QString csv_field(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n')) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QByteArray export_table(const HistoryTableModel& model, ExportFormat format)
{
    const int columns = model.columnCount();
    const HistoryRows* rows = model.rows();
    QStringList headers;
    for (int c = 0; c < columns; ++c) headers.append(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    if (format == ExportFormat::json) {
        QJsonArray items;
        for (int r = 0; rows && r < model.rowCount(); ++r) {
            const int item = model.itemAt(r);
            QJsonObject object;
            for (int c = 0; c < columns; ++c) {
                const QString text = rows->plain_text(item, c);
                bool is_number = false;
                const double value = text.toDouble(&is_number);
                if (rows->number(item, c) && is_number) {
                    object.insert(headers[c], value);
                } else if (rows->number(item, c) && text.isEmpty()) {
                    object.insert(headers[c], QJsonValue::Null);
                } else {
                    object.insert(headers[c], text);
                }
            }
            items.append(object);
        }
        return QJsonDocument(items).toJson(QJsonDocument::Indented);
    }
    QString csv;
    const auto add_line = [&csv](const QStringList& cells) {
        QStringList fields;
        for (const QString& cell : cells) fields.append(csv_field(cell));
        csv += fields.join(u',') + QStringLiteral("\r\n");
    };
    add_line(headers);
    for (int r = 0; rows && r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c) cells.append(rows->plain_text(model.itemAt(r), c));
        add_line(cells);
    }
    return csv.toUtf8();
}

ExportFormat export_format_of(const QString& path)
{
    return path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? ExportFormat::json : ExportFormat::csv;
}

QString save_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

QString rows_text(const HistoryTableModel& model, const std::vector<int>& rows)
{
    QStringList lines;
    for (int r : rows) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) cells.append(model.data(model.index(r, c), Qt::DisplayRole).toString());
        lines.append(cells.join(u'\t'));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace brimwold
