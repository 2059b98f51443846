/*
 * Turns a picture, a style and a rectangle into the quads that cover it. PictureQuads lets
 * Untinted choose the geometry by sprite type, then colours the corners in a second pass, which is
 * why the shape helpers pass plain white. The helpers reckon in shares of the picture from 0 to 1,
 * which picture.uv maps to texture coordinates. Positions are in the rectangle's units, with y
 * growing upwards.
 */
#include "platform/widgets/pictures/picture_style.h"

#include "platform/engine/render/texture.h"

namespace lantern {
namespace {

/// More tiles than this along an axis would be too small to see; they are drawn larger.
constexpr float maxTiles = 256;

/// A stretch of one axis: where it lies, and which shares of the picture it shows.
struct Strip {
    float from, to;
    float shareFrom, shareTo;
    bool isMiddle = false;
};

/// The two borders and the middle. Borders shrink in a rectangle that is too small for them.
std::array<Strip, 3> Slices(float from, float to, float pixels, float before, float after) {
    // With borders of 30 and 10 in a rectangle 20 long, the fit is 0.5: they are drawn 15 and 5
    // long and the middle gets no length. The shares do not shrink, so each border is still shown
    // whole, only squeezed.
    const float fit = before + after > to - from ? (to - from) / (before + after) : 1;
    const Strip middle{from + before * fit, to - after * fit, before / pixels, 1 - after / pixels, true};
    return {Strip{from, middle.from, 0, middle.shareFrom}, middle, Strip{middle.to, to, middle.shareTo, 1}};
}

std::vector<Strip> Tiles(const Strip& strip, float pixels, SliceFill fill) {
    // Drops borders of 0 and a middle that the borders have squeezed out.
    if (strip.to <= strip.from) return {};
    if (fill != SliceFill::Tiled || !strip.isMiddle) return {strip};
    const float span = strip.to - strip.from;
    // A middle of 4 pixels over a span of 2048 would need 512 tiles, so each is drawn 8 long
    // instead. The limit also keeps the length above 0 when the borders use up the whole picture;
    // the loop would not end otherwise.
    const float length = std::max((strip.shareTo - strip.shareFrom) * pixels, span / maxTiles);
    std::vector<Strip> tiles;
    for (int i = 0; static_cast<float>(i) * length < span; ++i) {
        const float from = strip.from + static_cast<float>(i) * length;
        const float to = std::min(from + length, strip.to);
        // The last tile is cut, not squeezed: a span of 25 with tiles of 10 ends in one of 5,
        // which shows the first half of the shares.
        tiles.push_back({from, to, strip.shareFrom, Lerp(strip.shareFrom, strip.shareTo, (to - from) / length)});
    }
    return tiles;
}

std::vector<Quad> Sliced(const Picture& picture, const Area& place, Vec4 border, SliceFill center, SliceFill edges) {
    std::vector<Quad> quads;
    // Rows run from the bottom up, so the bottom border, w, goes before the top one, y.
    for (const Strip& row : Slices(place.low.y, place.high.y, picture.size.y, border.w, border.y)) {
        for (const Strip& column : Slices(place.low.x, place.high.x, picture.size.x, border.x, border.z)) {
            // Only the cell where both middles meet is the centre. A tiled edge repeats along its
            // middle axis alone, since Tiles returns a border strip whole.
            const SliceFill fill = row.isMiddle && column.isMiddle ? center : edges;
            if (fill == SliceFill::Invisible) continue;
            for (const Strip& y : Tiles(row, picture.size.y, fill)) {
                for (const Strip& x : Tiles(column, picture.size.x, fill)) {
                    const Area uv = picture.uv.Part({{x.shareFrom, y.shareFrom}, {x.shareTo, y.shareTo}});
                    quads.push_back(MakeQuad({{x.from, y.from}, {x.to, y.to}}, uv, Vec4(1), Vec4(1)));
                }
            }
        }
    }
    return quads;
}

/// A fan in eighths of a turn, each of which ends on one side of the rectangle.
struct Sweep {
    Vec2 center;
    Vec2 reach;
    /// Clockwise from straight up.
    float firstEighth;
    float eighths;
};

// The reach is the distance from the centre to the sides, in shares of the rectangle. Radial180
// starts two eighths before straight up, which is to the left, and runs over the top to the right.
Sweep SweepOf(FillDirection direction) {
    if (direction == FillDirection::Radial90) return {{0, 0}, {1, 1}, 0, 2};
    if (direction == FillDirection::Radial180) return {{0.5F, 0}, {0.5F, 1}, -2, 4};
    return {{0.5F, 0.5F}, {0.5F, 0.5F}, 0, 8};
}

std::vector<Quad> RadiallyFilled(const Picture& picture, const PictureStyle& style, const Area& place) {
    const Sweep sweep = SweepOf(style.fillDirection);
    const auto corner = [&](Vec2 share) { return Corner{Vec3(place.At(share), 0), picture.uv.At(share)}; };
    const auto rim = [&](float eighths) {
        const float angle =
            glm::radians(45 * (sweep.firstEighth + (style.invertFill ? sweep.eighths - eighths : eighths)));
        const Vec2 heading(std::sin(angle), std::cos(angle));
        // Dividing by the larger part moves the heading from a circle onto a square. One eighth
        // from straight up both parts are about 0.707, so it becomes (1, 1) and lands on a corner.
        return corner(sweep.center + sweep.reach * heading / std::max(std::abs(heading.x), std::abs(heading.y)));
    };
    std::vector<Quad> quads;
    // An amount of 0.3 over 8 eighths gives 2.4: two full wedges and a third that stops at 2.4.
    const float filled = Clamp01(style.fillAmount) * sweep.eighths;
    for (int eighth = 0; static_cast<float>(eighth) < filled; ++eighth) {
        const Corner last = rim(std::min(static_cast<float>(eighth + 1), filled));
        // A wedge is a triangle, so its last corner is given twice to make a quad.
        quads.push_back({corner(sweep.center), rim(static_cast<float>(eighth)), last, last});
    }
    return quads;
}

std::vector<Quad> Filled(const Picture& picture, const PictureStyle& style, const Area& place) {
    // Relies on the radial directions coming after Vertical in the enum.
    if (style.fillDirection > FillDirection::Vertical) return RadiallyFilled(picture, style, place);
    const int axis = style.fillDirection == FillDirection::Vertical ? 1 : 0;
    Area shown = unitArea;
    // An amount of 0.25 shows the shares 0 to 0.25 or, inverted, 0.75 to 1. The place and the
    // texture are cut alike, so the picture is uncovered rather than squeezed.
    if (style.invertFill) {
        shown.low[axis] = 1 - Clamp01(style.fillAmount);
    } else {
        shown.high[axis] = Clamp01(style.fillAmount);
    }
    return {MakeQuad(place.Part(shown), picture.uv.Part(shown), Vec4(1), Vec4(1))};
}

std::vector<Quad> Untinted(const Picture& picture, const PictureStyle& style, const Area& place) {
    switch (style.type) {
        case SpriteType::Sliced:
            return Sliced(picture, place, picture.border, SliceFill::Stretched, SliceFill::Stretched);
        // Without borders the middle is the whole picture, and the edges have no length.
        case SpriteType::Tiled: return Sliced(picture, place, Vec4(0), SliceFill::Tiled, SliceFill::Invisible);
        case SpriteType::Filled: return Filled(picture, style, place);
        case SpriteType::Advanced: return Sliced(picture, place, picture.border, style.centerFill, style.edgeFill);
        default: return {MakeQuad(place, picture.uv, Vec4(1), Vec4(1))};
    }
}

}  // namespace

std::vector<Quad> PictureQuads(const Picture& picture, const PictureStyle& style, const Area& place, Vec4 tint) {
    // The border shares divide by the picture's size and the gradient by the place's height, so
    // neither may be 0.
    if (glm::any(glm::lessThanEqual(glm::min(picture.size, place.Size()), Vec2(0)))) return {};
    std::vector<Quad> quads = Untinted(picture, style, place);
    for (Quad& quad : quads) {
        for (Corner& corner : quad) {
            // Measured over the whole place, so that the gradient runs unbroken across slices and
            // tiles.
            const float height = (corner.position.y - place.low.y) / place.Size().y;
            corner.color =
                style.gradient ? tint * Lerp(style.gradientBottom, style.gradientTop, height).ToVec4() : tint;
        }
    }
    return quads;
}

Area UvOf(const Rect& pixels, const Texture& texture) {
    const Vec2 size(texture.Width(), texture.Height());
    // The rectangle counts down from the top, texture coordinates up from the bottom. In a texture
    // 100 high, y 10 and height 20 give 100 - 10 - 20 = 70, a share of 0.7.
    const Vec2 low(pixels.x, size.y - pixels.y - pixels.height);
    return {low / size, (low + Vec2(pixels.width, pixels.height)) / size};
}

}  // namespace lantern
