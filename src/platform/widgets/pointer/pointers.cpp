#include "platform/widgets/pointer/pointers.h"

#include "platform/engine/input/input.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/register_component.h"
#include "platform/engine/scene/world.h"
#include "platform/widgets/text/input_field.h"

namespace lantern {

REGISTER_COMPONENT(PointerCamera);

namespace {

// In screen pixels: a press that strays no farther is still a click.
constexpr float mouseSlop = 8;
constexpr float fingerSlop = 16;

/// A pooled button may be shown again as another window's, and must not take the release for a click. A drag goes on,
/// since a list hides and reuses its rows under the finger.
void LetGoIfHidden(Touch& touch) {
    if (!touch.dragging && touch.pressed && !touch.pressed->IsActiveInHierarchy()) touch.pressed = nullptr;
}

}  // namespace

void PointerCamera::OnEnable() {
    Pointers::Instance();
}

Vec3 Touch::WorldPoint(Vec2 screenPoint) const {
    return camera ? camera->ScreenToWorld({screenPoint, distance}) : Vec3(0);
}

Vec3 Touch::DeltaIn(const Ref<SceneObject>& object, Vec2 pixels) const {
    const Vec3 to = WorldPoint(position);
    const Vec3 from = WorldPoint(position - pixels);
    return object ? object->PointToLocal(to) - object->PointToLocal(from) : to - from;
}

// The input is made first, so that in every frame it has taken the events before they are routed.
Pointers::Pointers() {
    Input::Instance();
    World::Instance().EveryFrame(FrameStage::Input, [this] {
        for (auto& [pointer, touch] : touches_) LetGoIfHidden(touch);
        for (const InputEvent& event : Input::Instance().Events()) Route(event);
    });
}

void Pointers::TakeOver(int pointer, const Ref<SceneObject>& object) {
    const auto handOver = [&](Touch& touch) {
        touch.pressed = object;
        touch.dragging = true;
    };
    if (const auto touch = touches_.find(pointer); touch != touches_.end()) handOver(touch->second);
    if (pointer == currentPointer_) handOver(current_);
}

void Pointers::Route(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        const auto touch = touches_.find(pointer->pointer);
        if (touch == touches_.end() && pointer->phase != PointerPhase::Down) return;
        currentPointer_ = pointer->pointer;
        if (touch != touches_.end()) current_ = touch->second;

        if (pointer->phase == PointerPhase::Down) Press(pointer->position);
        if (pointer->phase == PointerPhase::Move) Move(pointer->position);
        if (pointer->phase == PointerPhase::Up) return Release(pointer->position);
        touches_.insert_or_assign(currentPointer_, current_);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        if (const auto pick = PickAt(wheel->position)) pick->object->SendMessage("OnScroll", wheel->notches);
    } else if (focus) {
        focus->Receive(event);
    }
}

void Pointers::Press(Vec2 position) {
    // A release can get lost, as when the window loses the mouse.
    if (IsDown(currentPointer_)) {
        if (current_.dragging) Tell("OnDragEnd");
        Tell("OnPress", false);
    }
    const Pick pick = PickAt(position).value_or(Pick{});
    current_ = {pick.object, pick.camera, position, position};
    if (pick.camera) current_.distance = pick.camera->WorldToScreen(pick.worldPoint).z;
    if (focus && &focus->Object() != pick.object.Get()) focus->SetFocused(false);
    Tell("OnPress", true);
}

void Pointers::Move(Vec2 position) {
    Vec2 delta = position - std::exchange(current_.position, position);
    if (!current_.dragging) {
        delta = position - current_.start;
        if (glm::length(delta) <= (currentPointer_ == mousePointer ? mouseSlop : fingerSlop)) return;
        current_.dragging = true;
        Tell("OnDragStart");
    }
    if (delta != Vec2(0)) Tell("OnDrag", delta);
}

void Pointers::Release(Vec2 position) {
    Move(position);
    touches_.erase(currentPointer_);
    if (current_.dragging) Tell("OnDragEnd");
    Tell("OnPress", false);
    const auto collider = current_.pressed ? current_.pressed->Get<Collider>() : nullptr;
    if (!current_.dragging && collider && collider->IsRunning()) Tell("OnClick");
}

void Pointers::Tell(std::string_view message, const std::any& argument) const {
    if (const Ref<SceneObject> receiver = current_.pressed) receiver->SendMessage(message, argument);
}

}  // namespace lantern
