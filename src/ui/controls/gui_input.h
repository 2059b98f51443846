/*
 * Declares a control that joins a sprite, a label, an input field and a collider, and overrides
 * the load, save, init and clear steps of GUIControl.
 */
#pragma once

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/input_field.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// A text that the player types, in a frame. Scripts attach their handlers to `input`.
struct GUIInput : GUIControl {
    GUIInput() : GUIControl(GUIType::GUI_INPUT) {}

    Ref<SpriteWidget> sprite;
    Ref<Label> label;
    Ref<InputField> input;
    Ref<BoxCollider> boxCollider;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnInit(SceneObject& root) override;
    void OnClear() override;

private:
    void KeepTextInFrame() const;
    void EmptyField() const;
};
// Code that walks the type through Boost.Describe sees only the members listed here, so a new
// field must be added to the list too.
BOOST_DESCRIBE_STRUCT(GUIInput, (GUIControl), (sprite, label, input, boxCollider, OnCreate))

}  // namespace lantern
