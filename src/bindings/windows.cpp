// The window manager, windows and the message box.

#include "bindings/delegates.h"
#include "core/game_manager.h"
#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"
#include "platform/widgets/layout/anchor.h"
#include "ui/grid_pool.h"
#include "ui/gui_form.h"
#include "ui/gui_manager.h"
#include "ui/gui_pool.h"
#include "ui/notices/floating_manager.h"
#include "ui/notices/message_box.h"
#include "ui/notices/rolling_info.h"

namespace lantern {
namespace {

using lua::Taking;
using Text = const std::string&;
using MaybeText = const std::optional<std::string>&;
using LoadTask = Task (GUIWindow::*)(std::string, Ref<SceneObject>);

/// A load that a script starts runs where the manager's own run: the window's load on the application, the preload on
/// the manager. Only a new window loads, since a second form would be lost.
template <class Host>
auto StartedBy(LoadTask task) {
    // The lambda carries only the member pointer, so one piece of code serves `Loading` and
    // `Init`. `cfgFile` arrives as a reference, but a `LoadTask` takes its name by value: the
    // coroutine owns a copy and does not depend on the script's string once the call has returned.
    return [task](GUIWindow& self, Text cfgFile, Ref<SceneObject> root) {
        // Both checks come before the task is created, so the error is raised in the script's own
        // call and not inside a task that runs on its own. A window that already holds a form, is
        // loading or has been unloaded is turned away.
        if (self.formObj || self.IsLoading() || self.IsUnloaded()) throw Error("only a new window can load");
        if (!root) throw Error("the window's root object is absent");
        // The parentheses around `self.*task` are required, since a call binds tighter than `.*`.
        // The script does not wait: it gets control back once the host has taken the task.
        Host::Instance().StartTask((self.*task)(cfgFile, std::move(root)));
    };
}

// Many values are offered under two spellings, such as `DepthWins` and `depthWins`. Both lead to
// the same member or getter, so a change to one entry must be made to its twin as well. `BgObj`
// and `bgObj` are the exception: they call two different functions and are not interchangeable.
void BindManagerState(lua::Class<GUIManager>& gui) {
    // A lambda getter like this one takes nothing but the manager, so it can hand out the value
    // but has no way to assign it. The same camera is also bound as the field `guiCamera` further
    // down.
    gui.Property("GUICamera", [](GUIManager& self) { return self.guiCamera; })
        .Property("GUIScale", &GUIManager::GUIScale)
        .Property("GUIWidth", &GUIManager::GUIWidth)
        .Property("GUIHeight", &GUIManager::GUIHeight)
        .Property("TopWindow", [](GUIManager& self) { return self.topWnd; })
        .Property("BgObj", &GUIManager::BgObj)
        .Property("bgObj", &GUIManager::HeldBgObj)
        .Property("saveList", [](GUIManager& self) { return self.saveList.Entries(); })
        .Property("cachedWnds", [](GUIManager& self) { return self.cachedWnds.Entries(); })
        .Property("gridPoolObj", [](GUIManager& self) { return self.IdleItems().Holder(); })
        .Property("gridPool", [](GUIManager& self) { return self.IdleItems().Idle(); })
        .Property("pool", &GUIManager::Pool)
        .Field("uiData", &GUIManager::uiData)
        .Field("floatingManager", &GUIManager::floatingManager)
        .Field("DepthWins", &GUIManager::depthWins)
        .Field("BgUIList", &GUIManager::bgUIList)
        .Field("OpenQueue", &GUIManager::openQueue)
        .Field("guiCamera", &GUIManager::guiCamera)
        .Property("guiScale", &GUIManager::GUIScale)
        .Property("guiWidth", &GUIManager::GUIWidth)
        .Property("guiHeight", &GUIManager::GUIHeight)
        .Field("topWnd", &GUIManager::topWnd)
        .Field("depthWins", &GUIManager::depthWins)
        .Field("bgUIList", &GUIManager::bgUIList)
        .Field("openQueue", &GUIManager::openQueue)
        .Field("nowOpenUI", &GUIManager::nowOpenUI)
        .Field("topAnchor", &GUIManager::topAnchor)
        .Field("bottomAnchor", &GUIManager::bottomAnchor)
        .Field("rollingInfo", &GUIManager::rollingInfo);
}

// Several names are registered more than once, so the arguments of a script's call have to tell
// the forms apart: `CloseWindow` takes a window, a name or the arguments of `CloseTopWindow`.
// `Taking` picks one C++ overload where the bare member name would be ambiguous. Operations that
// return a task, `StartCloseWindow` and `InitUI`, are wrapped so that the manager runs it.
void BindManagerWindows(lua::Class<GUIManager>& gui) {
    gui.Method("OpenWindow",
               [](GUIManager& self, Text name, std::optional<bool> top, std::optional<bool> cache) {
                   // A pointer to a member carries no default arguments, so the defaults are
                   // spelled out here. With the name alone this calls `OpenWindow(name, true,
                   // false)`; a `false` that the script does pass for `top` is kept, because
                   // `value_or` replaces only an absent value.
                   return self.OpenWindow(name, top.value_or(true), cache.value_or(false));
               })
        .Method("FindWindow", &GUIManager::FindWindow)
        .Method("IsWindowOpen", &GUIManager::IsWindowOpen)
        .Method("IsWindowOpening", &GUIManager::IsWindowOpening)
        .Method("CloseWindow", Taking<const WindowPtr&, bool, float>(&GUIManager::CloseWindow))
        .Method("CloseWindow",
                [](GUIManager& self, Text name, std::optional<bool> unload, std::optional<float> closeTime) {
                    // With only a name, the window is unloaded and the closing time is 0. The form
                    // above that takes a window has no such lambda, and so lists all three of its
                    // parameters.
                    return self.CloseWindow(name, unload.value_or(true), closeTime.value_or(0));
                })
        .Method("CloseWindow", &GUIManager::CloseTopWindow)
        .Method("StartCloseWindow",
                [](GUIManager& self, const WindowPtr& wnd, bool unload, float closeTime) {
                    // A window fresh from `New` with neither a controller nor a load under way is
                    // refused, while one that is still loading may be closed. The null test has to
                    // come first, as the others reach through `wnd`.
                    if (!wnd || !(wnd->formCtrl || wnd->IsLoading())) throw Error("there is no window to close");
                    self.StartTask(self.StartCloseWindow(wnd, unload, closeTime));
                })
        .Method("CloseAllUI", Taking<>(&GUIManager::CloseAllUI))
        .Method("CloseAllUI", Taking<Text>(&GUIManager::CloseAllUI))
        .Method("SetAllUIState", &GUIManager::SetAllUIState)
        .Method("SetTopWindow", &GUIManager::SetTopWindow)
        .Method("SetTopWindow", [](GUIManager& self, WindowPtr wnd) { self.topWnd = std::move(wnd); })
        .Method("GetCurrentForm", &GUIManager::GetCurrentForm)
        .Method("InitUI", [](GUIManager& self, Text name) { self.StartTask(self.InitUI(name)); })
        .Method("GetUIManagerChild", &GUIManager::GetUIManagerChild)
        .Method("AddRecord", &GUIManager::AddRecord)
        .Method("RecordClear", &GUIManager::RecordClear)
        .Method("DeleteRecord", &GUIManager::DeleteRecord)
        .Method("DeleteSingleRecord", &GUIManager::DeleteSingleRecord)
        .Method("OpenRecord", &GUIManager::OpenRecord)
        .Method("GetFromPool", &GUIManager::GetFromPool)
        .Method("PutToPool", &GUIManager::PutToPool)
        .Method("GetGridObj", &GUIManager::GetGridObj)
        .Method("AddGridObj", &GUIManager::AddGridObj);
}

// `MessageBox` and `ShowNote` have two forms each: the first differs by the presence of a title,
// the second by text or a number. Text that a script may leave out is taken as an optional and
// replaced before the call. `WaitBox` ignores its argument and answers false every time, so
// scripts that call it still run.
void BindManagerMessages(lua::Class<GUIManager>& gui) {
    gui.Method("MessageBox",
               [](GUIManager& self, int style, Text content, MaybeText title, MsgBoxCallback f) {
                   // The callback was received by value, so it can be moved on; nothing here uses
                   // it afterwards.
                   self.MessageBox(style, content, title.value_or(""), std::move(f));
               })
        .Method("MessageBox", Taking<int, Text, MsgBoxCallback>(&GUIManager::MessageBox))
        .Method("WaitBox", [](GUIManager&, MaybeText /*info*/) { return false; })  // there is no such box
        .Method("ShowNote", Taking<Text>(&GUIManager::ShowNote))
        .Method("ShowNote", Taking<int>(&GUIManager::ShowNote))
        .Method("ShowAward", &GUIManager::ShowAward)
        .Method("ShowCost", &GUIManager::ShowCost)
        .Method("ShowAwardUseIntIntEntry", &GUIManager::ShowAwardUseIntIntEntry)
        .Method("AddRollingText", [](GUIManager& self, MaybeText text) { self.AddRollingText(text.value_or("")); });
}

}  // namespace

SCRIPT_BINDINGS(WindowManager) {
    lua::Enum<GUILevel>(state, "GUILevel");
    lua::Enum<GUIRecordType>(state, "GUIRecordType");
    // The three helpers take this object by reference, so whatever they add joins the same script
    // class as `Initialize`. An entry can move from one helper to another without a change for
    // scripts, as long as forms that share a name stay together.
    lua::Class<GUIManager> gui(state, "GUIManager");
    gui.Instance().Method("Initialize", &GUIManager::Initialize);
    BindManagerState(gui);
    BindManagerWindows(gui);
    BindManagerMessages(gui);
}

SCRIPT_BINDINGS(Window) {
    // `GetOpenState` is worked out from `IsClosed()` at each read, whereas `isOpen` exposes the
    // stored field. `Loading` and `Init` return tasks and therefore go through `StartedBy`, which
    // also refuses a window that is not new. `GetLuaObject` yields null when `GetLua()` is empty,
    // so a script can ask before there is anything behind the window.
    lua::Class<GUIWindow>(state, "GUIWindow")
        .New<>()
        .Static("WindowOpenCallback", &Wrapped)
        .Field("formObj", &GUIWindow::formObj)
        .Field("bgObj", &GUIWindow::bgObj)
        .Field("formCtrl", &GUIWindow::formCtrl)
        .Field("isCached", &GUIWindow::isCached)
        .Field("isOpen", &GUIWindow::isOpen)
        .Property("name", &GUIWindow::Name)
        .Property("GetOpenState", [](GUIWindow& self) { return !self.IsClosed(); })
        .Method("Loading", StartedBy<GameManager>(&GUIWindow::Loading))
        .Method("Init", StartedBy<GUIManager>(&GUIWindow::Init))
        .Method("Open", &GUIWindow::Open)
        .Method("Close", &GUIWindow::Close)
        .Method("SetOpen", &GUIWindow::SetOpen)
        .Method("SetWindowDepth", &GUIWindow::SetWindowDepth)
        .Method("SetRecord", &GUIWindow::SetRecord)
        .Method("UseCallBack", &GUIWindow::UseCallBack)
        .Method("Unload", &GUIWindow::Unload)
        .Method("Show", &GUIWindow::Show)
        .Method("Hide", &GUIWindow::Hide)
        .Method("IsShow", &GUIWindow::IsShow)
        .Method("IsHide", &GUIWindow::IsHide)
        .Method("IsLoading", &GUIWindow::IsLoading)
        .Method("IsClosed", &GUIWindow::IsClosed)
        .Method("SetCallback", &GUIWindow::SetCallback)
        .Method("SetluaCallback", &GUIWindow::SetluaCallback)
        .Method("GetLua", &GUIWindow::GetLua)
        .Method("GetLuaObject", [](GUIWindow& self) { return self.GetLua() ? self.GetLua()->LuaObject() : nullptr; });
    // Offers `LuaObject` on the behaviour itself, beside the shortcut `GetLuaObject` on the
    // window.
    lua::Class<LuaPlusBehaviour>(state, "LuaPlusBehaviour")
        .Property("LuaObject", &LuaPlusBehaviour::LuaObject)
        .Method("OnAwake", &LuaPlusBehaviour::OnAwake);
}

SCRIPT_BINDINGS(Pools) {
    // `Put` has one form that is told the type and one that gets the object alone. Both take a
    // reference, so each needs an actual object.
    lua::Class<GUIPool>(state)
        .Method("Get", &GUIPool::Get)
        .Method("Put", Taking<GUIType, SceneObject&>(&GUIPool::Put))
        .Method("Put", Taking<SceneObject&>(&GUIPool::Put));
}

SCRIPT_BINDINGS(FloatingNotes) {
    // Neither class is given a script name here, unlike `GUIManager` or `MessageBoxUI`, which pass
    // theirs.
    lua::Class<FloatingManager>(state).Method("Add", &FloatingManager::Add).Method("Create", &FloatingManager::Create);
    lua::Class<FloatingInfo>(state).Method("Reset", &FloatingInfo::Reset);
}

SCRIPT_BINDINGS(MessageBox) {
    // Scripts get names for the styles, yet both forms of `Show` take the style as a plain int.
    lua::Enum<MsgBoxStyle::Bits>(state, "MsgBoxStyle");
    lua::Class<MessageBoxUI>(state, "MessageBoxUI")
        .Variable("Instance", &MessageBoxUI::Instance)
        .Static("funccallback", &Wrapped)
        .Field("luafunc", &MessageBoxUI::luafunc)
        .Method("SetInit", &MessageBoxUI::SetInit)
        .Method("Show", [](MessageBoxUI& box, int style, Text content, MaybeText tittle,
                           MsgBoxCallback func) { box.Show(style, content, tittle.value_or(""), std::move(func)); })
        .Method("Show", [](MessageBoxUI& box, int style, Text content, MsgBoxCallback func) {
            // The short form fills in the title itself and ends in the same `Show` as the long
            // one, so a change to the box's behaviour belongs there and not in these lambdas.
            box.Show(style, content, "", std::move(func));
        });
}

}  // namespace lantern
