// Opening and closing windows.

#include "base/log.h"
#include "core/game_manager.h"
#include "core/vx_module.h"
#include "features/guide/guide_events.h"
#include "ui/gui_form.h"
#include "ui/gui_manager.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

bool IsRefused(const std::string& name) {
    return IsChangeGame() && (name == "GetMethodUI" || name == "PackUI_IteminformationUI");
}

/// A window that still waits for its form counts as shown.
List<std::string> ShownNames(const WindowRegistry& registry) {
    List<std::string> names;
    for (const auto& [name, window] : registry.Entries()) {
        if (!window->IsHide()) names.Add(name);
    }
    return names;
}

}  // namespace

WindowPtr GUIManager::FindWindow(const std::string& name) const {
    const WindowPtr window = saveList.Find(name);
    return window ? window : cachedWnds.Find(name);
}

bool GUIManager::IsWindowOpen(const std::string& name) const {
    const WindowPtr window = FindWindow(name);
    return window && !window->IsLoading() && !window->IsHide();
}

bool GUIManager::IsWindowOpening(const std::string& name) const {
    const WindowPtr window = FindWindow(name);
    return window && window->IsLoading();
}

WindowPtr GUIManager::OpenWindow(const std::string& name, bool /*top*/, bool cache) {
    if (IsRefused(name)) return nullptr;
    if (name == "ShopUI") VxModule::Instance().SendEvent("gc_opshop");
    const WindowPtr known = FindWindow(name);
    // Opening a window that still loads takes back a close that waits for the load, so that the later request wins, as
    // it does for a loaded window. Otherwise a window opened last, such as the log-in after all windows were closed on
    // the way back to it, would close as soon as it had loaded.
    if (IsWindowOpening(name)) known->isOpen = true;
    if (IsWindowOpen(name) || IsWindowOpening(name)) return known;

    if (!noRecordUIList.Contains(name)) AddRecord(name);
    const bool cached = cache || catchUIList.Contains(name);
    if (!known) return CreateWindow(name, cached);
    // A cached open of a window that `saveList` keeps reopens that one, shown as a cached one would be. Loading another
    // into `cachedWnds` would leave two windows under one name, and `FindWindow` would find only the hidden one.
    if (cached) known->Show();
    Reopen(known);
    return known;
}

WindowPtr GUIManager::CreateWindow(const std::string& name, bool cached) {
    const auto window = std::make_shared<GUIWindow>();
    window->isCached = cached;
    window->isOpen = true;
    (cached ? cachedWnds : saveList).Add(name, window);
    nowOpenUI = window;
    GameManager::Instance().StartTask(window->Loading(name, Object()));
    return window;
}

void GUIManager::Reopen(const WindowPtr& window) {
    window->isOpen = true;
    window->Open();
    Guarded("window hook", [&] { window->SetOpen(); });
    if (!window->IsClosed()) window->SetWindowDepth(/*add=*/true);  // unless its hook has closed it again
    window->SetRecord();
    nowOpenUI = window;
}

Task GUIManager::InitUI(std::string name) {
    // A window opened before or during its preload keeps its name: registering the preloaded one too would leave two
    // windows under one name, of which `FindWindow` finds only one.
    if (FindWindow(name)) co_return;
    const auto window = std::make_shared<GUIWindow>();
    window->isCached = true;
    co_await window->Init(name, Object());
    if (FindWindow(name)) window->Unload();
    if (!window->IsUnloaded()) cachedWnds.Add(name, window);
}

bool GUIManager::CloseWindow(const WindowPtr& wnd, bool unload, float closeTime) {
    if (!wnd || !wnd->formCtrl) return false;
    StartTask(StartCloseWindow(wnd, unload, closeTime));
    return true;
}

bool GUIManager::CloseWindow(const std::string& name, bool unload, float closeTime) {
    return CloseWindow(FindWindow(name), unload, closeTime);
}

Task GUIManager::StartCloseWindow(WindowPtr wnd, bool unload, float closeTime) {
    if (wnd->IsLoading()) {
        wnd->isOpen = false;  // until an open takes the close back
        co_await Until([&] { return !wnd->IsLoading(); });
        if (wnd->isOpen) co_return;
    }
    if (closeTime > 0) co_await Seconds(closeTime);
    if (wnd->IsUnloaded()) co_return;

    depthWins.At(wnd->formCtrl->level).Remove(wnd);
    wnd->formCtrl->ClearPanelDepth();
    if (unload && !catchUIList.Contains(wnd->Name())) {
        Unregister(wnd);
        wnd->Close();
        wnd->Unload();
    } else {
        wnd->Close();
        wnd->Hide();
        wnd->isOpen = false;
    }
    if (LuaPlusManager::Existing()) LuaPlusManager::luaState().Collect();
}

void GUIManager::Unregister(const WindowPtr& window) {
    saveList.Remove(window);
    cachedWnds.Remove(window);
}

void GUIManager::Forget(const WindowPtr& window) {
    Unregister(window);
    for (auto& [level, counted] : depthWins) counted.Remove(window);
    if (bgUIList.Remove(window)) PassBackgroundOn();
}

void GUIManager::CloseAllUI() {
    List<std::string> names = ShownNames(saveList);
    names.AddRange(ShownNames(cachedWnds));
    for (const std::string& name : names) CloseWindow(name);
}

void GUIManager::CloseAllUI(const std::string& uiname) {
    for (const std::string& name : ShownNames(saveList)) {
        if (name == uiname) return;
        CloseWindow(name);
    }
}

void GUIManager::SetAllUIState(bool state) {
    const auto apply = [&](const GUIWindow& window) {
        if (window.isOpen) state ? window.Show() : window.Hide();
    };
    for (const auto& [name, window] : saveList.Entries()) {
        if (state || name != "PlayerPowerUI") apply(*window);
    }
    for (const auto& [name, window] : cachedWnds.Entries()) {
        if (name != "MessageBoxUI") apply(*window);
    }
    if (state) TellGuide("ShowBoxModelUIOver");
}

bool GUIManager::SetTopWindow(const std::string& name) {
    if (FindWindow(name)) return false;
    topWnd = nullptr;
    return true;
}

}  // namespace lantern
