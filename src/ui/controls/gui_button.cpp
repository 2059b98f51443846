/*
 * Drives a button made of a sprite, a caption, a collider and a click sound. OnCreate finds these
 * parts, OnLoad fills them from a layout record and OnSave writes them out again. Whether the
 * button takes clicks shows in the sprite's colour and in the collider, which SetClickEnabled
 * changes together. While in use, the sprite and label may be swapped for ones shown further down,
 * and OnClear returns to those found at creation.
 */
#include "ui/controls/gui_button.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUIButton);
REGISTER_BIND_TYPE(GUIBUTTON, GUIButton);

void SpriteButton::OnClear() {
    GUIControl::OnClear();
    SetClickEnabled(true);
}

void SpriteButton::SetClickEnabled(bool enable) {
    clickEnabled = enable;
    // Switching on brings back orgColor, not the colour that the sprite had just before. It is
    // white until AutoAdjust or a script sets another.
    if (sprite) sprite->color = enable ? orgColor : unEnableColor;
    SetColliderEnabled(enable);
}

void SpriteButton::SetColliderEnabled(bool enable) {
    // Looks on the control's own object and not at the boxCollider field; without a collider
    // there, nothing happens.
    if (const auto collider = Object().Get<BoxCollider>()) collider->SetEnabled(enable);
}

void SpriteButton::LoadButtonSprite(const CtrlInfo& info) const {
    LoadAtlas(info, Keys::UIATLASNAME, *sprite);
    info.Read(Keys::UISPRITENAME, sprite->spriteName);
    info.Read(Keys::UISPRITETYPE, sprite->type);
    LoadSize(info, Keys::MOVE, *sprite);
    info.Read(Keys::UISPRITEDEPTH, sprite->depth);
    info.Read(Keys::COLOR, sprite->color);
}

void GUIButton::OnCreate() {
    FindPart(sprite, Object(), Search::WithInactive);
    FindPart(label, Object(), Search::WithInactive);
    FindPart(boxCollider, Object(), Search::WithInactive);
    FindPart(playsound, Object(), Search::WithInactive);
    // Kept apart because OnStart, OnAwake and AutoAdjust may point the public fields elsewhere.
    ownSprite_ = sprite;
    ownLabel_ = label;
}

void GUIButton::OnStart() {
    // This search, unlike the one in OnCreate, passes over hidden labels. If none is shown, the
    // label found at creation stays.
    if (const auto shown = Object().GetInChildren<Label>()) label = shown;
    if (label) labColor = label->color;
    OnAwake();
}

void GUIButton::OnAwake() {
    // An enabled button is left as it is, since SetClickEnabled(true) would paint orgColor over
    // the colour from the layout.
    if (clickEnabled) return;
    SetClickEnabled(false);
    FindPart(label, Object());
}

void GUIButton::AutoAdjust() {
    if (const auto shown = Object().GetInChildren<SpriteWidget>()) sprite = shown;
    // Call this while the sprite has its enabled colour: whatever it shows now is what switching
    // on will restore.
    orgColor = sprite->color;
}

void GUIButton::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadPosition(info, Keys::VECTOR3_1, *sprite);
    LoadAngles(info, Keys::VECTOR3_2, *sprite);
    LoadButtonSprite(info);
    LoadBox(info, *boxCollider);
    LoadCaption(info);
    LoadClickSound(info, playsound);
}

void GUIButton::LoadCaption(const CtrlInfo& info) {
    LoadPivot(info, Keys::UILABELPIVOT, *label);
    LoadPosition(info, Keys::VECTOR3_3, *label);
    LoadAngles(info, Keys::VECTOR3_4, *label);
    LoadText(info, labBContent, *label);
    LoadStyle(info, Keys::UILABELBASEINDEX, *label);
    info.Read(Keys::UILABELDEPTH, label->depth);
    info.Read(Keys::UILABELMAXWIDTH, label->overflowWidth);
    spacing = info.Find(Keys::APPLYGRA).value_or(false);
    // Comes after LoadStyle, so that this size replaces the style's. OnSave always writes a size,
    // but it counts only with APPLYGRA: a stored 30 without that key leaves the style's size in
    // force.
    if (spacing) info.Read(Keys::UILABELSIZE, label->fontSize);
}

CtrlInfo GUIButton::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::INDEX, labBContent);
    SaveAtlas(info, Keys::UIATLASNAME, *sprite, preloads);
    info.Put(Keys::UISPRITENAME, sprite->spriteName);
    info.Put(Keys::UISPRITETYPE, sprite->type);
    info.Put(Keys::UISPRITEDEPTH, sprite->depth);
    info.Put(Keys::VECTOR3_1, sprite->Object().LocalPosition());
    info.Put(Keys::VECTOR3_2, sprite->Object().LocalEuler());
    info.Put(Keys::VECTOR3_3, label->Object().LocalPosition());
    info.Put(Keys::VECTOR3_4, label->Object().LocalEuler());
    info.Put(Keys::MOVE, sprite->Size());
    info.Put(Keys::UILABELDEPTH, label->depth);
    info.Put(Keys::UILABELSIZE, label->fontSize);
    info.Put(Keys::UILABELBASEINDEX, label->StyleIndex());
    info.Put(Keys::UILABELMAXWIDTH, label->overflowWidth);
    SaveBox(info, *boxCollider);
    info.Put(Keys::COLOR, sprite->color);
    info.Put(Keys::UILABELPIVOT, label->pivot);
    SaveClickSound(info, playsound);
    // Left out when false, which LoadCaption reads back as false.
    if (spacing) info.Put(Keys::APPLYGRA, true);
    return info;
}

void GUIButton::OnClear() {
    // Both fields must be back before SpriteButton::OnClear, which repaints `sprite`. Otherwise a
    // child's sprite would be reset and the button's own would keep its disabled colour.
    if (ownSprite_) sprite = ownSprite_;
    if (ownLabel_) label = ownLabel_;
    SpriteButton::OnClear();
    if (sprite) sprite->Object().SetActive(true);
    if (!label) return;
    label->pivot = Pivot::Center;
    label->Object().SetLocalPosition({});
    label->Object().SetLocalEuler({});
    label->Object().SetActive(true);
}

}  // namespace lantern
