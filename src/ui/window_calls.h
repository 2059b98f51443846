#pragma once

// How the game's code reaches windows and their scripts:
//
//     IfOpen("PackUI").Call("Refresh", answer);
//     OpenWith("RankingListUI").Call("SetRanks", lua::ToTable(ranks));
//     if (const auto window = IfOpen("ShopUI")) window.Call("SetGoods", SortedGoods());

#include <functional>
#include <string>
#include <vector>

#include "base/list.h"
#include "config/terms.h"
#include "platform/lua/value.h"
#include "ui/notices/msg_box_style.h"

namespace lantern {

/// The script of a window, as the functions below reach it. It is false when calls to it are skipped.
class WindowScript {
public:
    enum class Reach { IfOpen, IfLoaded, Opening };

    WindowScript(std::string window, Reach reach) : window_(std::move(window)), reach_(reach) {}

    explicit operator bool() const;

    /// Throws when the script lacks the function or fails in it; a call that had to wait for a load logs that instead.
    template <class... Args>
    void Call(const std::string& function, const Args&... args) const {
        if (*this) Send(function, {lua::Value::From(args)...}, /*optional=*/false);
    }
    template <class... Args>
    void CallIfDefined(const std::string& function, const Args&... args) const {
        if (*this) Send(function, {lua::Value::From(args)...}, /*optional=*/true);
    }

private:
    void Send(const std::string& function, std::vector<lua::Value> args, bool optional) const;

    std::string window_;
    Reach reach_;
};

inline WindowScript IfOpen(std::string window) {
    return {std::move(window), WindowScript::Reach::IfOpen};
}
/// Also reaches a hidden window; not one that does not exist or is loading.
inline WindowScript Unchecked(std::string window) {
    return {std::move(window), WindowScript::Reach::IfLoaded};
}
/// A call opens the window, and is made when that has loaded, or at once if it has. A loading window keeps only its
/// latest callback: for several calls use `OpenThen`.
inline WindowScript OpenWith(std::string window) {
    return {std::move(window), WindowScript::Reach::Opening};
}
/// As `OpenWith`, but a window that is open is not opened again.
WindowScript OpenUnlessOpen(const std::string& window);
/// Opens the window, and hands its script to `then` when it has loaded, or at once if it has.
void OpenThen(const std::string& window, std::function<void(const WindowScript&)> then);

bool IsOpen(const std::string& window);
/// Known to the manager in any state: loading, open or hidden.
bool WindowExists(const std::string& window);
void Open(const std::string& window);
/// Unloads it, unless it is on the cached list.
void Close(const std::string& window);
void CloseIfOpen(const std::string& window);

void ShowNote(const std::string& text);
/// A row of `ConfigText`.
void ShowNote(int textId);
/// `style` holds `MsgBoxStyle` bits.
void ShowMessageBox(int style, const std::string& content, MsgBoxCallback pressed = {});

/// One rising line for each item id and amount.
void ShowRewards(const List<IntIntTerm>& rewards);
/// The same for the entries of a message, or for handles to such entries.
template <class Entries>
void ShowRewards(const Entries& entries) {
    List<IntIntTerm> rewards;
    for (const auto& entry : entries) {
        if constexpr (requires { entry.key(); }) {
            rewards.Add({entry.key(), entry.value()});
        } else {
            rewards.Add({entry->key(), entry->value()});
        }
    }
    ShowRewards(rewards);
}

}  // namespace lantern
