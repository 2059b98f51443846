#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/terms.h"
#include "model/record.h"
#include "platform/engine/scene/sole_component.h"
#include "ui/layout/kinds.h"
#include "ui/notices/msg_box_style.h"
#include "ui/window_lists.h"
#include "ui/window_registry.h"

namespace lantern {

class Anchor;
struct Camera;
class FloatingManager;
class GUIPool;
class GridPool;
class RollingInfo;
class VirtualScreen;

/// One step on the way back.
struct GuiRecord {
    std::string uiName;
    GUIRecordType recordType = GUIRecordType::RECORD_NONE;
};
BOOST_DESCRIBE_STRUCT(GuiRecord, (), (uiName, recordType))

/// The window manager: it owns every window, the pools and the way back, and shows messages and notes. Its object is
/// the parent of every form. ui/window_calls.h has the short forms that most code wants.
class GUIManager : public SoleComponent<GUIManager>, public WindowLists {
public:
    /// The main screen over the city, to which every way back leads.
    static constexpr const char* homeWindow = "MainBtnUI";

    GUIManager();
    ~GUIManager() override;

    Ref<Camera> guiCamera;
    Ref<Anchor> topAnchor;
    Ref<Anchor> bottomAnchor;
    Ref<FloatingManager> floatingManager;
    Ref<RollingInfo> rollingInfo;

    /// The windows that were opened without caching, and the cached ones.
    WindowRegistry saveList;
    WindowRegistry cachedWnds;
    /// The bytes of the layout files of the windows opened so far, by file name. A load finds its layout here first.
    OrderedMap<std::string, std::string> uiData;
    /// The windows that count for the depths of their level.
    OrderedMap<GUILevel, List<WindowPtr>> depthWins;
    /// The windows that dim what lies behind them. They share one background, which the last of them holds.
    List<WindowPtr> bgUIList;
    /// The record stack; its top is last.
    HeldList<GuiRecord> openQueue;
    /// Whichever window scripts have named so.
    WindowPtr topWnd;
    /// The window that was last opened.
    WindowPtr nowOpenUI;

    void OnCreate() override;
    /// Sets up the pools, the virtual screen and the level lists, where they are missing; what stands is kept. The
    /// camera is not used.
    void Initialize(const Ref<Camera>& camera);

    // The virtual screen, and its units to a pixel.
    float GUIWidth() const;
    float GUIHeight() const;
    float GUIScale() const;

    /// "" is the manager's own object.
    Ref<SceneObject> GetUIManagerChild(const std::string& path) const { return Object().Find(path); }

    // Windows

    /// Answers the window, which may still be loading; null for one that the change-game mode refuses. `top` has no
    /// effect.
    WindowPtr OpenWindow(const std::string& name, bool top = true, bool cache = false);
    /// Null when there is none.
    WindowPtr FindWindow(const std::string& name) const;
    bool IsWindowOpen(const std::string& name) const;
    bool IsWindowOpening(const std::string& name) const;
    /// Closes the window once it has loaded and `closeTime` has passed; one of `catchUIList` is only hidden. False when
    /// there is no such window or it has no form yet.
    bool CloseWindow(const WindowPtr& wnd, bool unload, float closeTime);
    bool CloseWindow(const std::string& name, bool unload = true, float closeTime = 0);
    /// The close task that `CloseWindow` starts on the manager.
    Task StartCloseWindow(WindowPtr wnd, bool unload, float closeTime);
    /// Closes the top window and forgets it.
    bool CloseTopWindow(bool unload) { return CloseWindow(std::exchange(topWnd, nullptr), unload, 0); }
    void CloseAllUI();
    /// Closes the shown windows of `saveList` that come before `uiname`.
    void CloseAllUI(const std::string& uiname);
    /// Hides the open windows, or shows them again, without closing them.
    void SetAllUIState(bool state);
    /// The top window is set by its handle. A name that no window has clears it and gives true; a window's name
    /// changes nothing and gives false.
    bool SetTopWindow(const std::string& name);
    Ref<SceneObject> GetCurrentForm() const { return topWnd ? topWnd->formObj : nullptr; }
    /// Loads a cached window ahead of its first use.
    Task InitUI(std::string name);

    // The record stack

    void AddRecord(const std::string& name);
    void RecordClear() { openQueue.Clear(); }
    void DeleteSingleRecord(const std::string& name);
    /// Drops the top record if it is that of `self`. An empty stack leads home.
    void DeleteRecord(const std::string& self);
    /// Goes back from the window `self`, which is closing: to the window below it, or else home.
    void OpenRecord(std::string self);

    // Pools

    /// The control pool, which the next two forward to.
    Ref<GUIPool> Pool() const { return pool_; }
    /// False for a kind that has no template.
    Ref<SceneObject> GetFromPool(GUIType type) const;
    void PutToPool(GUIType type, SceneObject& ctrl) const;
    /// A list item made from the template. One that was idle is still inactive.
    Ref<SceneObject> GetGridObj(SceneObject& model) const;
    void AddGridObj(SceneObject& obj) const;
    /// Makes the copies that `catchPre` lists for a template.
    Task InitPre(std::string name);
    GridPool& IdleItems() const { return *gridPool_; }
    /// The shared dimmed background, taken from the pool the first time it is asked for.
    Ref<SceneObject> BgObj();
    /// The same, or false before anyone has asked for it.
    Ref<SceneObject> HeldBgObj() const { return bgObj_; }

    // Messages and notes

    /// `style` holds `MsgBoxStyle` bits. An empty title shows no title bar.
    void MessageBox(int style, const std::string& content, const std::string& title = "", MsgBoxCallback f = {});
    void MessageBox(int style, const std::string& content, MsgBoxCallback f) {
        MessageBox(style, content, "", std::move(f));
    }
    void ShowNote(const std::string& info) const;
    /// A row of `ConfigText`.
    void ShowNote(int tipsID) const;
    /// With `message`, one rising line for each item; then the callback. `popup` has no effect.
    void ShowAward(const List<IntIntTerm>& awards, bool popup = false, bool message = true,
                   const std::function<void()>& callback = {}) const;
    /// As `ShowAward`, but costs are shown in the change-game mode too, where notes and awards are silent.
    void ShowCost(const List<IntIntTerm>& awards, bool popup = false, bool message = true,
                  const std::function<void()>& callback = {}) const;
    /// Rewrites the keys 1 and 2 in the entries themselves.
    void ShowAwardUseIntIntEntry(const Entries& awards) const;
    void AddRollingText(const std::string& text) const;

private:
    friend class GUIWindow;

    void LendPoolsToLists();

    WindowPtr CreateWindow(const std::string& name, bool cached);
    void Reopen(const WindowPtr& window);
    void Unregister(const WindowPtr& window);
    /// Drops all that the manager knows of a window that is being unloaded.
    void Forget(const WindowPtr& window);
    void AddBackground(const WindowPtr& window);
    void PassBackgroundOn();
    void SetRecordType(const std::string& name, GUIRecordType type);
    void GoHome();

    Ref<GUIPool> pool_;
    std::unique_ptr<GridPool> gridPool_;
    Ref<SceneObject> bgObj_;
    Ref<VirtualScreen> screen_;
};
BOOST_DESCRIBE_STRUCT(GUIManager, (Component, WindowLists), ())

}  // namespace lantern
