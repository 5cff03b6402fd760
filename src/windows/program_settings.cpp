#include "program_settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <memory>

namespace brimwold::program_settings {

namespace {

std::unique_ptr<QSettings>& store()
{
    static std::unique_ptr<QSettings> settings;
    return settings;
}

QString existing_folder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir() ? path : QString(); }

} // namespace

void keep_in_user_settings() { store() = std::make_unique<QSettings>(QStringLiteral("Brimwold"), QStringLiteral("Brimwold")); }

void keep_in_file(const QString& path)
{
    if (path.isEmpty()) {
        store().reset();
    } else {
        store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
}

QVariant value(const QString& key, const QVariant& fallback)
{
    if (!store() || !store()->contains(key)) return fallback;
    const QVariant kept = store()->value(key);
    if (!fallback.isValid() || kept.metaType() == fallback.metaType()) return kept;
    // An INI file keeps numbers and flags as text.
    const QString text = kept.toString();
    switch (fallback.metaType().id()) {
    case QMetaType::Int: {
        bool number = false;
        const int n = text.toInt(&number);
        return number ? QVariant(n) : fallback;
    }
    case QMetaType::Bool:
        if (text == QLatin1String("true") || text == QLatin1String("false")) return QVariant(text == QLatin1String("true"));
        return fallback;
    case QMetaType::QString: return kept.canConvert<QString>() ? QVariant(text) : fallback;
    case QMetaType::QByteArray: return kept.canConvert<QByteArray>() ? QVariant(kept.toByteArray()) : fallback;
    default: return fallback;
    }
}

void set_value(const QString& key, const QVariant& value)
{
    if (store()) store()->setValue(key, value);
}

QString last_folder() { return existing_folder(value(QStringLiteral("folders/last"), QString()).toString()); }

void set_last_folder(const QString& folder) { set_value(QStringLiteral("folders/last"), folder); }

QString export_folder() { return existing_folder(value(QStringLiteral("folders/export"), QString()).toString()); }

void set_export_folder(const QString& folder) { set_value(QStringLiteral("folders/export"), folder); }

bool restore_window(QWidget* window, const QString& name)
{
    const QByteArray kept = value(QStringLiteral("windows/%1").arg(name), QByteArray()).toByteArray();
    return !kept.isEmpty() && window->restoreGeometry(kept);
}

void keep_window(const QWidget* window, const QString& name)
{
    set_value(QStringLiteral("windows/%1").arg(name), window->saveGeometry());
}

} // namespace brimwold::program_settings
