#include "import_summary_text.h"

#include <QStringList>

namespace brimwold::grid_texts {

namespace {

QString counted(std::int64_t n, const char* one, const char* many, const QLocale& locale)
{
    return locale.toString(static_cast<qlonglong>(n)) + ' ' + QString::fromLatin1(n == 1 ? one : many);
}

} // namespace

QString import_summary_text(const ImportSummary& summary, const QLocale& locale)
{
    QStringList files;
    for (const LogReadCount* log : {&summary.uploads, &summary.downloads}) {
        if (log->read) files << QString::fromStdU16String(log->path.filename().u16string());
    }
    const std::int64_t records = summary.uploads.records + summary.downloads.records;
    const std::int64_t skipped = summary.uploads.not_understood + summary.downloads.not_understood;
    const QString from = files.isEmpty() ? QStringLiteral("no log") : files.join(QStringLiteral(" and "));
    return counted(records, "transfer", "transfers", locale) + " read from " + from + "; "
         + counted(skipped, "line", "lines", locale) + " not understood";
}

} // namespace brimwold::grid_texts
