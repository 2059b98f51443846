#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/animation_player.h"
#include "platform/widgets/panel.h"
#include "ui/gui_control.h"

namespace lantern {

BOOST_DEFINE_ENUM_CLASS(LoadingStyle, LOADING_NOWAIT, LOADING_QUICK, LOADING_ASYNC)

/// The root control of a window. It builds the tree, calls the window script's hooks and keeps the depths of the
/// window's panels. A form is loaded once, and destroyed when its window unloads.
class GUIForm : public GUIControl {
public:
    GUIForm() : GUIControl(GUIType::GUI_FORM) {}

    // The header of the layout file.
    std::string styleName;
    bool addBG = false;
    GUIRecordType recordType = GUIRecordType::RECORD_NONE;
    /// For whoever edits the template; nothing reads it.
    LoadingStyle loading = LoadingStyle::LOADING_NOWAIT;

    bool useOpenAnimation = false;
    bool useCloseAnimation = false;
    /// Holds the clips "ui_open" and "ui_close".
    Ref<AnimationPlayer> formAnim;
    GUILevel level = GUILevel::DEFAULT;

    /// Loads the preloads, builds and initialises the tree, and loads what the script asks for. Takes a frame at least.
    Task Loading(std::shared_ptr<const WindowLayout> layout);
    /// Returns the controls to the pool and releases the preloads.
    void Unload();
    void SaveToFile(const std::string& filename);

    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;

    void Open() { StartTask(Opening()); }
    void Close();
    /// The script's `OnOpen`. Its error is thrown, while those of the other hooks are logged.
    void SetOpen() const { luaOpen_.CallIfDefined(); }
    void OnOpenOver();
    void OnCallBackOver() const { CallHook(luaCallBackOver_); }

    /// Puts the form's own panel at `setDepth` and the others that far above their layout depths. The raise in force
    /// is taken back first, rather than the form's depth: a script may have set that since, and the panels would then
    /// lose their layout depths for good.
    void SetPanelDepth(int setDepth) { RaisePanels(&Panel::depth, depthRaise_, setDepth); }
    void ClearPanelDepth() { SetPanelDepth(0); }
    void SetPanelSortOrder(int sortOrder) { RaisePanels(&Panel::sortingOrder, orderRaise_, sortOrder); }
    void ClearPanelSortOrder() { SetPanelSortOrder(0); }
    /// Takes the dimmed background, which lies just behind the form from then on.
    void HoldBackground(SceneObject& background);

    /// The control of the first object of that name, depth first; false when that object has none.
    Ref<GUIControl> FindControl(const std::string& name) const { return FindControl(Object(), name); }
    static Ref<GUIControl> FindControl(const SceneObject& trans, const std::string& name);

    using GUIControl::OnClick;
    /// The click of a control that is bound to a form without a script.
    void OnClick(Ref<SceneObject> clicked);

    int Depth() const { return FormPanel().depth; }
    void SetDepth(int value) { FormPanel().depth = value; }
    int GetSortOrder() const { return FormPanel().sortingOrder; }
    void SetSortOrder(int value) { FormPanel().sortingOrder = value; }

private:
    Panel& FormPanel() const { return *Object().Require<Panel>(); }
    Task Opening();
    /// Plays the clip if the form has it, and answers whether it does.
    bool Animate(const std::string& clip) const;
    void BindHooks();
    static void CallHook(const LuaPlusDelegate& hook);
    void RaisePanels(int Panel::*setting, int& raiseInForce, int raise);

    LuaPlusDelegate luaOpen_, luaClose_, luaOpenOver_, luaCallBackOver_;
    Preloads loadList_;
    /// The other panels that the window had when it was loaded.
    List<Ref<Panel>> panelList_;
    int depthRaise_ = 0;
    int orderRaise_ = 0;
};
BOOST_DESCRIBE_STRUCT(GUIForm, (GUIControl),
                      (styleName, addBG, recordType, loading, useOpenAnimation, useCloseAnimation, formAnim, level,
                       (void(Ref<SceneObject>))OnClick))

}  // namespace lantern
