#pragma once

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/pointer/buttons.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// One tab of a `GUITabGroup`. It shows one of two backgrounds; the template hangs each caption under its own.
class GUITab : public GUIControl {
public:
    GUITab() : GUIControl(GUIType::GUI_TAB) {}

    /// Shown parts named "select", "default", "icon" and "iconBg" go before what the template sets.
    Ref<SpriteWidget> selectSp, defaultSp, iconSp, iconBgSp;
    /// Likewise "selectLabel" and "defaultLabel".
    Ref<Label> desLabel, defaultLabel;
    Ref<SpriteWidget> redpoint;
    Ref<BoxCollider> boxCollider;
    Ref<ClickSound> playsound;
    /// The red point's picture, for scripts.
    std::string pointAtlasName = "CommonAtlas";
    std::string spriteName = "redpoint";
    /// The id of the captions' interface text.
    int labBContent = 0;
    bool currState = false;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnInit(SceneObject& root) override;

    void SetSelected(bool selected);

private:
    void LoadIcons(const CtrlInfo& info) const;
    void LoadRedPoint(const CtrlInfo& info) const;
    void LoadCaptions(const CtrlInfo& info);
    void SaveRedPoint(CtrlInfo& info, const Preloads& preloads) const;
    void SaveIcons(CtrlInfo& info, const Preloads& preloads) const;
    void SaveCaptions(CtrlInfo& info) const;
};
BOOST_DESCRIBE_STRUCT(GUITab, (GUIControl),
                      (selectSp, defaultSp, iconSp, iconBgSp, desLabel, defaultLabel, redpoint, boxCollider, playsound,
                       pointAtlasName, spriteName, labBContent, currState))

}  // namespace lantern
