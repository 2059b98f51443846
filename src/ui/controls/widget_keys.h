#pragma once

// Layout keys that need more than an assignment. Each function does nothing for a key that the node lacks.

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/layout/grid.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/pointer/buttons.h"
#include "platform/widgets/text/label.h"
#include "ui/layout/layout_file.h"

namespace lantern {

/// Takes the atlas from the cache, or none if it is not loaded. Answers whether the node has the key.
bool LoadAtlas(const CtrlInfo& info, KeyType<std::string> key, SpriteWidget& sprite);
/// Fractions are cut off.
void LoadSize(const CtrlInfo& info, KeyType<Vec2> key, Widget& widget);
/// The widget keeps its place on screen.
void LoadPivot(const CtrlInfo& info, KeyType<int> key, Widget& widget);
void LoadStyle(const CtrlInfo& info, KeyType<int> key, Label& label);
/// `INDEX`, the id of an interface text.
void LoadText(const CtrlInfo& info, int& textId, Label& label);
/// `BOXCENTER` and `BOXSIZE`.
void LoadBox(const CtrlInfo& info, BoxCollider& box);
/// `SOUND`. Here a missing key does count: it gives the usual click.
void LoadClickSound(const CtrlInfo& info, const Ref<ClickSound>& player);
/// `MOVE` is the centre of the region and `MOVE1` its size; both must be there.
void LoadClipRegion(const CtrlInfo& info, Panel& panel);
/// `GRIDHEIGHT`, `GRIDWIDTH` and `GRIDLIMIT`.
void LoadCells(const CtrlInfo& info, Grid& grid);

/// `RADIOCOUNT` empty places, but no more than the node has children.
template <class T>
void LoadGroupSize(const CtrlInfo& info, List<Ref<T>>& group) {
    const int children = static_cast<int>(info.childs.size());
    if (const auto count = info.Find(Keys::RADIOCOUNT)) group = List<Ref<T>>::Filled(std::min(*count, children));
}

// These set the part's object; the pose is the local one.
void LoadPosition(const CtrlInfo& info, KeyType<Vec3> key, const Component& part);
void LoadAngles(const CtrlInfo& info, KeyType<Vec3> key, const Component& part);
void LoadScale(const CtrlInfo& info, KeyType<Vec3> key, const Component& part);
void LoadShown(const CtrlInfo& info, KeyType<bool> key, const Component& part);

/// "" without an atlas.
std::string AtlasName(const SpriteWidget& sprite);
/// Also lists the atlas among the window's preloads.
void SaveAtlas(CtrlInfo& info, KeyType<std::string> key, const SpriteWidget& sprite, Preloads preloads);
void SaveBox(CtrlInfo& info, const BoxCollider& box);
void SaveClickSound(CtrlInfo& info, const Ref<ClickSound>& player);
void SaveClipRegion(CtrlInfo& info, const Panel& panel);
void SaveCells(CtrlInfo& info, const Grid& grid);

/// The built-in resource "Sound/<name>", or null.
std::shared_ptr<AudioClip> BuiltInSound(const std::string& name);
/// The name by which layouts know a clip; "" for none.
std::string SoundName(const std::shared_ptr<AudioClip>& clip);

}  // namespace lantern
