/*
 * Moves content under a finger, by momentum, by a spring and by the wheel. Relays call Press, Drag
 * and Scroll while input is routed; Drag moves the content at once and also sums its steps.
 * OnAnimate turns that sum into a velocity, notices when the pointer is up, and from then on lets
 * Coast carry the content until it rests. Every path moves through MoveBy and is measured against
 * ReturnOffset, which is zero while the content is within its ends.
 */
#include "platform/widgets/pointer/scroll_view.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/notify.h"
#include "platform/widgets/pointer/pointers.h"

namespace lantern {

REGISTER_COMPONENT(ScrollView);
REGISTER_COMPONENT(DragScrollRelay);

namespace {

// Rates of exponential decay, per second.
constexpr float friction = 4;
constexpr float frictionPastEnd = 30;
constexpr float springRate = 12;
constexpr float velocitySmoothing = 20;

constexpr float elasticShare = 0.5F;
constexpr float restSpeed = 10;
constexpr float restDistance = 0.5F;
/// A smaller way back is rounding.
constexpr float leastOvershoot = 0.01F;

// The share lost in that time, whatever the frame rate: at rate 12 a frame of 1/60 s gives 1 -
// exp(-0.2), about 0.18.
float Decayed(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace

Ref<Panel> ScrollView::GetPanel() const {
    return Object().Require<Panel>();
}

void ScrollView::MoveBy(Vec2 offset) {
    SceneObject& object = Object();
    // The offset is in the object's own space, but the position is in its parent's. At scale 0.5
    // an offset of 10 moves the position by 5 and the clip offset by the full -10.
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (object.LocalScale() * Vec3(offset, 0)));
    GetPanel()->clipOffset -= offset;
}

void ScrollView::StopMoving() {
    velocity_ = {};
    coasting_ = false;
}

void ScrollView::ResetPosition() {
    StopMoving();
    const std::optional<Area> content = WidgetBounds(Object());
    const Vec2 share = PivotShare(contentPivot);
    // The sign reduces the axes to 0 or 1, so that a custom factor of 0.5 or -1 still lets the
    // content go the whole way.
    if (content) MoveBy((ClearView().At(share) - content->At(share)) * glm::abs(glm::sign(Axes())));
}

Vec2 ScrollView::ReturnOffset() const {
    const std::optional<Area> content = WidgetBounds(Object());
    if (!content) return {};
    const Area view = ClearView();
    Vec2 offset = view.At(PivotShare(contentPivot)) - content->At(PivotShare(contentPivot));
    for (const int axis : {0, 1}) {
        // Content larger than the view can leave a gap at one end at most, so one of the two terms
        // is zero. With a view from 0 to 100 and content from -150 to 50, the offset is 50 + 0.
        if (content->Size()[axis] > view.Size()[axis]) {
            offset[axis] = std::max(view.high[axis] - content->high[axis], 0.0F) +
                           std::min(view.low[axis] - content->low[axis], 0.0F);
        }
        if (Axes()[axis] == 0 || std::abs(offset[axis]) < leastOvershoot) offset[axis] = 0;
    }
    return offset;
}

Vec2 ScrollView::Axes() const {
    if (movement == ScrollMovement::Horizontal) return {1, 0};
    if (movement == ScrollMovement::Vertical) return {0, 1};
    return movement == ScrollMovement::Custom ? customMovement : Vec2(1);
}

Area ScrollView::ClearView() const {
    const Ref<Panel> panel = GetPanel();
    return panel->VisibleArea().Grown(panel->clipping == Clipping::Soft ? -panel->clipSoftness : Vec2(0));
}

void ScrollView::Press() {
    const Pointers& pointers = Pointers::Instance();
    if (pointer_ && pointer_ != pointers.CurrentPointer() && pointers.IsDown(*pointer_)) return;
    // Ends a drag whose release OnAnimate has not seen yet, so that its finish is still reported.
    // A coast is only halted: `coasting_` stays set, and after a press without a drag Coast goes
    // on from zero speed, to spring back or report the stop.
    Release();
    pointer_ = pointers.CurrentPointer();
    velocity_ = {};
}

void ScrollView::Drag(Vec2 pixels) {
    if (pointer_ != Pointers::Instance().CurrentPointer()) return;
    if (!std::exchange(dragging_, true)) Notify(onDragStarted);

    Vec2 step = Vec2(Pointers::Instance().Current().DeltaIn(Object(), pixels)) * Axes();
    const bool springs = dragEffect == DragEffect::MomentumAndSpring;
    if (springs && elasticDrag) {
        const Vec2 back = ReturnOffset();
        // Chosen for each axis: only one that is already past its end is slowed.
        step = glm::mix(step, step * elasticShare, glm::notEqual(back, Vec2(0)));
    }
    // Several drags may come in one frame, so they are summed for OnAnimate to divide by the
    // frame's time.
    draggedThisFrame_ += step;
    MoveBy(step);
    if (!springs) MoveBy(ReturnOffset());
    if (springs && elasticDrag && ReturnOffset().y < 0) Notify(onDragBottom);
}

// The wheel moves it in whole steps. Coasting without speed reports the stop, as after a drag.
void ScrollView::Scroll(float notches) {
    if (pointer_) return;
    const Vec2 axes = Axes();
    // The vertical axis has precedence, and a positive turn moves the content down: one notch of
    // 60 gives (0, -60) with unrestricted movement.
    MoveBy(notches * wheelStep * (axes.y != 0 ? Vec2(0, -axes.y) : Vec2(axes.x, 0)));
    MoveBy(ReturnOffset());
    velocity_ = {};
    coasting_ = true;
}

// The view watches the pointer itself: the row that was pressed may be hidden or reused before the release.
void ScrollView::OnAnimate() {
    const float seconds = Time::UnscaledDelta();
    // Leaves before the sum is taken, so that a frame without time neither divides by zero nor
    // loses a drag.
    if (seconds <= 0) return;
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (!pointer_) {
        if (coasting_) Coast(seconds);
        return;
    }
    const bool isDown = Pointers::Instance().IsDown(*pointer_);
    // A finger held still wears the velocity down, so letting go then throws nothing. In the frame
    // of the release the velocity is blended only if there was a drag; otherwise a quick flick
    // would lose speed.
    if (isDown || dragged != Vec2(0))
        velocity_ = glm::mix(velocity_, dragged / seconds, Decayed(velocitySmoothing, seconds));
    if (!isDown) Release();
}

void ScrollView::OnDisable() {
    pointer_.reset();
    dragging_ = coasting_ = false;
    velocity_ = {};
}

void ScrollView::Release() {
    pointer_.reset();
    // Coast then finds no speed, and can report the stop on its first step.
    if (dragEffect == DragEffect::None) velocity_ = {};
    if (!std::exchange(dragging_, false)) return;
    coasting_ = true;
    Notify(onDragFinished);
}

void ScrollView::Coast(float seconds) {
    MoveBy(velocity_ * seconds);
    const Vec2 back = ReturnOffset();
    const bool springs = dragEffect == DragEffect::MomentumAndSpring && glm::length(back) > restDistance;
    // The spring covers a share of the way back in each frame; without it, or within
    // `restDistance`, the content goes all the way at once.
    MoveBy(springs ? back * Decayed(springRate, seconds) : back);
    for (const int axis : {0, 1}) velocity_[axis] *= 1 - Decayed(back[axis] != 0 ? frictionPastEnd : friction, seconds);

    const bool rolling = glm::length(velocity_) > restSpeed;
    coasting_ = rolling || springs;
    if (rolling) Notify(onMomentumMove);
    if (rolling || springs) return;
    velocity_ = {};
    // Reached once, when both speed and spring are spent. StopMoving and OnDisable end a coast
    // without this call.
    Notify(onStoppedMoving);
}

void DragScrollRelay::OnPress(bool pressed) {
    if (const auto view = Target(); view && pressed) view->Press();
}

void DragScrollRelay::OnDrag(Vec2 delta) {
    if (const auto view = Target()) view->Drag(delta);
}

void DragScrollRelay::OnScroll(float notches) {
    if (const auto view = Target()) view->Scroll(notches);
}

// The nearest is not remembered, because a pooled row moves from list to list.
Ref<ScrollView> DragScrollRelay::Target() const {
    const Ref<ScrollView> view = scrollView ? scrollView : Object().GetInParents<ScrollView>();
    return IsRunning() && view && view->IsRunning() ? view : nullptr;
}

}  // namespace lantern
