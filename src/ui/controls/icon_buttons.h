#pragma once

#include "platform/widgets/pointer/scroll_view.h"
#include "ui/controls/gui_button.h"

namespace lantern {

/// A sprite that scales while it is pressed, and may pass drags on to a scroll view.
struct IconButton : SpriteButton {
    using SpriteButton::SpriteButton;

    Ref<PressScale> buttnScale;
    Ref<DragScrollRelay> dragscrollview;
    bool dragEnabled = false;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
};
BOOST_DESCRIBE_STRUCT(IconButton, (SpriteButton), (buttnScale, dragscrollview, dragEnabled))

struct GUI_IconBtn : IconButton {
    GUI_IconBtn() : IconButton(GUIType::GUI_ICONBTN) {}
};
BOOST_DESCRIBE_STRUCT(GUI_IconBtn, (IconButton), ())

/// An icon button that also tells its target of the press and the release.
class GUIPress : public IconButton {
public:
    GUIPress() : IconButton(GUIType::GUI_PRESS) {}

    /// The target's handlers.
    std::string message = "OnPress";
    std::string upMessage = "UpPress";
    /// Where on the screen it was last pressed, and released.
    Vec3 DownPosition{};
    Vec3 UpPosition{};

    void OnPress(bool pressed);
    void OnClear() override;

private:
    LuaPlusDelegate onPress_;
};
BOOST_DESCRIBE_STRUCT(GUIPress, (IconButton), (message, upMessage, DownPosition, UpPosition, OnPress))

}  // namespace lantern
