#pragma once

#include <string>

#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"

namespace lantern {

/// A name plate: a name and, above it, a title as a text, a sprite or an animation.
class HeadTitle : public Component {
public:
    Ref<Label> name;
    Ref<Label> titleName;
    /// Its object carries a `UISpriteAnimation`.
    Ref<SpriteWidget> titleSpr;

    /// Shows a row of `ConfigTitle`; without one, the name alone.
    void loadTitle(int titleid);
    /// Copies a label's look, but not its font.
    void SetLab(Ref<Label> lab, Ref<Label> baseLab);

private:
    /// Shows the sprite or, for "", all of the atlas in turn. The plate may be gone before the atlas is loaded.
    Task addAtlas(std::string atlas, std::string sprName);

    int shownTitle_ = 0;
};
BOOST_DESCRIBE_STRUCT(HeadTitle, (Component), (name, titleName, titleSpr, loadTitle, SetLab))

}  // namespace lantern
