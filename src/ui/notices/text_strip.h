#pragma once

#include <string>

#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"

namespace lantern {

/// A text on a background that it loads for itself: what notes and the banner have in common.
struct TextStrip : Component {
    /// By default the first of each below its object.
    Ref<SpriteWidget> sprite;
    Ref<Label> label;
    std::string atlasName = "CommonAtlas";
    std::string spriteName = "tipsBg";

    void OnCreate() override;
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(TextStrip, (Component), (sprite, label, atlasName, spriteName))

}  // namespace lantern
