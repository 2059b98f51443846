/*
 * Lets one pointer lift an object, carry it and drop it. A drag or a completed hold leads to
 * PickUp, which carries the item itself or a copy; Carry claims the pointer and runs the start
 * step. Moves and the release count only from that pointer. The drag lasts until OnDragDropEnd
 * clears carried_, so an override of the end step must call the base one.
 */
#include "platform/widgets/pointer/drag_drop_item.h"

#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/pointers.h"
#include "platform/widgets/pointer/scroll_view.h"

namespace lantern {

REGISTER_COMPONENT(DragDropItem);

void DragDropItem::OnPress(bool pressed) {
    const Pointers& pointers = Pointers::Instance();
    // Each press or release ends a pending hold, so a tap shorter than the delay picks nothing up.
    heldAt_.reset();
    if (pressed && !carried_) {
        pointer_ = pointers.CurrentPointer();
        if (restriction == DragRestriction::PressAndHold) heldAt_ = Time::UnscaledNow() + pressAndHoldDelay;
    } else if (!pressed && carried_ && pointer_ == pointers.CurrentPointer()) {
        // The base start step turned the item's collider off, so the pick can find what lies
        // beneath it.
        OnDragDropRelease(PickAt(pointers.LastScreenPosition()).value_or(Pick{}).object);
    }
}

void DragDropItem::OnFrame() {
    if (!heldAt_ || Time::UnscaledNow() < *heldAt_) return;
    heldAt_.reset();
    if (Pointers::Instance().IsDown(pointer_)) PickUp();
}

void DragDropItem::OnDragStart() {
    heldAt_.reset();
    const Touch& touch = Pointers::Instance().Current();
    const Vec2 way = glm::abs(touch.position - touch.start);
    // A drag of 30 across and 10 up passes Horizontal and fails Vertical; equal ways pass both.
    // PressAndHold matches nothing here, as OnFrame does its picking up.
    const bool allowed = restriction == DragRestriction::None ||
                         (restriction == DragRestriction::Horizontal && way.x >= way.y) ||
                         (restriction == DragRestriction::Vertical && way.y >= way.x);
    if (allowed && IsEnabled() && !carried_) PickUp();
}

void DragDropItem::OnDrag(Vec2 delta) {
    const Pointers& pointers = Pointers::Instance();
    if (carried_ && pointer_ == pointers.CurrentPointer())
        OnDragDropMove(pointers.Current().DeltaIn(Object().Parent(), delta));
}

// A hidden item hears of no release, and must not come back lifted.
void DragDropItem::OnDisable() {
    heldAt_.reset();
    if (!carried_) return;
    PutBack();
    OnDragDropEnd();
}

void DragDropItem::PickUp() {
    if (!cloneOnDrag) return Carry();
    const int pointer = pointer_;
    // The touch leaves this object, which must not go on looking pressed.
    Pointers::Instance().TakeOver(pointer, nullptr);
    Object().SendMessage("OnPress", false);
    // Copied only after the release message, so that the clone does not start out looking pressed.
    const auto clone = Object().Copy(Object().Parent())->Require<DragDropItem>();
    clone->isClone_ = true;
    clone->pointer_ = pointer;
    clone->Carry();
}

void DragDropItem::Carry() {
    carried_ = true;
    Pointers::Instance().TakeOver(pointer_, Object());
    OnDragDropStart();
}

void DragDropItem::OnDragDropStart() {
    SetColliderEnabled(false);
    // Only a relay that was on is remembered, so the end step does not switch on one that was
    // already off.
    if (const auto relay = Object().Get<DragScrollRelay>(); relay && relay->IsEnabled()) {
        relay->SetEnabled(false);
        silencedRelay_ = relay;
    }
    // Read before the move into the drag layer, which changes the parent.
    home_ = Object().Parent();
    homePosition_ = Object().LocalPosition();
    homeIndex_ = Object().SiblingIndex();
    if (dragLayer) Object().SetParent(dragLayer);
}

void DragDropItem::OnDragDropMove(Vec2 delta) {
    Object().SetLocalPosition(Object().LocalPosition() + Vec3(delta, 0));
}

void DragDropItem::OnDragDropRelease(Ref<SceneObject> /*surface*/) {
    // The end step comes last because it destroys a clone.
    PutBack();
    OnDragDropEnd();
}

void DragDropItem::OnDragDropEnd() {
    carried_ = false;
    if (silencedRelay_) std::exchange(silencedRelay_, {})->SetEnabled(true);
    if (isClone_) Object().Destroy();
}

void DragDropItem::PutBack() {
    SetColliderEnabled(true);
    // An item that has been hung elsewhere meanwhile keeps its new parent. The index and the local
    // position count within the parent, so they are set after it.
    if (home_ && dragLayer && Object().Parent() == dragLayer) {
        Object().SetParent(home_);
        Object().SetSiblingIndex(homeIndex_);
    }
    Object().SetLocalPosition(homePosition_);
}

void DragDropItem::SetColliderEnabled(bool enable) {
    if (const auto collider = Object().Get<Collider>()) collider->SetEnabled(enable);
}

}  // namespace lantern
