#pragma once

#include <array>

#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// A quantity between four buttons, which add or take one or a step. The step is what the button's caption says.
class GUISpin : public GUIControl {
public:
    GUISpin() : GUIControl(GUIType::GUI_SPIN) {}

    /// The bound function sees it before it is raised to 0, and may change it.
    int count = 1;
    Ref<SpriteWidget> bgSprite;
    Ref<Label> numLabel;
    Ref<SpriteWidget> addOneSp, addTenSp, subOneSp, subTenSp;
    Ref<Label> addOneLb, addTenLb, subOneLb, subTenLb;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

    // From the `MobUIPress` of each button: a repeat, and the release.
    void OnPress(Ref<SceneObject> button);
    void OnPressOver(Ref<SceneObject> button);

private:
    static constexpr int buttonCount = 4;

    // In the order of their keys.
    std::array<Ref<SpriteWidget>, buttonCount> Buttons() const { return {addOneSp, addTenSp, subOneSp, subTenSp}; }
    std::array<Ref<Label>, buttonCount> Captions() const { return {addOneLb, addTenLb, subOneLb, subTenLb}; }

    int ChangeOf(const std::string& button) const;
    void LoadButtons(const CtrlInfo& info) const;
    void LoadBackground(const CtrlInfo& info) const;
    void LoadLabels(const CtrlInfo& info) const;
    void SaveSprites(CtrlInfo& info, const Preloads& preloads) const;
    void SaveLabels(CtrlInfo& info) const;
};
BOOST_DESCRIBE_STRUCT(GUISpin, (GUIControl),
                      (count, bgSprite, numLabel, addOneSp, addTenSp, subOneSp, subTenSp, addOneLb, addTenLb, subOneLb,
                       subTenLb, OnPress, OnPressOver))

}  // namespace lantern
