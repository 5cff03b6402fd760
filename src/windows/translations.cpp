#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace brimwold {

namespace {

std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// The first of the language's preferences ("de-AT", "de") that has a file.
QString chosen_language(const QLocale& language)
{
    const QStringList ours = program_languages();
    for (QString wanted : language.uiLanguages()) {
        wanted.replace(u'-', u'_');
        if (ours.contains(wanted)) return wanted;
        const QString base = wanted.section(u'_', 0, 0);
        if (ours.contains(base)) return base;
        // Portuguese is Brazil's here, the clients' users' most.
        if (base == QLatin1String("pt")) return QStringLiteral("pt_BR");
        if (base == QLatin1String("en")) return QStringLiteral("en");
    }
    return QStringLiteral("en");
}

void install(const QString& file)
{
    auto translator = std::make_unique<QTranslator>();
    if (!QFile::exists(file) || !translator->load(file)) return;
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
}

} // namespace

QStringList program_languages()
{
    return {QStringLiteral("ru"), QStringLiteral("de"), QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("fr"),
            QStringLiteral("es")};
}

QString use_language(const QLocale& language)
{
    for (const auto& translator : installed()) QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    const QString chosen = chosen_language(language);
    if (chosen == QLatin1String("en")) return chosen;
    install(QStringLiteral(":/i18n/brimwold_%1.qm").arg(chosen));
    // Qt's own from the system (Debian's qt6-translations-l10n), or built in
    // where the system has none (Windows).
    const QString system = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(chosen);
    install(QFile::exists(system) ? system : QStringLiteral(":/qt-i18n/qtbase_%1.qm").arg(chosen));
    return chosen;
}

} // namespace brimwold
