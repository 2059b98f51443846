/*
 * Fills in the sprite and label that the template left unset, then starts loading the background
 * picture once the component starts.
 */
#include "ui/notices/text_strip.h"

#include "ui/template_binding.h"

namespace lantern {

void TextStrip::OnCreate() {
    if (!sprite) sprite = Object().GetInChildren<SpriteWidget>(Search::WithInactive);
    if (!label) label = Object().GetInChildren<Label>(Search::WithInactive);
}

void TextStrip::OnStart() {
    StartTask(LoadSprite(sprite, atlasName, spriteName));
}

}  // namespace lantern
