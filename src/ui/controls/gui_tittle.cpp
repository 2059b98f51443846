/*
 * Fills a title's label and sprite from a layout, writes them back, and resets them between uses.
 * `OnLoad` and `OnSave` must agree on the keys: `VECTOR3_1` is the label's position, while 2 to 4
 * are the sprite's position, angles and scale. Both parts must be found by then, as they are used
 * without a check.
 */
#include "ui/controls/gui_tittle.h"

#include "platform/engine/scene/register_component.h"
#include "ui/controls/parts.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUITittle);
REGISTER_BIND_TYPE(GUITITTLE, GUITittle);

void GUITittle::OnCreate() {
    if (sprite) sprite->MakePixelPerfect();
    FindPart(label, Object());
    FindPart(sprite, Object());
}

void GUITittle::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    LoadOrnament(info);
    LoadText(info, labBContent, *label);
    info.Read(Keys::UILABELDEPTH, label->depth);
    LoadStyle(info, Keys::UILABELBASEINDEX, *label);
    LoadPivot(info, Keys::UILABELPIVOT, *label);
    LoadPosition(info, Keys::VECTOR3_1, *label);
    info.Read(Keys::UILABELMAXWIDTH, label->overflowWidth);
    // Without the key this goes back to false, so a reused title does not keep the flag of its
    // last layout. The size is read after `LoadStyle`, or the style could overwrite it.
    spacing = info.Find(Keys::APPLYGRA).value_or(false);
    if (spacing) info.Read(Keys::UILABELSIZE, label->fontSize);
}

void GUITittle::LoadOrnament(const CtrlInfo& info) const {
    // The sprite's name and type are read only when `LoadAtlas` returns true; the keys below it
    // apply either way.
    if (LoadAtlas(info, Keys::UIATLASNAME, *sprite)) {
        info.Read(Keys::UISPRITENAME, sprite->spriteName);
        info.Read(Keys::UISPRITETYPE, sprite->type);
    }
    info.Read(Keys::UISPRITEDEPTH, sprite->depth);
    LoadSize(info, Keys::MOVE, *sprite);
    LoadPivot(info, Keys::UISPRITEPIVOT, *sprite);
    LoadPosition(info, Keys::VECTOR3_2, *sprite);
    LoadAngles(info, Keys::VECTOR3_3, *sprite);
    LoadScale(info, Keys::VECTOR3_4, *sprite);
    info.Read(Keys::COLOR, sprite->color);
}

CtrlInfo GUITittle::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    info.Put(Keys::INDEX, labBContent);
    info.Put(Keys::UILABELDEPTH, label->depth);
    info.Put(Keys::UILABELBASEINDEX, label->StyleIndex());
    info.Put(Keys::UILABELPIVOT, label->pivot);
    info.Put(Keys::VECTOR3_1, label->Object().LocalPosition());
    // Written whatever `spacing` is, but `OnLoad` reads it back only when `APPLYGRA` is true.
    info.Put(Keys::UILABELSIZE, label->fontSize);
    info.Put(Keys::UILABELMAXWIDTH, label->overflowWidth);
    SaveAtlas(info, Keys::UIATLASNAME, *sprite, preloads);
    info.Put(Keys::UISPRITENAME, sprite->spriteName);
    info.Put(Keys::UISPRITETYPE, sprite->type);
    info.Put(Keys::UISPRITEDEPTH, sprite->depth);
    info.Put(Keys::MOVE, sprite->Size());
    info.Put(Keys::UISPRITEPIVOT, sprite->pivot);
    info.Put(Keys::VECTOR3_2, sprite->Object().LocalPosition());
    info.Put(Keys::VECTOR3_3, sprite->Object().LocalEuler());
    info.Put(Keys::VECTOR3_4, sprite->Object().LocalScale());
    info.Put(Keys::COLOR, sprite->color);
    if (spacing) info.Put(Keys::APPLYGRA, true);
    return info;
}

void GUITittle::OnClear() {
    GUIControl::OnClear();
    label->pivot = Pivot::Center;
    // The label's angles and the two active flags have no key among those saved above, so a change
    // made at run time would last into the next use without this reset.
    label->Object().SetLocalPosition({});
    label->Object().SetLocalEuler({});
    label->Object().SetActive(true);
    sprite->Object().SetActive(true);
    sprite->color = Color::white;
}

}  // namespace lantern
