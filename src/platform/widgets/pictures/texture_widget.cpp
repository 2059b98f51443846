/*
 * Shows the part of a texture or material that uvRect selects, as quads from PictureQuads.
 */
#include "platform/widgets/pictures/texture_widget.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(TextureWidget);

std::shared_ptr<Texture> TextureWidget::ShownTexture() const {
    return texture || !material ? texture : material->GetTexture(mainTexture);
}

void TextureWidget::MakePixelPerfect() {
    if (const auto shown = ShownTexture()) SetSize(shown->Width(), shown->Height());
}

bool TextureWidget::TakeChange() {
    // A new field that Draw reads must join this tuple, or its changes go unnoticed here.
    return Remember(drawn_, {Paint{texture, material, shader}, uvRect, border, static_cast<PictureStyle&>(*this)});
}

Drawing TextureWidget::Draw(float /*density*/) {
    if (!texture && !material) return {};
    const auto shown = ShownTexture();
    const Area uv = Area{Vec2(0), {uvRect.width, uvRect.height}}.Moved({uvRect.x, uvRect.y});
    // A mirrored uvRect has a negative size, which PictureQuads would answer with no quads.
    // Without a texture there are no pixels to count, so the widget's own size stands in.
    const Vec2 pixels = shown ? Vec2(shown->Width(), shown->Height()) * glm::abs(uv.Size()) : Size();
    return {{texture, material, shader}, PictureQuads({uv, pixels, border}, *this, LocalArea(), Tint())};
}

}  // namespace lantern
