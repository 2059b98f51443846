#pragma once

// Layout keys that need more than an assignment. Each function does nothing for a key that the node lacks.

#include "platform/widgets/pictures/sprite_widget.h"
#include "ui/layout/layout_file.h"

namespace lantern {

/// Cut toward zero.
void LoadSize(const CtrlInfo& info, KeyType<Vec2> key, Widget& widget);
/// From the cache, which the window's preloads have filled; none when it lacks that atlas.
void LoadAtlas(const CtrlInfo& info, KeyType<std::string> key, SpriteWidget& sprite);
/// "" for a sprite without an atlas.
std::string AtlasName(const SpriteWidget& sprite);

/// `MOVE` is the centre of the region and `MOVE1` its size; both must be there.
void LoadClipRegion(const CtrlInfo& info, Panel& panel);
void SaveClipRegion(CtrlInfo& info, const Panel& panel);

}  // namespace lantern
