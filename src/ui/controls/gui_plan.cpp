#include "ui/controls/gui_plan.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUIPlan);
REGISTER_BIND_TYPE(GUIPLAN, GUIPlan);

void GUIPlan::ChangePlan(float plan) {
    filledSprite->Object().SetLocalScale({plan < 1 ? plan : 1, 1, 1});
}

void GUIPlan::OnCreate() {
    for (const auto& sprite : Object().GetAllInChildren<SpriteWidget>(Search::WithInactive)) {
        if (sprite->Object().name == "bg") bgSprite = sprite;
        if (sprite->Object().name == "plan") filledSprite = sprite;
    }
    if (!planLabel) planLabel = Object().GetInChildren<Label>(Search::WithInactive);
}

void GUIPlan::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    if (info.Has(Key::UIATLASNAME)) LoadSprites(info);
    info.Read(Key::UILABELDEPTH, planLabel->depth);
    info.Apply(Key::UILABELBASEINDEX, *planLabel, &Label::SetStyleIndex);
}

void GUIPlan::LoadSprites(const CtrlInfo& info) {
    LoadAtlas(info, Key::UIATLASNAME, *bgSprite);
    info.Read(Key::UISPRITENAME, bgSprite->spriteName);
    info.Read(Key::UISPRITEDEPTH, bgSprite->depth);
    info.Apply(Key::VECTOR3_2, bgSprite->Object(), &SceneObject::SetLocalPosition);
    LoadSize(info, Key::MOVE, *bgSprite);

    LoadAtlas(info, Key::UIATLASNAME1, *filledSprite);
    info.Read(Key::UISPRITENAME1, filledSprite->spriteName);
    info.Read(Key::UISPRITEDEPTH1, filledSprite->depth);
    info.Read(Key::UISPRITETYPE, filledSprite->type);
    info.Apply(Key::VECTOR3_1, filledSprite->Object(), &SceneObject::SetLocalPosition);
    LoadSize(info, Key::MOVE1, *filledSprite);

    info.Apply(Key::VECTOR3_3, planLabel->Object(), &SceneObject::SetLocalPosition);
}

CtrlInfo GUIPlan::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Key::UIATLASNAME, AtlasName(*bgSprite));
    info.Put(Key::UIATLASNAME1, AtlasName(*filledSprite));
    info.Put(Key::UISPRITENAME, bgSprite->spriteName);
    info.Put(Key::UISPRITEDEPTH, bgSprite->depth);
    info.Put(Key::MOVE, bgSprite->Size());
    info.Put(Key::VECTOR3_1, filledSprite->Object().LocalPosition());
    info.Put(Key::UISPRITENAME1, filledSprite->spriteName);
    info.Put(Key::UISPRITEDEPTH1, filledSprite->depth);
    info.Put(Key::UISPRITETYPE, filledSprite->type);
    info.Put(Key::MOVE1, filledSprite->Size());
    info.Put(Key::UILABELDEPTH, planLabel->depth);
    info.Put(Key::UILABELBASEINDEX, planLabel->StyleIndex());
    info.Put(Key::VECTOR3_2, bgSprite->Object().LocalPosition());
    info.Put(Key::VECTOR3_3, planLabel->Object().LocalPosition());
    return info;
}

void GUIPlan::OnInit(SceneObject& root) {
    GUIControl::OnInit(root);
    ChangePlan(0);
}

}  // namespace lantern
