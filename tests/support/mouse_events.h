#pragma once

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace brimwold::testing {

// A pointer move with no button held, delivered to `widget` at once.
// QTest::mouseMove without a button moves the real cursor instead, and the
// window system reports it some time later.
inline void send_mouse_move(QWidget* widget, QPoint pos)
{
    const QPointF local(pos);
    QMouseEvent move(QEvent::MouseMove, local, widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace brimwold::testing
