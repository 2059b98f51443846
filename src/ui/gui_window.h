#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/list.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

class GUIForm;
class GUIWindow;
class LuaPlusBehaviour;
struct WindowLayout;

using WindowPtr = std::shared_ptr<GUIWindow>;

/// The handle of one window, from the start of its load until after it is unloaded.
///
/// A load that fails is logged, and leaves the window unloaded and forgotten by the manager; its callbacks never run.
class GUIWindow : public std::enable_shared_from_this<GUIWindow> {
public:
    using WindowOpenCallback = std::function<void(const WindowPtr&)>;

    /// False until the load has made the form, and again once the frame of the unloading has ended.
    Ref<SceneObject> formObj;
    Ref<GUIForm> formCtrl;
    /// The dimmed background, if the window has had it.
    Ref<SceneObject> bgObj;
    bool isCached = false;
    /// The manager's mark. It stays set while all windows are hidden together.
    bool isOpen = false;

    /// Loads the window of that name under `root`, opens it and runs its callbacks.
    Task Loading(std::string cfgFile, Ref<SceneObject> root);
    /// Loads it and leaves it hidden.
    Task Init(std::string cfgFile, Ref<SceneObject> root);
    void Unload();

    void Open();
    /// Runs the form's closing step, if the window is shown.
    void Close();
    void SetOpen() const;
    /// Places the window above those counted at its level, and with `add` counts it too.
    void SetWindowDepth(bool add);
    void SetSortOrder() const;
    /// Gives the window's record the type of its layout, or removes it for a window that has none.
    void SetRecord() const;

    /// Runs when the window has loaded, or at once if it has. It replaces a callback that is still waiting.
    void SetCallback(WindowOpenCallback callback) { Await(callback_, std::move(callback)); }
    /// The same, for the callback of a script, which runs second.
    void SetluaCallback(WindowOpenCallback luacallback) { Await(luacallback_, std::move(luacallback)); }
    void UseCallBack();

    void Show() const;
    void Hide() const;
    /// Both are false while there is no form.
    bool IsShow() const { return formObj && formObj->IsActiveInHierarchy(); }
    bool IsHide() const { return formObj && !formObj->IsActiveInHierarchy(); }
    bool IsLoading() const { return loading_; }
    bool IsClosed() const { return !opened_; }
    bool IsUnloaded() const { return unloaded_; }
    /// Why its load failed, which is logged; "" otherwise.
    const std::string& LoadFailure() const { return loadFailure_; }

    /// That of the layout's root node. Throws while there is no form.
    const std::string& Name() const { return formObj->name; }
    /// The form's script; false when there is no form or it has none.
    Ref<LuaPlusBehaviour> GetLua() const;

private:
    enum class Purpose { Open, Preload };

    /// Ends with the window either loaded or unloaded.
    Task Load(std::string name, Ref<SceneObject> root, Purpose purpose);
    Task Build(std::shared_ptr<const WindowLayout> layout, std::string name, Ref<SceneObject> root);
    void Await(WindowOpenCallback& slot, WindowOpenCallback callback);
    /// The windows counted at the level, other than this one, that still hold the depth the rule gave them, from back
    /// to front.
    std::vector<WindowPtr> PlacedByTheRule(const List<WindowPtr>& counted) const;
    /// Moves those windows down to one step apart from the level's base, keeping their order.
    static void CloseUp(const std::vector<WindowPtr>& placed, int base);

    bool loading_ = false;
    bool opened_ = false;
    bool closing_ = false;
    bool unloaded_ = false;
    /// The depth that the rule last gave the form. Where the form's depth differs, a script, or the message box,
    /// has set it since.
    int ruleDepth_ = 0;
    std::string loadFailure_;
    WindowOpenCallback callback_;
    WindowOpenCallback luacallback_;
};

}  // namespace lantern
