#pragma once

#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// A title: an interface text on an ornament.
struct GUITittle : GUIControl {
    GUITittle() : GUIControl(GUIType::GUI_TITTLE) {}

    Ref<Label> label;
    Ref<SpriteWidget> sprite;
    int labBContent = 0;
    /// The layout's font size goes before that of the style.
    bool spacing = false;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

private:
    void LoadOrnament(const CtrlInfo& info) const;
};
BOOST_DESCRIBE_STRUCT(GUITittle, (GUIControl), (label, sprite, labBContent, spacing))

}  // namespace lantern
