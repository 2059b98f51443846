/*
 * Fills check boxes, radios and radio groups from a layout's `CtrlInfo`, and saves them into one.
 * `OnCreate` has to find the parts first, since the other methods use them without a check. The
 * check box and the radio save under the keys that they load, so a key must be changed on both
 * sides. `OnInit` then sets the starting state: a box loses its tick, while a group gathers its
 * radios, places them and ticks the first.
 */
#include "ui/controls/check_boxes.h"

#include "base/parse.h"
#include "base/text.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"
#include "ui/ui_text.h"

namespace lantern {

REGISTER_COMPONENT(GUICheckBox);
REGISTER_COMPONENT(GUIRadio);
REGISTER_COMPONENT(GUIRadioGroup);
REGISTER_BIND_TYPE(GUICHECKBOX, GUICheckBox);
REGISTER_BIND_TYPE(GUIRADIO, GUIRadio);
REGISTER_BIND_TYPE(GUIRADIOGROUP, GUIRadioGroup);

// `search` matters for the tick, whose object is inactive while the box is unticked. Check boxes
// search inactive objects too, radios only active ones.
void TickBox::FindParts(Search search) {
    FindPart(bgSprite, Object(), "bg", search);
    FindPart(checkSprite, Object(), "check", search);
    FindPart(label, Object(), search);
    FindPart(boxCollider, Object(), search);
}

void TickBox::LoadCaptionAndBox(const CtrlInfo& info) const {
    info.Read(Keys::UILABELDEPTH, label->depth);
    LoadStyle(info, Keys::UILABELBASEINDEX, *label);
    LoadBox(info, *boxCollider);
}

void TickBox::SaveCaptionAndBox(CtrlInfo& info) const {
    info.Put(Keys::UILABELDEPTH, label->depth);
    info.Put(Keys::UILABELBASEINDEX, label->StyleIndex());
    SaveBox(info, *boxCollider);
}

void TickBox::OnInit(SceneObject& root) {
    GUIControl::OnInit(root);
    SetTicked(false);
}

void TickBox::SetTicked(bool ticked) {
    currState = ticked;
    // The tick shows through its object being active, not through its colour, which
    // `SetClickEnabled` uses for another purpose.
    checkSprite->Object().SetActive(ticked);
}

void GUICheckBox::OnLoad(const CtrlInfo& info, SceneObject& root) {
    // Has to come before the reading, because it sets the text id to 0 and would wipe one that was
    // just read.
    Clear();
    GUIControl::OnLoad(info, root);
    info.Read(Keys::INDEX, labBContent);
    // An id of 0 means no text and leaves the label as it is.
    if (labBContent > 0) label->text = TextById(labBContent);
    // Name, depth and size are read only if the atlas loads; otherwise the sprite keeps what it
    // had. The tick below has an atlas of its own and is handled apart, so one can load without
    // the other.
    if (LoadAtlas(info, Keys::UIATLASNAME, *bgSprite)) {
        info.Read(Keys::UISPRITENAME, bgSprite->spriteName);
        info.Read(Keys::UISPRITEDEPTH, bgSprite->depth);
        LoadSize(info, Keys::MOVE, *bgSprite);
    }
    if (LoadAtlas(info, Keys::UIATLASNAME1, *checkSprite)) {
        info.Read(Keys::UISPRITENAME1, checkSprite->spriteName);
        LoadSize(info, Keys::MOVE1, *checkSprite);
        info.Read(Keys::UISPRITEDEPTH1, checkSprite->depth);
    }
    LoadCaptionAndBox(info);
    LoadPosition(info, Keys::VECTOR3_1, *label);
}

CtrlInfo GUICheckBox::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::INDEX, labBContent);
    info.Put(Keys::VECTOR3_1, label->Object().LocalPosition());
    SaveAtlas(info, Keys::UIATLASNAME, *bgSprite, preloads);
    info.Put(Keys::UISPRITENAME, bgSprite->spriteName);
    info.Put(Keys::UISPRITEDEPTH, bgSprite->depth);
    info.Put(Keys::MOVE, bgSprite->Size());
    info.Put(Keys::UIATLASNAME1, AtlasName(*checkSprite));
    info.Put(Keys::UISPRITENAME1, checkSprite->spriteName);
    info.Put(Keys::UISPRITEDEPTH1, checkSprite->depth);
    info.Put(Keys::MOVE1, checkSprite->Size());
    SaveCaptionAndBox(info);
    return info;
}

void GUICheckBox::OnClear() {
    GUIControl::OnClear();
    Clear();
    label->text.clear();  // a layout without a text id would show it
}

void GUICheckBox::Clear() {
    labBContent = 0;
    currState = false;
    SetClickEnabled(true);
}

// The disabled collider is what keeps clicks away; the black sprites only show it. `Clear` calls
// this on each load, so a box that was disabled comes back enabled.
void GUICheckBox::SetClickEnabled(bool enable) {
    clickEnabled = enable;
    bgSprite->color = checkSprite->color = enable ? Color::white : Color::black;
    boxCollider->SetEnabled(enable);
}

void GUIRadio::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    // Kept for `OnSave`; the label's text is not set from it.
    info.Read(Keys::INDEX, labBContent);
    if (LoadAtlas(info, Keys::UIATLASNAME, *bgSprite)) {
        // Both sprites share one atlas, unlike those of a check box. That is why `OnSave` writes a
        // single atlas name, and why the tick's name and depth are read under the same condition.
        checkSprite->SetAtlas(bgSprite->GetAtlas());
        info.Read(Keys::UISPRITENAME, bgSprite->spriteName);
        info.Read(Keys::UISPRITENAME1, checkSprite->spriteName);
        info.Read(Keys::UISPRITEDEPTH, bgSprite->depth);
        info.Read(Keys::UISPRITEDEPTH1, checkSprite->depth);
    }
    LoadCaptionAndBox(info);
}

CtrlInfo GUIRadio::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::INDEX, labBContent);
    SaveAtlas(info, Keys::UIATLASNAME, *bgSprite, preloads);
    info.Put(Keys::UISPRITENAME, bgSprite->spriteName);
    info.Put(Keys::UISPRITEDEPTH, bgSprite->depth);
    info.Put(Keys::UISPRITENAME1, checkSprite->spriteName);
    info.Put(Keys::UISPRITEDEPTH1, checkSprite->depth);
    SaveCaptionAndBox(info);
    return info;
}

void GUIRadioGroup::OnCreate() {
    // A grid that was assigned beforehand is kept.
    if (!grid) grid = Object().Get<Grid>();
}

void GUIRadioGroup::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadCells(info, *grid);
    // `OnInit` later reads the count of this list to know how many radios to gather, so the size
    // has to be loaded before it runs.
    LoadGroupSize(info, radioGroup);
}

CtrlInfo GUIRadioGroup::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::RADIOCOUNT, radioGroup.Count());
    SaveCells(info, *grid);
    return info;
}

void GUIRadioGroup::OnInit(SceneObject& root) {
    GUIControl::OnInit(root);
    // The count is read from the old list before the assignment replaces it with the radios that
    // were found.
    radioGroup = PartsOfChildren<GUIRadio>(Object(), radioGroup.Count());
    grid->Reposition();
    SetIndex(0);
}

void GUIRadioGroup::SetIndex(int index) {
    radioIndex = index;
    for (int i = 0; i < radioGroup.Count(); ++i) {
        // Each radio is told, so the one ticked before loses its tick: with 4 radios, index 2
        // ticks the third and unticks the others. Empty entries are skipped. `radioIndex` stores
        // the index even when no radio has it.
        if (radioGroup[i]) radioGroup[i]->SetTicked(i == index);
    }
}

void GUIRadioGroup::SetRadioIndex(Ref<SceneObject> radio) {
    // "GUIRadio_2" becomes "2" and ticks the radio at index 2, so the names must count from 0 in
    // the order of the list.
    SetIndex(Parse<int>(ReplaceAll(radio->name, "GUIRadio_", "")));
}

}  // namespace lantern
