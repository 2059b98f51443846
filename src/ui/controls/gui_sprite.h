#pragma once

#include "platform/widgets/pictures/sprite_widget.h"
#include "ui/gui_control.h"

namespace lantern {

/// A picture out of an atlas.
struct GUISprite : GUIControl {
    GUISprite() : GUIControl(GUIType::GUI_SPRITE) {}

    Ref<SpriteWidget> sprite;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;
};
BOOST_DESCRIBE_STRUCT(GUISprite, (GUIControl), (sprite))

/// Lays a shadow behind the sprite of its object when it starts. The shadow follows no later change of the sprite.
struct UICreateShadow : Component {
    Color shadowC{0, 0, 0, 86 / 255.0F};
    /// The shadow's offset.
    Vec3 NearPos{6, -10, 0};
    int depth = 5;
    Ref<SpriteWidget> tagSldSpr;

    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(UICreateShadow, (Component), (shadowC, NearPos, depth, tagSldSpr))

}  // namespace lantern
