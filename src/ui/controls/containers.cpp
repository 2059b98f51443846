/*
 * Loads, saves and resets the controls that hold or arrange others. OnCreate settles the anchor or
 * panel that a control drives, and has to run before the rest, which use it without a check.
 * OnLoad and OnSave of a control go by the same keys, and OnSave adds its values to the record
 * that GUIControl::OnSave began. OnClear takes back what one use left behind.
 */
#include "ui/controls/containers.h"

#include "core/game_manager.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUIAnchor);
REGISTER_BIND_TYPE(GUIANCHOR, GUIAnchor);

void GUIAnchor::OnCreate() {
    // An anchor that was already assigned is kept.
    if (!anchor) anchor = Object().Require<Anchor>();
}

void GUIAnchor::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::INDEX3, anchor->side);
}

CtrlInfo GUIAnchor::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::INDEX3, anchor->side);
    return info;
}

void GUIAnchor::OnClear() {
    GUIControl::OnClear();
    // A camera that was set during the last use does not carry over into the next.
    anchor->camera = GameManager::Instance().guiCamera;
}

REGISTER_COMPONENT(GUIBG);

REGISTER_COMPONENT(GUIClearChild);
REGISTER_BIND_TYPE(GUICLEARCHILD, GUIClearChild);

void GUIClearChild::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Apply(Keys::VECTOR3_1, Object(), &SceneObject::SetLocalPosition);
    info.Apply(Keys::VECTOR3_2, Object(), &SceneObject::SetLocalEuler);
    info.Apply(Keys::VECTOR3_3, Object(), &SceneObject::SetLocalScale);
}

CtrlInfo GUIClearChild::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::VECTOR3_1, Object().LocalPosition());
    info.Put(Keys::VECTOR3_2, Object().LocalEuler());
    info.Put(Keys::VECTOR3_3, Object().LocalScale());
    return info;
}

void GUIClearChild::OnClear() {
    GUIControl::OnClear();
    // Makes no difference by who added a child: whatever still hangs here after the base has
    // cleared is destroyed.
    for (const auto& added : Object().Children()) added->Destroy();
}

REGISTER_COMPONENT(GUIPanel);

void GUIPanel::OnCreate() {
    // Soft clipping is the start value only for a panel obtained here; one that was assigned
    // beforehand keeps its own clipping.
    if (panel) return;
    panel = Object().Require<Panel>();
    panel->clipping = Clipping::Soft;
}

void GUIPanel::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    info.Read(Keys::CLIPTYPE, panel->clipping);
    info.Read(Keys::PANELDEPTH, panel->depth);
    LoadClipRegion(info, *panel);
    info.Apply(Keys::VECTOR3_1, Object(), &SceneObject::SetLocalPosition);
    // VECTOR3_2 holds the scale here but the angles in GUIClearChild. A key has its meaning only
    // within one control, so change the load and the save together.
    info.Apply(Keys::VECTOR3_2, Object(), &SceneObject::SetLocalScale);
    info.Read(Keys::INDEX1, panel->sortingOrder);
}

CtrlInfo GUIPanel::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::CLIPTYPE, panel->clipping);
    info.Put(Keys::PANELDEPTH, panel->depth);
    SaveClipRegion(info, *panel);
    info.Put(Keys::VECTOR3_1, Object().LocalPosition());
    info.Put(Keys::VECTOR3_2, Object().LocalScale());
    info.Put(Keys::INDEX1, panel->sortingOrder);
    return info;
}

void GUIPanel::OnClear() {
    // Both values that order the panel among others return to 0, so that the last layout's order
    // does not linger.
    panel->depth = 0;
    panel->sortingOrder = 0;
    GUIControl::OnClear();
}

}  // namespace lantern
