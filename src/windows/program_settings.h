#pragma once

#include <QString>
#include <QVariant>

class QWidget;

namespace brimwold {

// What the windows keep between runs: the last folder, window sizes and
// places, History's period and step, the export folder. Nothing is kept
// until the program says where (the tests keep their own or none).
namespace program_settings {

// The user's own settings, where Qt keeps them on the system.
void keep_in_user_settings();
// An INI file of its own; empty: nothing is kept.
void keep_in_file(const QString& path);

// A kept value, or `fallback` when none is kept, or the kept one is not of
// `fallback`'s type (a settings file is outside input).
QVariant value(const QString& key, const QVariant& fallback);
void set_value(const QString& key, const QVariant& value);

// The last loaded folder, when it still is one.
QString last_folder();
void set_last_folder(const QString& folder);
// The folder of the last export, when it still is one.
QString export_folder();
void set_export_folder(const QString& folder);

// A window's size and place as kept under `name`; false when none is kept
// or the kept one could not be used. Restored geometry stays on a screen.
bool restore_window(QWidget* window, const QString& name);
void keep_window(const QWidget* window, const QString& name);

} // namespace program_settings
} // namespace brimwold
