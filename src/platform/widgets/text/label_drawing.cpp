/*
 * Builds the quads that show a measured label and tells when they are out of date. `Draw` first
 * fixes `drawnArea_`, then makes the glyph quads inside it and puts the effect's copies before
 * them. `TakeChange` compares that same area with what the panel shows now, and also watches for a
 * new measurement or a new font generation.
 */
#include "base/checked.h"
#include "platform/widgets/text/label.h"

namespace lantern {
namespace {

/// A label of fewer characters is drawn whole. A longer one, such as a text that a server sends, draws only the
/// glyphs near what its panel shows, so that what it holds does not grow with the text.
constexpr size_t leastCharactersDrawnInPart = 2000;
/// Around what is shown, in shares of its size: scrolling draws the glyphs anew only when it leaves them behind.
constexpr float drawnMargin = 1;

bool Within(const Area& inner, const Area& outer) {
    return glm::all(glm::greaterThanEqual(inner.low, outer.low)) &&
           glm::all(glm::lessThanEqual(inner.high, outer.high));
}

}  // namespace

bool Label::TakeChange() {
    // `Measured` may set `remeasured_`, so it has to run before the flag is read below.
    const bool glyphsAreVoid = Remember(drawnGeneration_, Measured().font->Generation());
    const std::optional<Area> shown = drawnArea_ ? ShownArea() : std::nullopt;
    const bool showsUndrawnGlyphs = drawnArea_ && (!shown || !Within(*shown, *drawnArea_));
    // The exchange stands first: after another true condition it would be skipped, and the flag
    // would cause a second drawing.
    return std::exchange(remeasured_, false) || glyphsAreVoid || showsUndrawnGlyphs;
}

std::optional<Area> Label::DrawnArea() const {
    const TextLayout& layout = Layout();
    // The search for visible lines needs each line below the one before, which a step of 0 or less
    // does not give.
    if (layout.Cells().size() < leastCharactersDrawnInPart || layout.LineStep() <= 0) return {};
    const std::optional<Area> shown = ShownArea();
    if (!shown) return {};
    // A shown height of 300 is drawn 900 high, one height more at each end.
    return shown->Grown(shown->Size() * drawnMargin);
}

Drawing Label::Draw(float density) {
    drawnArea_ = DrawnArea();
    const std::vector<Quad> glyphs = GlyphQuads(density);
    // The sheet is asked for after the glyphs, because it holds those handed out so far.
    Drawing drawing{{.texture = Measured().font->Sheet()}};
    drawing.quads.reserve(glyphs.size() * (EffectOffsets().size() + 1));
    for (const Vec2 offset : EffectOffsets()) {
        for (Quad quad : glyphs) {
            for (Corner& corner : quad) {
                corner.position += Vec3(offset, 0);
                // The copy fades with its glyph: an alpha of 0.5 halves the effect's own.
                corner.color = effectColor.ToVec4() * Vec4(1, 1, 1, corner.color.a);
            }
            drawing.quads.push_back(quad);
        }
    }
    drawing.quads.insert(drawing.quads.end(), glyphs.begin(), glyphs.end());
    return drawing;
}

std::vector<Quad> Label::GlyphQuads(float density) const {
    const Measure& measure = Measured();
    const std::vector<Area>& cells = measure.layout.Cells();
    const float size = measure.layout.FontSize();
    const Vec2 origin = TextOrigin();
    // The layout counts from the text's origin, so the area is moved there. Whole lines are chosen
    // here; the loop then drops cells beyond the sides.
    const auto [first, end] =
        drawnArea_ ? measure.layout.CellsBetween(drawnArea_->low.y - origin.y, drawnArea_->high.y - origin.y)
                   : std::pair(size_t{0}, cells.size());
    std::vector<Quad> quads;
    quads.reserve(end - first);
    for (size_t i = first; i < end; ++i) {
        const MarkedCharacter& character = measure.marked.characters[i];
        if (character.code <= U' ') continue;
        if (drawnArea_ && !drawnArea_->Overlaps(cells[i].Moved(origin))) continue;
        const GlyphPicture glyph = measure.font->Glyph(character.code, CeilToInt(size * density), fontStyle);
        // On whole screen pixels, glyphs stay sharp.
        const Vec2 exactPen = origin + Vec2(cells[i].low.x, cells[i].high.y - measure.font->Ascent() * size);
        // At a density of 1.5, a pen at 10.5 is pixel 15.75, which rounds to 16 and goes back to
        // about 10.67.
        const Vec2 pen = glm::round(exactPen * density) / density;
        const Area place{pen + glyph.place.low * size, pen + glyph.place.high * size};

        const auto colorAt = [&](float y) {
            const Color* color = measure.marked.ColorOf(character);
            const Vec4 tint = color ? color->ToVec4() : Tint();
            // 0 at the cell's bottom and 1 at its top, as a cell is one em high.
            const float height = (y - origin.y - cells[i].low.y) / size;
            return gradient ? tint * Lerp(gradientBottom, gradientTop, height).ToVec4() : tint;
        };
        quads.push_back(MakeQuad(place, glyph.uv, colorAt(place.low.y), colorAt(place.high.y)));
    }
    return quads;
}

std::vector<Vec2> Label::EffectOffsets() const {
    const float x = effectDistance.x;
    const float y = effectDistance.y;
    // Heights grow upwards, so a positive distance puts the shadow to the right and below.
    if (effect == TextEffect::Shadow) return {{x, -y}};
    if (effect == TextEffect::Outline) return {{x, y}, {x, -y}, {-x, y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}};
    return {};
}

}  // namespace lantern
