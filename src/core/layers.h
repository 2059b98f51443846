/*
 * Numbers the render layers and turns them into bit masks; each value is a bit position, so it
 * must stay below 32 and be used once.
 */
#pragma once

#include "base/describe.h"

namespace lantern {

/// The render layers of the game's objects.
enum class GameObjectLayerEnum {
    DEFAULT = 0,
    GUI = 8,
    STATICS = 9,
    REFLECT = 10,
    SHADOW = 11,
    PLAYER = 12,
    EFFECT = 13,
    UI3D = 14,
    SKILLBLACK = 15,
    EFFECT2 = 16,
    GROUND = 17,
    MAINCITY = 18,
    CG = 19,
    PLAYER2 = 20,
    CGStory = 21,
};
BOOST_DESCRIBE_ENUM(GameObjectLayerEnum, DEFAULT, GUI, STATICS, REFLECT, SHADOW, PLAYER, EFFECT, UI3D, SKILLBLACK,
                    EFFECT2, GROUND, MAINCITY, CG, PLAYER2, CGStory)

using Layer = GameObjectLayerEnum;

constexpr int LayerIndex(Layer layer) {
    return static_cast<int>(layer);
}

// `GUI` and `PLAYER` give 256 + 4096 = 4352. At least one layer is needed, as an empty fold over |
// does not compile.
template <std::same_as<Layer>... Layers>
constexpr uint32_t MaskOf(Layers... layers) {
    return ((1U << LayerIndex(layers)) | ...);
}

}  // namespace lantern
