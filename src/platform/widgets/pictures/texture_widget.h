#pragma once

#include "platform/engine/render/material.h"
#include "platform/widgets/pictures/picture_style.h"
#include "platform/widgets/widget.h"

namespace lantern {

/// Shows a texture or a material; with neither, nothing.
class TextureWidget : public Widget, public PictureStyle {
public:
    /// Goes before the material's own main texture.
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    /// For a texture without a material; none is the toolkit's own.
    std::shared_ptr<const Shader> shader;
    /// The part that is shown, in shares from the bottom left.
    Rect uvRect{0, 0, 1, 1};
    /// For slicing, in pixels: left, top, right, bottom.
    Vec4 border{};

    /// `texture`, or else the material's.
    std::shared_ptr<Texture> ShownTexture() const;
    void MakePixelPerfect() override;

private:
    bool TakeChange() override;
    Drawing Draw(float density) override;

    std::tuple<Paint, Rect, Vec4, PictureStyle> drawn_;
};
BOOST_DESCRIBE_STRUCT(TextureWidget, (Widget, PictureStyle), (texture, material, shader, uvRect, border))

}  // namespace lantern
