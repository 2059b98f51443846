#pragma once

#include <string>

#include "platform/widgets/pictures/atlas.h"
#include "platform/widgets/pictures/picture_style.h"
#include "platform/widgets/widget.h"

namespace lantern {

/// Shows a sprite of an atlas; without the atlas or the sprite, nothing.
class SpriteWidget : public Widget, public PictureStyle {
public:
    std::string spriteName;
    // A template may name its atlas and sprite in these, for whoever copies it to load and bind.
    std::string loadAtlasName;
    std::string loadSpriteName;

    const std::shared_ptr<Atlas>& GetAtlas() const { return atlas_; }
    /// A widget without a sprite name takes the atlas's first.
    void SetAtlas(std::shared_ptr<Atlas> value);
    /// Null when the atlas or the sprite is missing.
    const AtlasSprite* Sprite() const;
    void MakePixelPerfect() override;

    const std::string& GetLoadAtlasName() const { return loadAtlasName; }
    const std::string& GetLoadSpriteName() const { return loadSpriteName; }

    static constexpr Property atlas{&SpriteWidget::GetAtlas, &SpriteWidget::SetAtlas};
    static constexpr Property LoadAtlasName{&SpriteWidget::GetLoadAtlasName};
    static constexpr Property LoadSpriteName{&SpriteWidget::GetLoadSpriteName};

private:
    bool TakeChange() override;
    Drawing Draw(float density) override;

    std::shared_ptr<Atlas> atlas_;
    std::shared_ptr<Atlas> drawnAtlas_;
    std::string drawnName_;
    PictureStyle drawnStyle_;
};
BOOST_DESCRIBE_STRUCT(SpriteWidget, (Widget, PictureStyle),
                      (spriteName, loadAtlasName, loadSpriteName, atlas, LoadAtlasName, LoadSpriteName))

}  // namespace lantern
