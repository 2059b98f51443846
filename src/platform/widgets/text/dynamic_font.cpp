/*
 * Draws glyphs with FreeType as they are asked for and packs them onto one texture. Glyph looks in
 * its cache, and on a miss Rasterize shapes the outline, renders it and has PutOnSheet find a
 * place. Measures are handed out in ems, so a picture can be stretched to any size. A full sheet
 * is replaced, which empties the cache and makes every picture handed out before stale; the
 * generation tells users to ask again.
 */
#include "platform/widgets/text/dynamic_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include "base/error.h"
#include "platform/engine/render/texture.h"
#include "platform/widgets/pictures/picture_style.h"
#include "platform/widgets/widget_system.h"

namespace lantern {
namespace {

constexpr int firstSheetSide = 1024;
constexpr int largestSheetSide = 4096;
/// Larger glyphs are drawn at this size and stretched.
constexpr int largestEm = 256;
/// In ems.
constexpr float boldGrowth = 0.04F;
constexpr float subpixels = 64;
/// Clear but white, so that filtering gives glyphs no dark fringe.
constexpr Color blank{1, 1, 1, 0};

bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool IsItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

/// With a blank pixel all round.
Image PatchOf(const FT_Bitmap& bitmap) {
    Image patch(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2, blank);
    for (int y = 0; y < patch.Height() - 2; ++y) {
        for (int x = 0; x < patch.Width() - 2; ++x) {
            // Rows lie `pitch` bytes apart, which need not equal the width. The shift by one
            // leaves the blank border.
            patch.Set(x + 1, y + 1, {1, 1, 1, static_cast<float>(bitmap.buffer[y * bitmap.pitch + x]) / 255});
        }
    }
    return patch;
}

}  // namespace

DynamicFont::DynamicFont(std::string bytes, const std::string& name) : bytes_(std::move(bytes)) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("{}: the font library does not start", name);
    // Owned at once, so that a throw further down still frees it.
    library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    const auto* data = reinterpret_cast<const FT_Byte*>(bytes_.data());
    // FreeType reads from these bytes for as long as the face lives and makes no copy. `bytes_`
    // must therefore stay unchanged, and the members must keep their order, so that the face goes
    // first, then the library, then the bytes.
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes_.size()), 0, &face) != 0) {
        throw Error("{}: the font is damaged", name);
    }
    face_.reset(face, FT_Done_Face);
    if (!FT_IS_SCALABLE(face) || face->ascender <= face->descender) throw Error("{}: the font has no outlines", name);
}

// The font's own line is higher than an em, and is centred on it.
float DynamicFont::Ascent() const {
    // Ascender 1900 and descender -500 at 2048 units to the em give 0.5 + 700/2048, about 0.84.
    return 0.5F + static_cast<float>(face_->ascender + face_->descender) / 2 / static_cast<float>(face_->units_per_EM);
}

float DynamicFont::Advance(char32_t character, FontStyle style) {
    // Cached without the style, since bold only adds a constant afterwards.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    }
    return entry->second + (IsBold(style) ? boldGrowth : 0);
}

GlyphPicture DynamicFont::Glyph(char32_t character, int pixels, FontStyle style) {
    pixels = std::clamp(pixels, 1, largestEm);
    const std::tuple key{character, pixels, style};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const GlyphPicture glyph = Rasterize(character, pixels, style);
    // Stored only after drawing, because Rasterize may start a new sheet and clear the cache.
    // Empty pictures of failed glyphs are kept too, and not tried again until then.
    glyphs_.emplace(key, glyph);
    return glyph;
}

std::shared_ptr<Texture> DynamicFont::Sheet() {
    if (!sheet_) StartSheet(firstSheetSide);
    return sheet_;
}

GlyphPicture DynamicFont::Rasterize(char32_t character, int pixels, FontStyle style) {
    const auto em = static_cast<float>(pixels);
    FT_Set_Pixel_Sizes(face_.get(), 0, pixels);
    // Embedded bitmaps are refused because the bold and italic steps below need an outline.
    if (FT_Load_Char(face_.get(), character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    FT_GlyphSlot slot = face_->glyph;
    // Outlines are measured in 64ths of a pixel: at 50 pixels to the em, 0.04 * 50 * 64 is 128, or
    // two pixels.
    if (IsBold(style)) FT_Outline_Embolden(&slot->outline, std::lround(boldGrowth * em * subpixels));
    if (IsItalic(style)) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    // Must come before UvOf, since it may replace `sheet_`.
    const Rect onSheet = PutOnSheet(PatchOf(slot->bitmap));
    // Moved out by the blank pixel, left and up, so that the drawn part stays where FreeType put
    // it.
    const Vec2 topLeft(slot->bitmap_left - 1, slot->bitmap_top + 1);
    const Area place{(topLeft - Vec2(0, onSheet.height)) / em, (topLeft + Vec2(onSheet.width, 0)) / em};
    return {place, UvOf(onSheet, *sheet_)};
}

Rect DynamicFont::PutOnSheet(const Image& patch) {
    const int side = Sheet()->Width();
    // The pen drops by the height of the tallest patch in the finished row.
    if (pen_.x + patch.Width() > side) pen_ = {0, pen_.y + std::exchange(rowHeight_, 0)};
    if (pen_.y + patch.Height() > side) {
        // Sides go from 1024 to 2048 to 4096; after that a full sheet is followed by an empty one
        // of the same size.
        StartSheet(std::min(2 * side, largestSheetSide));
        ++generation_;
        WidgetSystem::Instance().NoteStaleGlyphs();
    }
    sheet_->Paste(pen_.x, pen_.y, patch);
    const Vec4 place(pen_, patch.Width(), patch.Height());
    pen_.x += patch.Width();
    rowHeight_ = std::max(rowHeight_, patch.Height());
    return {place.x, place.y, place.z, place.w};
}

void DynamicFont::StartSheet(int side) {
    // A new texture, not a wiped one, so whoever still holds the old sheet keeps its glyphs
    // intact. Advances survive, as they do not depend on the sheet.
    sheet_ = std::make_shared<Texture>(Image(side, side, blank));
    glyphs_.clear();
    pen_ = {};
    rowHeight_ = 0;
}

}  // namespace lantern
