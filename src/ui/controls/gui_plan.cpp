/*
 * Runs a progress bar made of a background sprite, a filled sprite and a label. The bar is drawn
 * by scaling the filled sprite's object sideways, so progress never touches the sprite's saved
 * size. OnCreate must find the parts before loading, saving or ChangePlan use them, since none of
 * these checks for null. Initialising the control empties the bar.
 */
#include "ui/controls/gui_plan.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUIPlan);
REGISTER_BIND_TYPE(GUIPLAN, GUIPlan);

void GUIPlan::ChangePlan(float plan) {
    // Only the upper end is capped, so callers must pass 0 or more: 0.25 fills a quarter, and 1.5
    // counts as 1.
    filledSprite->Object().SetLocalScale({plan < 1 ? plan : 1, 1, 1});
}

void GUIPlan::OnCreate() {
    for (const auto& sprite : Object().GetAllInChildren<SpriteWidget>(Search::WithInactive)) {
        // Goes through all the sprites without stopping, so the last one of a name wins. These
        // references are replaced on every match, whereas a label that is already set stays.
        if (sprite->Object().name == "bg") bgSprite = sprite;
        if (sprite->Object().name == "plan") filledSprite = sprite;
    }
    if (!planLabel) planLabel = Object().GetInChildren<Label>(Search::WithInactive);
}

void GUIPlan::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    // A layout without this key leaves both sprites and the label's position as they are. The
    // label's depth and style are read in either case.
    if (info.Has(Keys::UIATLASNAME)) LoadSprites(info);
    info.Read(Keys::UILABELDEPTH, planLabel->depth);
    info.Apply(Keys::UILABELBASEINDEX, *planLabel, &Label::SetStyleIndex);
}

void GUIPlan::LoadSprites(const CtrlInfo& info) {
    LoadAtlas(info, Keys::UIATLASNAME, *bgSprite);
    info.Read(Keys::UISPRITENAME, bgSprite->spriteName);
    info.Read(Keys::UISPRITEDEPTH, bgSprite->depth);
    info.Apply(Keys::VECTOR3_2, bgSprite->Object(), &SceneObject::SetLocalPosition);
    LoadSize(info, Keys::MOVE, *bgSprite);

    LoadAtlas(info, Keys::UIATLASNAME1, *filledSprite);
    info.Read(Keys::UISPRITENAME1, filledSprite->spriteName);
    info.Read(Keys::UISPRITEDEPTH1, filledSprite->depth);
    info.Read(Keys::UISPRITETYPE, filledSprite->type);
    info.Apply(Keys::VECTOR3_1, filledSprite->Object(), &SceneObject::SetLocalPosition);
    LoadSize(info, Keys::MOVE1, *filledSprite);

    info.Apply(Keys::VECTOR3_3, planLabel->Object(), &SceneObject::SetLocalPosition);
}

CtrlInfo GUIPlan::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    // Written without a condition, so a saved layout has the key that makes OnLoad call
    // LoadSprites.
    info.Put(Keys::UIATLASNAME, AtlasName(*bgSprite));
    info.Put(Keys::UIATLASNAME1, AtlasName(*filledSprite));
    info.Put(Keys::UISPRITENAME, bgSprite->spriteName);
    info.Put(Keys::UISPRITEDEPTH, bgSprite->depth);
    info.Put(Keys::MOVE, bgSprite->Size());
    // The position keys do not follow the order of the parts: the first is the filled sprite, the
    // second the background, the third the label. LoadSprites relies on the same pairing.
    info.Put(Keys::VECTOR3_1, filledSprite->Object().LocalPosition());
    info.Put(Keys::UISPRITENAME1, filledSprite->spriteName);
    info.Put(Keys::UISPRITEDEPTH1, filledSprite->depth);
    info.Put(Keys::UISPRITETYPE, filledSprite->type);
    info.Put(Keys::MOVE1, filledSprite->Size());
    info.Put(Keys::UILABELDEPTH, planLabel->depth);
    info.Put(Keys::UILABELBASEINDEX, planLabel->StyleIndex());
    info.Put(Keys::VECTOR3_2, bgSprite->Object().LocalPosition());
    info.Put(Keys::VECTOR3_3, planLabel->Object().LocalPosition());
    return info;
}

void GUIPlan::OnInit(SceneObject& root) {
    GUIControl::OnInit(root);
    // Starts the bar empty, whatever scale the object had before.
    ChangePlan(0);
}

}  // namespace lantern
