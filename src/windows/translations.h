#pragma once

#include <QLocale>
#include <QStringList>

namespace brimwold {

// The languages the windows speak besides English, as their files name them.
QStringList program_languages();

// Speaks `language` from now on: the program's texts and Qt's own (its
// buttons and dialogs), where a translation exists; English otherwise.
// Windows made before keep their texts. Returns the language taken ("en"
// when none of its preferences has a translation).
QString use_language(const QLocale& language);

} // namespace brimwold
