/*
 * Loads a font whose glyphs are rectangles on one texture. The constructor turns their pixels into
 * ems, dividing by the file's size, and keeps them by character. Find then serves both the advance
 * and the picture, and gives an empty entry for a character that is not there.
 */
#include "platform/widgets/text/bitmap_font.h"

#include "base/json_reader.h"
#include "base/utf8.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/pictures/picture_style.h"

namespace lantern {
namespace {

struct GlyphRecord {
    Rect rect;
    Vec2 offset{};
    std::optional<float> advance;
};
BOOST_DESCRIBE_STRUCT(GlyphRecord, (), (rect, offset, advance))

struct FontFile {
    std::shared_ptr<Texture> texture;
    float size = 0;
    OrderedMap<std::string, GlyphRecord> glyphs;
};
BOOST_DESCRIBE_STRUCT(FontFile, (), (texture, size, glyphs))

}  // namespace

BitmapFont::BitmapFont(Archive& archive, const std::string& entry) {
    const Json json = archive.ParseJson(entry);
    const auto file = JsonAs<FontFile>(json, AssetReader{archive});
    if (!file.texture || file.size < 1) json.Fail("a bitmap font needs a texture and a size");
    sheet_ = file.texture;
    for (const auto& [text, glyph] : file.glyphs) {
        const std::u32string characters = DecodeUtf8(text);
        if (characters.size() != 1) json.Fail(fmt::format("\"{}\" is not one character", text));
        // Offsets count down from the top of the line, while y here points up. With an offset of
        // 4, a height of 20 and a size of 32, the glyph reaches from -24/32 to -4/32.
        const Vec2 low(glyph.offset.x, -glyph.offset.y - glyph.rect.height);
        const Area place{low / file.size, (low + Vec2(glyph.rect.width, glyph.rect.height)) / file.size};
        // By default the pen stops at the glyph's right edge.
        const float advance = glyph.advance.value_or(glyph.offset.x + glyph.rect.width);
        glyphs_.emplace(characters.front(), Entry{{place, UvOf(glyph.rect, *sheet_)}, advance / file.size});
    }
}

BitmapFont::Entry BitmapFont::Find(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? Entry{} : found->second;
}

}  // namespace lantern
