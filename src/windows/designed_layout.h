#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace brimwold {

// Widgets placed by hand in a container, as designed for the container's
// minimum size. When the container is made larger, each follows as it was
// added: a grid grows with it, what sits right of or below the grid moves
// with the container's right or bottom edge, the rest stays.
class DesignedLayout final : public QObject {
public:
    struct Follow {
        bool grow_x = false;
        bool grow_y = false;
        bool move_x = false;
        bool move_y = false;
    };
    static constexpr Follow kGrows{true, true, false, false};
    static constexpr Follow kMovesRight{false, false, true, false};
    static constexpr Follow kMovesRightAndDown{false, false, true, true};
    static constexpr Follow kMovesDown{false, false, false, true};

    // Follows `container`'s size from now on; its minimum size now is the
    // one the widgets are designed for.
    explicit DesignedLayout(QWidget* container);

    // `widget` where it stands is its place at the designed size.
    void add(QWidget* widget, Follow follow);
    // Puts every widget at its designed place, for code that moves them
    // from there; then takes where they stand as the new design, for the
    // container's minimum size at that moment. A container may grow its
    // minimum size without a new design: the widgets then follow the growth.
    void reset_to_design();
    void take_as_design();
    // Places every widget for the container's size.
    void follow();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* widget;
        Follow follow;
        QRect designed;
    };
    QWidget* container_;
    std::vector<Placed> placed_;
    QSize designed_size_; // the container's, for the places in placed_
    bool redesigning_ = false;
};

} // namespace brimwold
