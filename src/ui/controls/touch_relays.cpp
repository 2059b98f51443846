/*
 * Relays touches to another object as messages: a press starts a count that fixed steps advance
 * and a release or hiding clears, while drags and clicks pass straight on.
 */
#include "ui/controls/touch_relays.h"

#include "base/checked.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene/register_component.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

// The count starts at 0 and rises before the test, so ten steps stay silent, and the eleventh and
// each later one sends.
constexpr int firstRepeatStep = 11;

}  // namespace

REGISTER_COMPONENT(MobUIPress);
REGISTER_COMPONENT(DragScreen);

void MobUIPress::OnPress(bool pressed) {
    if (!sendMessageObj) return;
    stepsHeld_ = pressed ? std::optional(0) : std::nullopt;
    if (!pressed) Send("OnPressOver");
}

void MobUIPress::OnFixedStep() {
    if (stepsHeld_ && ++*stepsHeld_ >= firstRepeatStep) Send("OnPress");
}

void MobUIPress::Send(std::string_view message) const {
    if (sendMessageObj) sendMessageObj->SendMessage(message, Ref<SceneObject>(Object()));
}

void DragScreen::OnStart() {
    const auto boxes = Object().GetAll<BoxCollider>();
    Ref<BoxCollider> upper = At(boxes, 0);
    Ref<BoxCollider> lower = At(boxes, 1);
    // A first box centred beyond x = 1 serves as the lower one. For a height of 640 the boxes span
    // 0 to 320 and -320 to 0.
    if (upper->center.x > 1) std::swap(upper, lower);
    const float half = GUIManager::Instance().GUIHeight() / 2;
    upper->size.y = lower->size.y = half;
    upper->center.y = half / 2;
    lower->center.y = -half / 2;
}

void DragScreen::OnDrag(Vec2 delta) {
    if (mOnDragObj) mOnDragObj->SendMessage("OnDrag", delta);
}

void DragScreen::OnClick() {
    if (mOnDragObj) mOnDragObj->SendMessage("OnClick");
}

}  // namespace lantern
