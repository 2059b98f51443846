#pragma once

#include <memory>
#include <string>

#include "platform/widgets/quad.h"

namespace lantern {

class Archive;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
BOOST_DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

struct GlyphPicture {
    /// From the pen's place on the baseline.
    Area place;
    Area uv;
};

/// A bitmap or a dynamic font. Its measures are in ems, so they hold for every size and screen.
class Font {
public:
    /// A ".json" entry is a bitmap font; any other is a TrueType or OpenType file.
    static std::shared_ptr<Font> Load(Archive& archive, const std::string& entry);
    /// The desktop's Chinese font. Throws when it is not installed.
    static std::shared_ptr<Font> Default();

    virtual ~Font() = default;

    /// From the top of a line, which is one em high, down to its baseline.
    virtual float Ascent() const = 0;
    virtual float Advance(char32_t character, FontStyle style) = 0;
    /// The glyph as sharp as it can be for an em of `pixels`.
    virtual GlyphPicture Glyph(char32_t character, int pixels, FontStyle style) = 0;
    /// The texture that holds the glyphs handed out so far.
    virtual std::shared_ptr<Texture> Sheet() = 0;
    /// Changes when the glyphs handed out so far are void.
    virtual int Generation() const { return 0; }
};

}  // namespace lantern
