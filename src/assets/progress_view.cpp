/*
 * Sets the fill and the caption in one call and keeps nothing, so a polling caller simply calls
 * again each frame.
 */
#include "assets/progress_view.h"

#include "platform/widgets/pictures/texture_widget.h"
#include "platform/widgets/text/label.h"

namespace lantern {

void ShowProgress(SceneObject& screen, float share, const std::string& text) {
    screen.Require("Progress/Bar")->Require<TextureWidget>()->fillAmount = share;
    screen.Require("Progress/Text")->Require<Label>()->text = text;
}

}  // namespace lantern
