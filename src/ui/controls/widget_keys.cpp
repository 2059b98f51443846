#include "ui/controls/widget_keys.h"

#include "assets/texture_factory.h"
#include "platform/widgets/panel.h"

namespace lantern {

void LoadSize(const CtrlInfo& info, KeyType<Vec2> key, Widget& widget) {
    if (const auto size = info.Find(key)) widget.SetSize(Truncate(size->x), Truncate(size->y));
}

void LoadAtlas(const CtrlInfo& info, KeyType<std::string> key, SpriteWidget& sprite) {
    if (const auto name = info.Find(key)) sprite.SetAtlas(TextureFactory::Instance().GetUIAtlas(*name));
}

std::string AtlasName(const SpriteWidget& sprite) {
    return sprite.GetAtlas() ? sprite.GetAtlas()->Name() : "";
}

void LoadClipRegion(const CtrlInfo& info, Panel& panel) {
    if (info.Has(Keys::MOVE) && info.Has(Keys::MOVE1)) panel.clipRegion = {info.Get(Keys::MOVE), info.Get(Keys::MOVE1)};
}

void SaveClipRegion(CtrlInfo& info, const Panel& panel) {
    info.Put(Keys::MOVE, Vec2(panel.clipRegion));
    info.Put(Keys::MOVE1, Vec2(panel.clipRegion.z, panel.clipRegion.w));
}

}  // namespace lantern
