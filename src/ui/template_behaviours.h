#pragma once

// Small behaviours that window templates carry.

#include <string>

#include "platform/engine/animation/animation_player.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"

namespace lantern {

/// Starts the two animations of an animated label.
struct FontMove : Component {
    /// By default those of the children of the same names.
    Ref<AnimationPlayer> SpriteAnim;
    Ref<AnimationPlayer> LabelAnim;
    // Templates may set these; nothing reads them.
    Ref<Label> mLab;
    Ref<SpriteWidget> mSpr;
    float mAlpha = 1;
    float speed = 0;
    float startTime = 0;

    void OnCreate() override;
};
BOOST_DESCRIBE_STRUCT(FontMove, (Component), (SpriteAnim, LabelAnim, mLab, mSpr, mAlpha, speed, startTime))

/// Loads the picture of a window's background sprite, and gives the sprite that picture's size.
struct FormBgLoad : Component {
    std::string NeedLoadAtlasName;
    std::string SpriteName;
    Ref<SpriteWidget> sprite;
    /// Templates may set it; nothing reads it.
    Vec2 size{};

    void OnStart() override { StartTask(Load()); }
    Task Load();
};
BOOST_DESCRIBE_STRUCT(FormBgLoad, (Component), (NeedLoadAtlasName, SpriteName, sprite, size))

}  // namespace lantern
