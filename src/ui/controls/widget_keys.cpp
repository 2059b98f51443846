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
    if (info.Has(Key::MOVE) && info.Has(Key::MOVE1)) panel.clipRegion = {info.Get(Key::MOVE), info.Get(Key::MOVE1)};
}

void SaveClipRegion(CtrlInfo& info, const Panel& panel) {
    info.Put(Key::MOVE, Vec2(panel.clipRegion));
    info.Put(Key::MOVE1, Vec2(panel.clipRegion.z, panel.clipRegion.w));
}

}  // namespace lantern
