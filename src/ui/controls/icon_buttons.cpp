/*
 * Loads and saves buttons made of a sprite, a collider and a click sound, with optional parts for
 * scaling and for passing on drags. `OnCreate` looks for the parts, and the later steps check the
 * optional two before use. `GUIPress` adds a path for press and release, which ends in a script
 * function or else in a message to the target.
 */
#include "ui/controls/icon_buttons.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/pointers.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUI_IconBtn);
REGISTER_COMPONENT(GUIPress);
REGISTER_BIND_TYPE(GUIICONBTN, GUI_IconBtn);
REGISTER_BIND_TYPE(GUIPRESS, GUIPress);

void IconButton::OnCreate() {
    FindPart(sprite, Object());
    FindPart(buttnScale, Object());
    FindPart(dragscrollview, Object());
    FindPart(playsound, Object(), Search::WithInactive);
}

void IconButton::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadButtonSprite(info);
    LoadScale(info, Keys::VECTOR3_1, *sprite);
    if (buttnScale) info.Apply(Keys::SHOW1, *buttnScale, &Component::SetEnabled);
    // `SHOW2` is read twice: `dragEnabled` keeps the value even when there is no relay to switch,
    // so that `OnSave` can write it back.
    info.Read(Keys::SHOW2, dragEnabled);
    if (dragscrollview) info.Apply(Keys::SHOW2, *dragscrollview, &Component::SetEnabled);
    info.Read(Keys::SHOW3, sprite->resizesCollider);
    LoadBox(info, *boxCollider);
    LoadClickSound(info, playsound);
}

CtrlInfo IconButton::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    SaveAtlas(info, Keys::UIATLASNAME, *sprite, preloads);
    info.Put(Keys::UISPRITENAME, sprite->spriteName);
    info.Put(Keys::UISPRITETYPE, sprite->type);
    info.Put(Keys::MOVE, sprite->Size());
    info.Put(Keys::UISPRITEDEPTH, sprite->depth);
    info.Put(Keys::COLOR, sprite->color);
    info.Put(Keys::VECTOR3_1, sprite->Object().LocalScale());
    info.Put(Keys::SHOW3, sprite->resizesCollider);
    SaveBox(info, *boxCollider);
    SaveClickSound(info, playsound);
    // Looks once more, for a scaler that was added after `OnCreate`; without one, `SHOW1` is not
    // written.
    FindPart(buttnScale, Object());
    if (buttnScale) info.Put(Keys::SHOW1, buttnScale->IsEnabled());
    info.Put(Keys::SHOW2, dragEnabled);
    return info;
}

// The position is stored before the target is checked, so it is right even for a button without
// one.
void GUIPress::OnPress(bool pressed) {
    (pressed ? DownPosition : UpPosition) = {Pointers::Instance().LastScreenPosition(), 0};
    if (!messageTarget) return;
    const std::string handler = pressed ? message : upMessage;
    // A function that is found goes before `SendMessage`, and stays in `onPress_` until `OnClear`.
    if (LuaPlusDelegate function = TargetFunction(handler); function.luaObject) onPress_ = std::move(function);
    const Ref<SceneObject> control = Object();
    if (onPress_.luaObject) {
        onPress_.CallIfDefined(control);
    } else {
        messageTarget->SendMessage(handler, control);
    }
}

void GUIPress::OnClear() {
    IconButton::OnClear();
    onPress_ = {};
}

}  // namespace lantern
