#pragma once

#include "platform/widgets/quad.h"

namespace lantern {

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
BOOST_DESCRIBE_ENUM(SpriteType, Simple, Sliced, Tiled, Filled, Advanced)

/// Rightwards, upwards, or clockwise about the bottom left corner, the middle of the bottom or the centre.
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
BOOST_DESCRIBE_ENUM(FillDirection, Horizontal, Vertical, Radial90, Radial180, Radial360)

enum class SliceFill { Invisible, Stretched, Tiled };
BOOST_DESCRIBE_ENUM(SliceFill, Invisible, Stretched, Tiled)

/// How a picture covers a widget's rectangle.
struct PictureStyle {
    SpriteType type = SpriteType::Simple;

    // For the filled type.
    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount = 1;
    /// Fills from the other end.
    bool invertFill = false;

    // For the advanced type, which is sliced with a choice for its parts.
    SliceFill centerFill = SliceFill::Stretched;
    SliceFill edgeFill = SliceFill::Stretched;

    bool gradient = false;
    Color gradientTop = Color::white;
    Color gradientBottom{0.7F, 0.7F, 0.7F, 1};

    bool operator==(const PictureStyle&) const = default;
};
BOOST_DESCRIBE_STRUCT(PictureStyle, (),
                      (type, fillDirection, fillAmount, invertFill, centerFill, edgeFill, gradient, gradientTop,
                       gradientBottom))

/// A part of a texture.
struct Picture {
    Area uv;
    /// In pixels, as is the border: left, top, right, bottom.
    Vec2 size{};
    Vec4 border{};
};

std::vector<Quad> PictureQuads(const Picture& picture, const PictureStyle& style, const Area& place, Vec4 tint);

/// Texture coordinates of a rectangle given in pixels from the top left.
Area UvOf(const Rect& pixels, const Texture& texture);

}  // namespace lantern
