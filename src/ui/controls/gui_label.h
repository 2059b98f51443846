#pragma once

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// A text, in one of the shared styles.
struct GUILabel : GUIControl {
    GUILabel() : GUIControl(GUIType::GUI_STATIC) {}

    Ref<Label> label;
    /// The id of the interface text.
    int labBContent = 0;
    /// The layout's spacing and alignment go before those of the style.
    bool spacing = false;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
};
BOOST_DESCRIBE_STRUCT(GUILabel, (GUIControl), (label, labBContent, spacing, OnCreate))

/// A text whose links open in the browser. Its clicks do nothing else.
struct GUIUrlLabel : GUIControl {
    GUIUrlLabel() : GUIControl(GUIType::GUI_URLLABEL) {}

    Ref<Label> label;
    Ref<BoxCollider> collider;
    int labBContent = 0;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClick() override;

    void setText(const std::string& text);
    /// Fits the touch area to the label.
    void ChangeColliderSize();
};
BOOST_DESCRIBE_STRUCT(GUIUrlLabel, (GUIControl), (label, collider, labBContent, setText, ChangeColliderSize))

}  // namespace lantern
