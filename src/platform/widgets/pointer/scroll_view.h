#pragma once

#include <functional>
#include <optional>

#include "platform/widgets/panel.h"

namespace lantern {

enum class ScrollMovement { Horizontal, Vertical, Unrestricted, Custom };
BOOST_DESCRIBE_ENUM(ScrollMovement, Horizontal, Vertical, Unrestricted, Custom)

enum class DragEffect { None, Momentum, MomentumAndSpring };
BOOST_DESCRIBE_ENUM(DragEffect, None, Momentum, MomentumAndSpring)

/// Scrolls the panel of its object: it moves the object one way and the clip offset the other, so the content moves
/// and the window stays. Drags come from a `DragScrollRelay`; disabled, it takes none.
class ScrollView : public Component {
public:
    ScrollMovement movement = ScrollMovement::Horizontal;
    /// For the custom movement: factors on a drag's x and y.
    Vec2 customMovement{1, 0};
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    /// With the spring effect: content that is pulled past its end follows the finger at half speed.
    bool elasticDrag = true;
    /// Where content lies that is smaller than the view, and where `ResetPosition` goes.
    Pivot contentPivot = Pivot::TopLeft;
    /// Units to a notch of the wheel.
    float wheelStep = 60;

    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    std::function<void()> onMomentumMove;
    std::function<void()> onStoppedMoving;
    /// On every step of an elastic drag that has pulled the content past its lower end.
    std::function<void()> onDragBottom;

    void OnAnimate() override;
    void OnDisable() override;

    Ref<Panel> GetPanel() const;
    /// Moves the content, in any direction and past its ends.
    void MoveBy(Vec2 offset);
    /// Stops, with the content at its pivot.
    void ResetPosition();
    /// Ends its momentum, and its way back from past an end.
    void StopMoving();
    void ForgetHandlers() {
        onDragStarted = onDragFinished = onMomentumMove = onStoppedMoving = onDragBottom = nullptr;
    }
    /// The move that would bring the content back within its ends.
    Vec2 ReturnOffset() const;
    bool IsDragging() const { return dragging_; }

    // For relays. The first pointer that presses holds the view until it is up.
    void Press();
    void Drag(Vec2 pixels);
    void Scroll(float notches);

private:
    Vec2 Axes() const;
    /// The view without the strips in which it fades.
    Area ClearView() const;
    void Release();
    void Coast(float seconds);

    std::optional<int> pointer_;
    bool dragging_ = false;
    bool coasting_ = false;
    Vec2 draggedThisFrame_{};
    Vec2 velocity_{};
};
BOOST_DESCRIBE_STRUCT(ScrollView, (Component),
                      (movement, customMovement, dragEffect, elasticDrag, contentPivot, wheelStep, GetPanel, MoveBy,
                       ResetPosition, IsDragging))

/// Passes the drags and wheel turns on its object's collider to a scroll view.
class DragScrollRelay : public Component {
public:
    /// By default the nearest above it.
    Ref<ScrollView> scrollView;

    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);
    void OnScroll(float notches);

private:
    /// False unless both are running.
    Ref<ScrollView> Target() const;
};
BOOST_DESCRIBE_STRUCT(DragScrollRelay, (Component), (scrollView, OnPress, OnDrag, OnScroll))

}  // namespace lantern
