#include "designed_layout.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace brimwold {

DesignedLayout::DesignedLayout(QWidget* container)
    : QObject(container), container_(container), designed_size_(container->minimumSize())
{
    container->installEventFilter(this);
}

void DesignedLayout::add(QWidget* widget, Follow follow) { placed_.push_back({widget, follow, widget->geometry()}); }

void DesignedLayout::reset_to_design()
{
    redesigning_ = true;
    for (const Placed& p : placed_) p.widget->setGeometry(p.designed);
}

void DesignedLayout::take_as_design()
{
    for (Placed& p : placed_) p.designed = p.widget->geometry();
    designed_size_ = container_->minimumSize();
    redesigning_ = false;
    follow();
}

void DesignedLayout::follow()
{
    if (redesigning_) return;
    const int dx = std::max(0, container_->width() - designed_size_.width());
    const int dy = std::max(0, container_->height() - designed_size_.height());
    for (const Placed& p : placed_) {
        QRect r = p.designed;
        r.adjust(p.follow.move_x ? dx : 0, p.follow.move_y ? dy : 0, p.follow.move_x || p.follow.grow_x ? dx : 0,
                 p.follow.move_y || p.follow.grow_y ? dy : 0);
        p.widget->setGeometry(r);
    }
}

bool DesignedLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == container_ && event->type() == QEvent::Resize) follow();
    return QObject::eventFilter(watched, event);
}

} // namespace brimwold
