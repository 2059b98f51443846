#pragma once

#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// A progress bar. Scripts set the label's text themselves.
struct GUIPlan : GUIControl {
    GUIPlan() : GUIControl(GUIType::GUI_PLAN) {}

    /// The sprites named "bg" and "plan".
    Ref<SpriteWidget> bgSprite;
    Ref<SpriteWidget> filledSprite;
    Ref<Label> planLabel;

    /// Shows a progress from 0 to 1; more than that is full.
    void ChangePlan(float plan);

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnInit(SceneObject& root) override;

private:
    void LoadSprites(const CtrlInfo& info);
};
BOOST_DESCRIBE_STRUCT(GUIPlan, (GUIControl), (bgSprite, filledSprite, planLabel, ChangePlan))

}  // namespace lantern
