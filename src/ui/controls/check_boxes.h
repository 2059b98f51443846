#pragma once

// A click changes none of these: it goes to the target's script, which sets the state.

#include "platform/engine/physics/box_collider.h"
#include "platform/widgets/layout/grid.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "ui/gui_control.h"

namespace lantern {

/// A box with a tick and a caption. It starts unticked.
class TickBox : public GUIControl {
public:
    using GUIControl::GUIControl;

    /// By default the sprites named "bg" and "check".
    Ref<SpriteWidget> bgSprite;
    Ref<SpriteWidget> checkSprite;
    Ref<Label> label;
    Ref<BoxCollider> boxCollider;
    /// The id of the caption's interface text.
    int labBContent = 0;
    bool currState = false;

    void OnInit(SceneObject& root) override;

    void SetTicked(bool ticked);

protected:
    void FindParts(Search search);
    void LoadCaptionAndBox(const CtrlInfo& info) const;
    void SaveCaptionAndBox(CtrlInfo& info) const;
};
BOOST_DESCRIBE_STRUCT(TickBox, (GUIControl), (bgSprite, checkSprite, label, boxCollider, labBContent, currState))

struct GUICheckBox : TickBox {
    GUICheckBox() : TickBox(GUIType::GUI_CHECKBOX) {}

    bool clickEnabled = true;

    void OnCreate() override { FindParts(Search::WithInactive); }
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnClear() override;

    /// Toggles it.
    void SetState() { SetTicked(!currState); }
    /// Enables it and stores it as unticked; the tick stays shown or hidden.
    void Clear();
    void SetClickEnabled(bool enable);
};
BOOST_DESCRIBE_STRUCT(GUICheckBox, (TickBox), (clickEnabled, SetState, Clear))

/// One choice of a `GUIRadioGroup`. Its script writes the caption.
struct GUIRadio : TickBox {
    GUIRadio() : TickBox(GUIType::GUI_RADIO) {}

    void OnCreate() override { FindParts(Search::ActiveOnly); }
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
};
BOOST_DESCRIBE_STRUCT(GUIRadio, (TickBox), ())

/// Lays out its children, which are radios, and ticks one of them; at first the first.
struct GUIRadioGroup : GUIControl {
    GUIRadioGroup() : GUIControl(GUIType::GUI_RADIOGROUP) {}

    List<Ref<GUIRadio>> radioGroup;
    Ref<Grid> grid;
    int radioIndex = 0;

    void OnCreate() override;
    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;
    void OnInit(SceneObject& root) override;

    /// An index that no radio has unticks all.
    void SetIndex(int index);
    /// By the name "GUIRadio_<index>", so a radio's click can be bound to it. Throws for another name.
    void SetRadioIndex(Ref<SceneObject> radio);
};
BOOST_DESCRIBE_STRUCT(GUIRadioGroup, (GUIControl), (radioGroup, grid, radioIndex, SetRadioIndex))

}  // namespace lantern
