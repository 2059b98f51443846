#pragma once

#include <unordered_map>

#include "platform/widgets/text/font.h"

namespace lantern {

/// Glyphs that an artist has drawn on a picture. It has one style, and leaves out the characters that it lacks.
class BitmapFont : public Font {
public:
    /// docs/widgets.md describes the file.
    BitmapFont(Archive& archive, const std::string& entry);

    /// Its glyphs hang from the top of the line.
    float Ascent() const override { return 0; }
    float Advance(char32_t character, FontStyle /*style*/) override { return Find(character).advance; }
    GlyphPicture Glyph(char32_t character, int /*pixels*/, FontStyle /*style*/) override {
        return Find(character).picture;
    }
    std::shared_ptr<Texture> Sheet() override { return sheet_; }

private:
    struct Entry {
        GlyphPicture picture;
        float advance = 0;
    };

    Entry Find(char32_t character) const;

    std::shared_ptr<Texture> sheet_;
    std::unordered_map<char32_t, Entry> glyphs_;
};

}  // namespace lantern
