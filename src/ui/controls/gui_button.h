#pragma once

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/pointer/buttons.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// What the button controls share: a sprite that shows whether they take clicks.
struct SpriteButton : GUIControl {
    using GUIControl::GUIControl;

    Ref<SpriteWidget> sprite;
    Ref<BoxCollider> boxCollider;
    Ref<ClickSound> playsound;
    bool clickEnabled = true;
    /// The sprite's colour when clicks are switched on, and off.
    Color orgColor = Color::white;
    Color unEnableColor = Color::black;
    /// For scripts; nothing else reads it.
    Color unEnableLabColor{0.5F, 0.5F, 0.5F, 1};

    /// Also switches clicks on.
    void OnClear() override;

    void SetClickEnabled(bool enable);
    /// Leaves `clickEnabled` and the colour alone.
    void SetColliderEnabled(bool enable);

protected:
    void LoadButtonSprite(const CtrlInfo& info) const;
};
BOOST_DESCRIBE_STRUCT(SpriteButton, (GUIControl),
                      (sprite, boxCollider, playsound, clickEnabled, orgColor, unEnableColor, unEnableLabColor))

/// A sprite with a caption.
class GUIButton : public SpriteButton {
public:
    GUIButton() : SpriteButton(GUIType::GUI_BUTTON) {}

    Ref<Label> label;
    /// The id of the caption's interface text.
    int labBContent = 0;
    /// The caption's colour when the button started.
    Color labColor = Color::white;
    /// The layout's font size goes before that of the style.
    bool spacing = false;

    void OnCreate() override;
    void OnStart() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

    /// Makes a button whose `clickEnabled` was merely stored as false look and act so.
    virtual void OnAwake();
    /// Takes the first shown sprite as its own, and that sprite's colour as `orgColor`.
    void AutoAdjust();

private:
    void LoadCaption(const CtrlInfo& info);

    // While these are hidden, `sprite` and `label` may come to name those of a child control, which the pool passes on.
    Ref<SpriteWidget> ownSprite_;
    Ref<Label> ownLabel_;
};
BOOST_DESCRIBE_STRUCT(GUIButton, (SpriteButton), (label, labBContent, labColor, spacing, OnAwake, AutoAdjust))

}  // namespace lantern
