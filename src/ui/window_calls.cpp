/*
 * Carries calls from the game's code to windows and their scripts through `GUIManager`. Questions
 * go through `Find`, which copes with a missing manager, while opening and showing use `Instance`.
 * A `WindowScript` holds just a name and a reach, so the window is looked up afresh at each call.
 */
#include "ui/window_calls.h"

#include "ui/gui_manager.h"
#include "ui/script/lua_plus_behaviour.h"

namespace lantern {
namespace {

/// Asking about windows does not bring the manager into being.
WindowPtr Find(const std::string& name) {
    return GUIManager::Existing() ? GUIManager::Existing()->FindWindow(name) : nullptr;
}

void WhenLoaded(const std::string& name, GUIWindow::WindowOpenCallback callback) {
    if (const WindowPtr window = GUIManager::Instance().OpenWindow(name)) window->SetCallback(std::move(callback));
}

}  // namespace

WindowScript::operator bool() const {
    if (reach_ == Reach::Opening) return true;
    const WindowPtr window = Find(window_);
    // A loaded but hidden window passes for `IfLoaded` and fails for `IfOpen`.
    return window && !window->IsLoading() && (reach_ == Reach::IfLoaded || !window->IsHide());
}

void WindowScript::Send(const std::string& function, std::vector<lua::Value> args, bool optional) const {
    // Holds its own copies of the name and arguments, because a load may finish after `Send` has
    // returned.
    const auto call = [function, args = std::move(args), optional](const WindowPtr& window) {
        const auto script = window->GetLua();
        if (!script && !optional) throw Error("the window {} has no script for {}", window->Name(), function);
        const LuaPlusDelegate delegate = script ? script->GetFunction(function) : LuaPlusDelegate();
        // Only an optional call skips an empty delegate; a required one goes on, so that the
        // missing function is reported.
        if (delegate || !optional) delegate.CallWith(args);
    };
    // `Find` is not null here, since `Call` and `CallIfDefined` test the window first.
    reach_ == Reach::Opening ? WhenLoaded(window_, call) : call(Find(window_));
}

WindowScript OpenUnlessOpen(const std::string& window) {
    return IsOpen(window) ? IfOpen(window) : OpenWith(window);
}

void OpenThen(const std::string& window, std::function<void(const WindowScript&)> then) {
    // `Unchecked` rather than `IfOpen`, so that a window hidden by then is still reached.
    WhenLoaded(window, [window, then = std::move(then)](const WindowPtr&) { then(Unchecked(window)); });
}

bool IsOpen(const std::string& window) {
    return static_cast<bool>(IfOpen(window));
}

bool WindowExists(const std::string& window) {
    return Find(window) != nullptr;
}

void Open(const std::string& window) {
    GUIManager::Instance().OpenWindow(window);
}

void Close(const std::string& window) {
    if (WindowExists(window)) GUIManager::Instance().CloseWindow(window);
}

void CloseIfOpen(const std::string& window) {
    if (IsOpen(window)) Close(window);
}

void ShowNote(const std::string& text) {
    GUIManager::Instance().ShowNote(text);
}

void ShowNote(int textId) {
    GUIManager::Instance().ShowNote(textId);
}

void ShowMessageBox(int style, const std::string& content, MsgBoxCallback pressed) {
    GUIManager::Instance().MessageBox(style, content, std::move(pressed));
}

void ShowRewards(const List<IntIntTerm>& rewards) {
    GUIManager::Instance().ShowAward(rewards);
}

}  // namespace lantern
