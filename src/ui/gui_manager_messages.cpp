// Message boxes, notes and the banner.

#include "base/text.h"
#include "core/change_game.h"
#include "data/data_manager.h"
#include "data/texts.h"
#include "net/messages/common.pb.h"
#include "ui/gui_manager.h"
#include "ui/notices/floating_manager.h"
#include "ui/notices/message_box.h"
#include "ui/notices/rolling_info.h"

namespace lantern {
namespace {

// Rows of `ConfigUIText` that start a line.
constexpr int gainedText = 1248;
constexpr int spentText = 1249;

/// A note holds for this long, and fades for as long again.
constexpr float noteSeconds = 2;

/// The server's award keys 1 and 2 stand for the items this far above them.
constexpr int shortKeyOffset = 500;

// Adds one line for each pair: the lead text, the item's name and the count, so a count of 3 ends
// the line in ×3.
void AddLines(FloatingManager& notes, int leadText, const List<IntIntTerm>& items) {
    for (const auto& [id, count] : items) {
        notes.Add(fmt::format("{}{}×{}", UIText(leadText), DataManager::GetItemName(id), count));
    }
}

}  // namespace

void GUIManager::MessageBox(int style, const std::string& content, const std::string& title, MsgBoxCallback f) {
    if (const auto box = MessageBoxUI::Instance()) return box->Show(style, content, title, std::move(f));
    // The box is not there yet and may come after this call has returned, so the lambda captures
    // copies: the caller's strings may be gone by then.
    MessageBoxUI::Load([=](MessageBoxUI& box) { box.Show(style, content, title, f); });
}

void GUIManager::ShowNote(const std::string& info) const {
    if (!IsChangeGame()) floatingManager->Create(info, /*addToFixed=*/true)->Reset(noteSeconds, 0);
}

void GUIManager::ShowNote(int tipsID) const {
    if (!IsChangeGame()) ShowNote(MessageText(tipsID));
}

void GUIManager::ShowAward(const List<IntIntTerm>& awards, bool /*popup*/, bool message,
                           const std::function<void()>& callback) const {
    // In the change-game mode the callback is skipped along with the lines, so callers must not
    // count on it there. ShowCost has no such check and runs its callback in either mode.
    if (IsChangeGame()) return;
    if (message) AddLines(*floatingManager, gainedText, awards);
    if (callback) callback();
}

void GUIManager::ShowCost(const List<IntIntTerm>& awards, bool /*popup*/, bool message,
                          const std::function<void()>& callback) const {
    if (message) AddLines(*floatingManager, spentText, awards);
    if (callback) callback();
}

void GUIManager::ShowAwardUseIntIntEntry(const Entries& awards) const {
    List<IntIntTerm> terms;
    for (const auto& entry : awards) {
        // Key 1 becomes 501 and key 2 becomes 502; other keys stay. Showing the same entries again
        // shifts nothing further. The rewrite happens in the change-game mode too, as only
        // ShowAward checks for it.
        if (entry->key() == 1 || entry->key() == 2) entry->set_key(entry->key() + shortKeyOffset);
        terms.Add({entry->key(), entry->value()});
    }
    ShowAward(terms);
}

void GUIManager::AddRollingText(const std::string& text) const {
    rollingInfo->AddText(ReplaceAll(text, "{rabate}", ""));
}

}  // namespace lantern
