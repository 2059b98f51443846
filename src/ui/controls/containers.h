#pragma once

// The controls that arrange or frame others.

#include "platform/widgets/layout/anchor.h"
#include "platform/widgets/panel.h"
#include "ui/gui_control.h"

namespace lantern {

/// Pins its subtree to a side or corner of the screen.
struct GUIAnchor : GUIControl {
    GUIAnchor() : GUIControl(GUIType::GUI_ANCHOR) {}

    Ref<Anchor> anchor;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;
};
BOOST_DESCRIBE_STRUCT(GUIAnchor, (GUIControl), (anchor))

/// The dimmed background of a window.
struct GUIBG : GUIControl {
    GUIBG() : GUIControl(GUIType::GUI_BG) {}
};
BOOST_DESCRIBE_STRUCT(GUIBG, (GUIControl), ())

/// Whatever scripts hang under it is destroyed when the window unloads.
struct GUIClearChild : GUIControl {
    GUIClearChild() : GUIControl(GUIType::GUI_ClearChild) {}

    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;
};
BOOST_DESCRIBE_STRUCT(GUIClearChild, (GUIControl), ())

struct GUIPanel : GUIControl {
    GUIPanel() : GUIControl(GUIType::GUI_PANEL) {}

    Ref<Panel> panel;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;
};
BOOST_DESCRIBE_STRUCT(GUIPanel, (GUIControl), (panel))

}  // namespace lantern
