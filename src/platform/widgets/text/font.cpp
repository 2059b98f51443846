/*
 * Chooses the kind of font by the ending of the entry's name and shares one default font among all
 * who ask for it.
 */
#include "platform/widgets/text/font.h"

#include "base/singleton.h"
#include "platform/device/files.h"
#include "platform/engine/archive/archive.h"
#include "platform/widgets/text/bitmap_font.h"
#include "platform/widgets/text/dynamic_font.h"

namespace lantern {
namespace {

/// Where the package fonts-wqy-microhei puts it.
constexpr const char* defaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct DefaultFont : Singleton<DefaultFont> {
    std::shared_ptr<Font> font = std::make_shared<DynamicFont>(ReadFile(defaultFontFile), defaultFontFile);
};

}  // namespace

std::shared_ptr<Font> Font::Load(Archive& archive, const std::string& entry) {
    // The ending is compared exactly, so an entry in `.JSON` would be read as an outline font.
    if (entry.ends_with(".json")) return std::make_shared<BitmapFont>(archive, entry);
    // The place serves only to name the font in errors.
    return std::make_shared<DynamicFont>(archive.Read(entry), archive.Place(entry));
}

std::shared_ptr<Font> Font::Default() {
    return DefaultFont::Instance().font;
}

}  // namespace lantern
