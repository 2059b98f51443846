#include "base/checked.h"
#include "platform/widgets/text/label.h"

namespace lantern {

bool Label::TakeChange() {
    const bool glyphsAreVoid = Remember(drawnGeneration_, Measured().font->Generation());
    return std::exchange(remeasured_, false) || glyphsAreVoid;
}

Drawing Label::Draw(float density) {
    const std::vector<Quad> glyphs = GlyphQuads(density);
    Drawing drawing{{.texture = Measured().font->Sheet()}};
    for (const Vec2 offset : EffectOffsets()) {
        for (Quad quad : glyphs) {
            for (Corner& corner : quad) {
                corner.position += Vec3(offset, 0);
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
    std::vector<Quad> quads;
    for (size_t i = 0; i < cells.size(); ++i) {
        const MarkedCharacter& character = measure.marked.characters[i];
        if (character.code <= U' ') continue;
        const GlyphPicture glyph = measure.font->Glyph(character.code, CeilToInt(size * density), fontStyle);
        // On whole screen pixels, glyphs stay sharp.
        const Vec2 exactPen = origin + Vec2(cells[i].low.x, cells[i].high.y - measure.font->Ascent() * size);
        const Vec2 pen = glm::round(exactPen * density) / density;
        const Area place{pen + glyph.place.low * size, pen + glyph.place.high * size};

        const auto colorAt = [&](float y) {
            const Vec4 tint = character.color ? character.color->ToVec4() : Tint();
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
    if (effect == TextEffect::Shadow) return {{x, -y}};
    if (effect == TextEffect::Outline) return {{x, y}, {x, -y}, {-x, y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}};
    return {};
}

}  // namespace lantern
