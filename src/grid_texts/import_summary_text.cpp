#include "import_summary_text.h"

#include "grid_texts.h"
#include "model/display_escape.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace brimwold::grid_texts {

namespace {

QString translated(const char* english) { return QCoreApplication::translate("import_summary", english); }

// `n` and its noun: a translation's plural forms, or English's two.
QString counted(std::int64_t n, const char* one, const char* many, const QLocale& locale)
{
    const QString number = locale.toString(static_cast<qlonglong>(n));
    const int form = static_cast<int>(std::min<std::int64_t>(n, INT_MAX));
    const QString chosen = QCoreApplication::translate("import_summary", many, nullptr, form);
    if (chosen != QLatin1String(many)) return chosen.arg(number);
    return QString::fromLatin1(n == 1 ? one : many).arg(number);
}

QString file_name(const std::filesystem::path& path)
{
    // Taken as UTF-8 rather than through the narrow string, which on Windows would depend on the
    // code page. The view handed on points into `name`, which has to outlive the call.
    const std::u8string name = path.filename().u8string();
    return shown_name({reinterpret_cast<const char*>(name.data()), name.size()});
}

// Which code page the old lines were read in, and why.
QString code_page_note(CodePage code_page, CodePageReason reason)
{
    const int number = static_cast<int>(code_page);
    switch (reason) {
    case CodePageReason::chosen:
        return translated(QT_TRANSLATE_NOOP("import_summary", "lines that are not UTF-8 read in code page %1, as chosen"))
            .arg(number);
    case CodePageReason::marker_words:
        return translated(QT_TRANSLATE_NOOP("import_summary",
                                            "lines that are not UTF-8 read in code page %1, as the translation's words show"))
            .arg(number);
    case CodePageReason::nicknames:
        return translated(
                   QT_TRANSLATE_NOOP("import_summary",
                                     "lines that are not UTF-8 read in code page %1, as nicknames also written in UTF-8 show"))
            .arg(number);
    case CodePageReason::letters:
        return translated(QT_TRANSLATE_NOOP("import_summary",
                                            "lines that are not UTF-8 read in code page %1, as the letters of the names show"))
            .arg(number);
    case CodePageReason::guessed: break;
    }
    return translated(QT_TRANSLATE_NOOP("import_summary",
                                        "code page %1 guessed; choose another with --codepage or in the folder chooser"))
        .arg(number);
}

QString direction_name(Direction direction)
{
    return direction == Direction::upload ? translated(QT_TRANSLATE_NOOP("import_summary", "upload"))
                                          : translated(QT_TRANSLATE_NOOP("import_summary", "download"));
}

} // namespace

QString shown_path(const std::filesystem::path& file)
{
    QString text = QString::fromStdString(path_text(file));
#ifndef _WIN32
    const QString home = QDir::homePath();
    if (!home.isEmpty() && (text == home || text.startsWith(home + u'/'))) text = u'~' + text.mid(home.size());
#endif
    return text;
}

QString shown_line(const SkippedLine& line)
{
    // Every character that could hide why the line was not read shows.
    QString text = QString::fromStdString(escape_for_display(line.text, true));
    // Added after the escaping, so the mark stays an ellipsis. It shows that the line itself was
    // longer than what was kept.
    if (line.cut) text += QChar(0x2026);
    return text;
}

// The reasons skip_reason_text gives, for the translations.
[[maybe_unused]] constexpr const char* kSkipReasons[] = {
    QT_TRANSLATE_NOOP("skip_reason", "too short for a transfer"),
    QT_TRANSLATE_NOOP("skip_reason", "no date and time at the start"),
    QT_TRANSLATE_NOOP("skip_reason", "no duration at the end"),
    QT_TRANSLATE_NOOP("skip_reason", "no speed, or an unknown speed unit"),
    QT_TRANSLATE_NOOP("skip_reason", "no size field"),
    QT_TRANSLATE_NOOP("skip_reason", "size not a number"),
    QT_TRANSLATE_NOOP("skip_reason", "no marker of this log's direction"),
    QT_TRANSLATE_NOOP("skip_reason", "no nickname"),
    QT_TRANSLATE_NOOP("skip_reason", "implausible number"),
    QT_TRANSLATE_NOOP("skip_reason", "line too long (over 1 MiB)"),
};

QString shown_reason(const SkippedLine& line)
{
    if (!line.detail.empty()) return QString::fromStdString(line.detail);
    // The reasons are string literals: their text ends in a NUL.
    const std::string_view reason = skip_reason_text(line.reason);
    return reason.empty() ? QString() : QCoreApplication::translate("skip_reason", reason.data());
}

QString log_label(const LogReadCount& log, Direction direction)
{
    if (log.files.size() <= 1) return file_name(log.path);
    return translated(QT_TRANSLATE_NOOP("import_summary", "%1 %2 logs"))
        .arg(log.files.size())
        .arg(direction == Direction::upload ? translated(QT_TRANSLATE_NOOP("import_summary", "upload"))
                                            : translated(QT_TRANSLATE_NOOP("import_summary", "download")));
}

// `line.file` is an index into `files`; when it lies outside, as it does whenever `files` is
// empty, the log's main path is named instead.
QString shown_file_of(const LogReadCount& log, const SkippedLine& line)
{
    return line.file < log.files.size() ? file_name(log.files[line.file]) : file_name(log.path);
}

QString import_summary_text(const ImportSummary& summary, const QLocale& locale)
{
    QStringList files;
    QStringList notes;
    for (const auto& [log, direction] :
         {std::pair{&summary.uploads, Direction::upload}, std::pair{&summary.downloads, Direction::download}}) {
        if (const auto& finished = log->finished_downloads; !finished.empty()) {
            const QString first = file_name(finished.front());
            const QString last = file_name(finished.back());
            notes << (finished.size() == 1
                          ? translated(
                                QT_TRANSLATE_NOOP("import_summary", "%1 is not read: it repeats the downloads as whole files"))
                                .arg(first)
                      : finished.size() == 2
                          ? translated(QT_TRANSLATE_NOOP("import_summary",
                                                         "%1 and %2 are not read: they repeat the downloads as whole files"))
                                .arg(first, last)
                          : translated(QT_TRANSLATE_NOOP("import_summary",
                                                         "%1 finished-download logs, %2 ... %3, are not read: they "
                                                         "repeat the downloads as whole files"))
                                .arg(finished.size())
                                .arg(first, last));
        }
        if (!log->read) continue;
        const QString name = file_name(log->path);
        if (log->files.size() > 1) {
            // One file per period: "read 14 upload logs: Uploads-2023-01.log ... Uploads-2024-02.log".
            const QString several = log_label(*log, direction);
            files << several;
            const QString between =
                log->files.size() == 2 ? translated(QT_TRANSLATE_NOOP("import_summary", " and ")) : QStringLiteral(" ... ");
            notes << translated(QT_TRANSLATE_NOOP("import_summary", "read %1: %2%3%4"))
                         .arg(several, name, between, file_name(log->files.back()));
        } else {
            files << name;
        }
        QStringList others;
        for (const std::filesystem::path& other : log->passed_over) others << file_name(other);
        if (!others.isEmpty())
            notes << translated(QT_TRANSLATE_NOOP("import_summary", "read %1, not %2"))
                         .arg(name, others.join(QStringLiteral(", ")));
        if (!log->custom_format_lacks.empty()) {
            QStringList lacks;
            for (const std::string& variable : log->custom_format_lacks) lacks << QString::fromStdString(variable);
            notes << translated(QT_TRANSLATE_NOOP("import_summary",
                                                  "the custom %1 format has no %2; its lines are read with the built-in layouts"))
                         .arg(direction == Direction::upload ? translated(QT_TRANSLATE_NOOP("import_summary", "upload"))
                                                             : translated(QT_TRANSLATE_NOOP("import_summary", "download")),
                              lacks.join(QStringLiteral(", ")));
        }
        if (log->custom_format_used && !summary.formats_file.empty()) {
            const QString file = shown_path(summary.formats_file);
            notes << (log->custom_format_records > 0
                          ? translated(QT_TRANSLATE_NOOP("import_summary", "lines read in the custom %1 format of %2"))
                                .arg(direction_name(direction), file)
                          : translated(QT_TRANSLATE_NOOP("import_summary", "no line matched the custom %1 format of %2"))
                                .arg(direction_name(direction), file));
        }
        if (!log->custom_format_problem.empty()) {
            notes << translated(QT_TRANSLATE_NOOP(
                                    "import_summary",
                                    "the custom %1 format cannot be read (%2); its lines are read with the built-in layouts"))
                         .arg(direction_name(direction), QString::fromStdString(log->custom_format_problem));
        }
        for (const std::filesystem::path& changed : log->changed) {
            notes << translated(
                         QT_TRANSLATE_NOOP("import_summary", "%1 changed while it was read; the figures may be incomplete"))
                         .arg(file_name(changed));
        }
    }
    if (summary.code_page) notes << code_page_note(*summary.code_page, summary.code_page_reason);
    for (const SettingsFilePassedOver& passed : summary.settings_passed_over) {
        notes << translated(QT_TRANSLATE_NOOP("import_summary", "%1 passed over: %2"))
                     .arg(shown_path(passed.file), QString::fromStdString(passed.reason));
    }
    const std::int64_t records = summary.uploads.records + summary.downloads.records;
    const std::int64_t skipped = summary.uploads.not_understood + summary.downloads.not_understood;
    const QString from = files.isEmpty() ? translated(QT_TRANSLATE_NOOP("import_summary", "no log"))
                                         : files.join(translated(QT_TRANSLATE_NOOP("import_summary", " and ")));
    QString text = counted(records, "%1 transfer", QT_TRANSLATE_N_NOOP("import_summary", "%1 transfers"), locale) +
                   translated(QT_TRANSLATE_NOOP("import_summary", " read from ")) + from + QStringLiteral("; ") +
                   counted(skipped, "%1 line", QT_TRANSLATE_N_NOOP("import_summary", "%1 lines"), locale) +
                   translated(QT_TRANSLATE_NOOP("import_summary", " not understood"));
    for (const QString& note : notes) text += QStringLiteral("; ") + note;
    return text;
}

} // namespace brimwold::grid_texts
