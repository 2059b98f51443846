/*
 * Draws one sprite of an atlas through PictureQuads. The sprite is looked up by name at each use,
 * so the name and the atlas may be set in either order, and nothing is drawn until they match.
 */
#include "platform/widgets/pictures/sprite_widget.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(SpriteWidget);

void SpriteWidget::SetAtlas(std::shared_ptr<Atlas> value) {
    atlas_ = std::move(value);
    if (spriteName.empty() && atlas_ && !atlas_->Sprites().empty()) spriteName = atlas_->Sprites().front().name;
}

const AtlasSprite* SpriteWidget::Sprite() const {
    return atlas_ ? atlas_->Find(spriteName) : nullptr;
}

void SpriteWidget::MakePixelPerfect() {
    if (const AtlasSprite* sprite = Sprite()) SetSize(RoundToInt(sprite->rect.width), RoundToInt(sprite->rect.height));
}

bool SpriteWidget::TakeChange() {
    // Each comparison must run, as it also updates what was drawn last. Joining the calls directly
    // with || would skip the later ones after a first change.
    const bool newAtlas = Remember(drawnAtlas_, atlas_);
    const bool newName = Remember(drawnName_, spriteName);
    return Remember(drawnStyle_, *this) || newAtlas || newName;
}

Drawing SpriteWidget::Draw(float /*density*/) {
    const AtlasSprite* sprite = Sprite();
    if (!sprite) return {};
    // Sampling stops at the middle of the outermost pixels, or a stretched sprite would show its neighbours.
    const Rect& rect = sprite->rect;
    const Vec2 size(rect.width, rect.height);
    // When resized, a sprite 32 wide at x 64 is sampled from 64.5 to 95.5; the slicing still
    // reckons with 32 pixels.
    const float inset = Size() == size ? 0 : 0.5F;
    const Rect sampled{rect.x + inset, rect.y + inset, rect.width - 2 * inset, rect.height - 2 * inset};
    const Picture picture{UvOf(sampled, *atlas_->Picture()), size, sprite->border};
    return {{.texture = atlas_->Picture()}, PictureQuads(picture, *this, LocalArea(), Tint())};
}

}  // namespace lantern
