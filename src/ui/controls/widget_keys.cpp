/*
 * Moves single settings between a layout node and the widgets, colliders, grids and sounds that
 * they belong to. The load functions write to the part only for keys that the node has, so a
 * pooled control otherwise keeps its earlier value; the click sound is the exception. The save
 * functions put the same keys back, and must stay in step with their load counterparts. No state
 * is kept here.
 */
#include "ui/controls/widget_keys.h"

#include "assets/texture_factory.h"
#include "base/checked.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/widgets/panel.h"
#include "ui/ui_text.h"

namespace lantern {

bool LoadAtlas(const CtrlInfo& info, KeyType<std::string> key, SpriteWidget& sprite) {
    // Only the cache is asked, so the atlas must have been loaded beforehand; SaveAtlas lists it
    // among the preloads for that reason.
    if (info.Has(key)) sprite.SetAtlas(TextureFactory::Instance().GetUIAtlas(info.Get(key)));
    return info.Has(key);
}

void LoadSize(const CtrlInfo& info, KeyType<Vec2> key, Widget& widget) {
    // Both sides are set in one call: a size of (99.9, 40.5) becomes 99 by 40.
    if (const auto size = info.Find(key)) widget.SetSize(Truncate(size->x), Truncate(size->y));
}

void LoadPivot(const CtrlInfo& info, KeyType<int> key, Widget& widget) {
    info.Apply(key, widget, &Widget::SetPivotInPlace);
}

void LoadStyle(const CtrlInfo& info, KeyType<int> key, Label& label) {
    info.Apply(key, label, &Label::SetStyleIndex);
}

void LoadText(const CtrlInfo& info, int& textId, Label& label) {
    // Without the key both the id and the label stay as they are, so the two keep matching.
    if (!info.Has(Keys::INDEX)) return;
    textId = info.Get(Keys::INDEX);
    label.text = TextById(textId);
}

void LoadBox(const CtrlInfo& info, BoxCollider& box) {
    info.Read(Keys::BOXCENTER, box.center);
    info.Read(Keys::BOXSIZE, box.size);
}

void LoadClickSound(const CtrlInfo& info, const Ref<ClickSound>& player) {
    // The fallback steps in only when the key is missing; a name that is present is used as it
    // stands.
    if (player) player->clip = BuiltInSound(info.Find(Keys::SOUND).value_or("buttonClick"));
}

void LoadPosition(const CtrlInfo& info, KeyType<Vec3> key, const Component& part) {
    // The part can be const because the change is made to the object that carries it.
    info.Apply(key, part.Object(), &SceneObject::SetLocalPosition);
}

void LoadAngles(const CtrlInfo& info, KeyType<Vec3> key, const Component& part) {
    info.Apply(key, part.Object(), &SceneObject::SetLocalEuler);
}

void LoadScale(const CtrlInfo& info, KeyType<Vec3> key, const Component& part) {
    info.Apply(key, part.Object(), &SceneObject::SetLocalScale);
}

void LoadShown(const CtrlInfo& info, KeyType<bool> key, const Component& part) {
    info.Apply(key, part.Object(), &SceneObject::SetActive);
}

std::string AtlasName(const SpriteWidget& sprite) {
    return sprite.GetAtlas() ? sprite.GetAtlas()->Name() : "";
}

void SaveAtlas(CtrlInfo& info, KeyType<std::string> key, const SpriteWidget& sprite, Preloads preloads) {
    if (sprite.GetAtlas()) preloads.Add({GUIResType::ATLAS, AtlasName(sprite)});
    info.Put(key, AtlasName(sprite));
}

void SaveBox(CtrlInfo& info, const BoxCollider& box) {
    info.Put(Keys::BOXCENTER, box.center);
    info.Put(Keys::BOXSIZE, box.size);
}

void SaveClickSound(CtrlInfo& info, const Ref<ClickSound>& player) {
    if (player) info.Put(Keys::SOUND, SoundName(player->clip));
}

void LoadClipRegion(const CtrlInfo& info, Panel& panel) {
    // Half a region is ignored. With MOVE (10, 20) and MOVE1 (300, 400) the region becomes (10,
    // 20, 300, 400), centre first.
    if (info.Has(Keys::MOVE) && info.Has(Keys::MOVE1)) panel.clipRegion = {info.Get(Keys::MOVE), info.Get(Keys::MOVE1)};
}

void SaveClipRegion(CtrlInfo& info, const Panel& panel) {
    info.Put(Keys::MOVE, Vec2(panel.clipRegion));
    info.Put(Keys::MOVE1, Vec2(panel.clipRegion.z, panel.clipRegion.w));
}

void LoadCells(const CtrlInfo& info, Grid& grid) {
    // Each key counts by itself, unlike those of the clip region: a node with only GRIDWIDTH
    // changes the width alone.
    info.Read(Keys::GRIDHEIGHT, grid.cellHeight);
    info.Read(Keys::GRIDWIDTH, grid.cellWidth);
    info.Read(Keys::GRIDLIMIT, grid.maxPerLine);
}

void SaveCells(CtrlInfo& info, const Grid& grid) {
    info.Put(Keys::GRIDHEIGHT, grid.cellHeight);
    info.Put(Keys::GRIDWIDTH, grid.cellWidth);
    info.Put(Keys::GRIDLIMIT, grid.maxPerLine);
}

std::shared_ptr<AudioClip> BuiltInSound(const std::string& name) {
    return Resources::Find<AudioClip>("Sound/" + name);
}

std::string SoundName(const std::shared_ptr<AudioClip>& clip) {
    return clip ? clip->Name() : "";
}

}  // namespace lantern
