#pragma once

#include <map>
#include <unordered_map>

#include "platform/widgets/text/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace lantern {

class Image;

/// An outline font. Glyphs are drawn on first use onto one sheet, which starts afresh, and larger, when it is full.
class DynamicFont : public Font {
public:
    /// `name` stands for the file in errors.
    DynamicFont(std::string bytes, const std::string& name);

    float Ascent() const override;
    float Advance(char32_t character, FontStyle style) override;
    GlyphPicture Glyph(char32_t character, int pixels, FontStyle style) override;
    std::shared_ptr<Texture> Sheet() override;
    int Generation() const override { return generation_; }

private:
    GlyphPicture Rasterize(char32_t character, int pixels, FontStyle style);
    Rect PutOnSheet(const Image& patch);
    void StartSheet(int side);

    std::string bytes_;
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, FontStyle>, GlyphPicture> glyphs_;
    std::shared_ptr<Texture> sheet_;
    /// Glyphs fill the sheet row by row, from the top.
    glm::ivec2 pen_{};
    int rowHeight_ = 0;
    int generation_ = 0;
};

}  // namespace lantern
