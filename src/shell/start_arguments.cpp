/*
 * Reads the list from left to right into one StartArguments and stops at the first error,
 * returning its text without arguments. An empty list is valid and gives no folder and no code
 * page.
 */
#include "start_arguments.h"

#include <QFileInfo>

namespace brimwold {

ParsedStart parse_start_arguments(const QStringList& args)
{
    StartArguments parsed;
    bool have_folder = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--codepage")) {
            if (parsed.code_page) return {std::nullopt, QStringLiteral("--codepage given twice")};
            if (i + 1 == args.size()) return {std::nullopt, QStringLiteral("--codepage needs a number")};
            bool number = false;
            const int value = args[++i].toInt(&number);
            // Taking the value advances i, so the loop skips it and the message below can quote
            // it.
            parsed.code_page = number ? code_page_from_number(value) : std::nullopt;
            if (!parsed.code_page) {
                return {std::nullopt, QStringLiteral("--codepage needs 1250, 1251, 1252, 1253 or 1254, not %1").arg(args[i])};
            }
            continue;
        }
        if (arg.startsWith(u'-') || have_folder) return {std::nullopt, QStringLiteral("unexpected argument %1").arg(arg)};
        // The desktop entry may hand over a log rather than its folder.
        const QFileInfo given(arg);
        // /logs/Uploads.log becomes /logs; a path that does not exist is made absolute and not
        // reported here.
        parsed.folder = given.isFile() ? given.absolutePath() : given.absoluteFilePath();
        have_folder = true;
    }
    return {parsed, {}};
}

} // namespace brimwold
