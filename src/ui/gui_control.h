#pragma once

#include <string>

#include "platform/engine/scene/scene_object.h"
#include "ui/layout/layout_file.h"
#include "ui/script/lua_plus_behaviour.h"

namespace lantern {

/// The base of everything that a window is built from. A control object lives in the control pool; a window takes it,
/// loads it from a layout node, initialises it and, when the window unloads, clears it and puts it back. What a node
/// lacks and clearing leaves alone is therefore still what the previous window left.
///
/// A subclass gives its kind to this constructor, finds its parts in `OnCreate`, and calls the base first in each
/// of the four steps: see controls/gui_plan.h. `root` is always the form's object.
class GUIControl : public Component {
public:
    static constexpr const char* defaultHandler = "OnClick";

    explicit GUIControl(GUIType kind = GUIType::GUI_CONTROL) : type(kind) {}

    GUIType type;
    /// Gets the clicks: in its script's function `messageHandler` or, without a script, as a message of that name.
    Ref<SceneObject> messageTarget;
    std::string messageHandler = defaultHandler;
    /// The control's own script, if it has one.
    Ref<LuaPlusBehaviour> script;

    /// Builds the subtree, so a subclass applies its keys after its children's.
    virtual void OnLoad(const CtrlInfo& info, SceneObject& root);
    /// The node of this control and its subtree. A subclass adds its keys, and the assets it needs to `preloads`.
    virtual CtrlInfo OnSave(SceneObject& root, Preloads preloads);
    /// Once the whole window stands, parents first: makes the script's instance and finds the click's target.
    virtual void OnInit(SceneObject& root);
    /// Returns the subtree to the pool and forgets the script and the target.
    virtual void OnClear();

    /// Controls have no size of their own; scripts may ask all the same.
    void SetSize(Vec2 /*size*/) {}
    Vec2 GetSize() const { return {}; }
    std::string GetName() const { return Object().name; }
    void SetName(const std::string& name) { Object().name = name; }

    /// The toolkit's click. The handler may unload the window, after which this control is somebody else's.
    virtual void OnClick();
    /// Finds the click's function again, as a copy of a control must.
    void ReloadClick();

protected:
    /// What a click does, without telling the guide.
    void CallHandler();
    /// The function of that name in the target's script; without an instance when the target has no script.
    LuaPlusDelegate TargetFunction(const std::string& name) const;
    /// The controls of the direct children, in order.
    std::vector<Ref<GUIControl>> ChildControls() const;

    LuaPlusDelegate onclick;
    /// The path of the target, as the layout gives it.
    std::string msgTarName;

private:
    void LoadChild(const CtrlInfo& node, SceneObject& root);
    void LoadScript(const ScriptInfo& record);
    ScriptInfo SavedScript(const SceneObject& root) const;

    bool passingClickOn_ = false;
};
BOOST_DESCRIBE_STRUCT(GUIControl, (Component),
                      (type, messageTarget, messageHandler, script, OnLoad, OnSave, OnInit, OnClear, SetSize, GetSize,
                       GetName, SetName, OnClick, ReloadClick))

}  // namespace lantern
