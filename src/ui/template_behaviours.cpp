/*
 * Two small behaviours for templates: one starts a pair of animations when it is created, the
 * other loads a background picture.
 */
#include "ui/template_behaviours.h"

#include "platform/engine/scene/register_component.h"
#include "ui/template_binding.h"

namespace lantern {

REGISTER_COMPONENT(FontMove);
REGISTER_COMPONENT(FormBgLoad);

void FontMove::OnCreate() {
    const auto play = [this](Ref<AnimationPlayer>& player, const char* child, const std::string& clip) {
        // A player set in the template wins over the child's; with neither, nothing plays.
        if (const auto part = Object().Find(child); part && !player) player = part->Get<AnimationPlayer>();
        if (player) player->Play(clip);
    };
    play(SpriteAnim, "SpriteAnim", "nor_L_Sprite");
    play(LabelAnim, "LabelAnim", "nor_L_Label");
}

Task FormBgLoad::Load() {
    if (!sprite) sprite = Object().Require<SpriteWidget>();
    co_await LoadSprite(sprite, NeedLoadAtlasName, SpriteName);
    // Has to wait for the load, as the size comes from the loaded sprite.
    sprite->MakePixelPerfect();
}

}  // namespace lantern
