#pragma once

// Types text into a widget key by key, as a user would. QTest::keyClicks
// takes only ASCII; a path under a Cyrillic or CJK temp folder is typed as
// key events carrying their characters.

#include <QString>
#include <QTest>
#include <QWidget>

namespace brimwold::testing {

inline void type_text(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace brimwold::testing
