/*
 * Fills the mini chat's labels with short forms of the latest lines, and swaps the panel for the
 * chat window on a click. `RefreshInfo` reads the lines from the session's `ChatManager` and
 * passes each to `Summary` along with its successor. `OnClick` hides things before the chat window
 * has loaded, so it also starts a task that can bring them back. `CheckRedpacket` needs no panel:
 * it writes to the session and then tells the window.
 */
#include "features/chat/mini_chat.h"

#include "base/text.h"
#include "city/city.h"
#include "data/session.h"
#include "data/texts.h"
#include "features/chat/chat_manager.h"
#include "features/chat/markup.h"
#include "platform/engine/scene/register_component.h"
#include "ui/gui_manager.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr int systemNameText = 2207;

/// "" for a plain line that the next one repeats.
std::string Summary(const ChatInfo& line, const Held<ChatInfo>& next) {
    const std::string system = UIText(systemNameText);
    const std::string& sender = line.name.empty() ? system : line.name;
    const std::string& text = line.message;
    const auto said = [](const std::string& by, const std::string& words) { return "[" + by + "]" + words; };

    // The first kind of markup that fits decides: a line with an emoji shows just the emoji's
    // name, whatever else it says.
    if (const auto emoji = chat::FindEmoji(text)) return said(sender, emoji->name);
    if (const auto link = chat::FindLink(text)) return said(sender, link->Last());
    if (const auto greeting = chat::TextAfterRedPacket(text)) return said(sender, *greeting);
    if (Contains(text, chat::systemMark)) return said(system, ReplaceAll(text, chat::systemMark, ""));
    if (sender == system && Contains(text, chat::rebateMark))
        return said(sender, ReplaceAll(text, chat::rebateMark, ""));
    // In a run of equal lines from one player only the newest keeps its text, since each is
    // compared with the one after it.
    return next && next->message == text && next->pid == line.pid ? "" : said(sender, text);
}

/// A chat window that fails to load never closes, and so never brings back what made way for it: without the city's
/// controls the player could not even walk.
Task GiveBackIfItFails(WindowPtr chat, WindowPtr mini, bool city) {
    // The lambda refers to `chat`, which the task holds as its own parameter throughout the wait.
    co_await Until([&] { return !chat->IsLoading(); });
    if (chat->LoadFailure().empty()) co_return;
    // `true` brings the controls back and `false` hides them, despite the method's name.
    if (city) City::Instance().HideHandler(true);
    // The mini chat may have been closed during the load, and then it stays so.
    if (mini && mini->isOpen) mini->Show();
}

}  // namespace

REGISTER_COMPONENT(MiniChatMgr);

void MiniChatMgr::RefreshInfo() {
    for (const auto& label : labels) label->text.clear();
    const ChatLines lines = Session()->chatManager->minichatList;
    // Fills the labels from the bottom: three lines in four labels start at index 1, and the first
    // label stays empty. There must be at least `miniChatLines` labels.
    const int firstLabel = ChatManager::miniChatLines - lines.Count();
    for (int i = 0; i < lines.Count(); ++i) {
        labels[firstLabel + i]->text = Summary(*lines[i], lines.HasIndex(i + 1) ? lines[i + 1] : nullptr);
    }
    if (ChatTable) ChatTable->Reposition();
}

void MiniChatMgr::OnClick() {
    GUIManager& gui = GUIManager::Instance();
    // Remembered so that a failed load gives the controls back only if this click took them away.
    const bool hidesCity = IsOpen("MainBtnUI");
    if (hidesCity) City::Instance().HideHandler(false);
    const WindowPtr chat = gui.OpenWindow("ChatUI");
    const WindowPtr mini = gui.FindWindow("MiniChatUI");
    if (mini) mini->Hide();
    if (chat) gui.StartTask(GiveBackIfItFails(chat, mini, hidesCity));
}

void MiniChatMgr::CheckRedpacket(std::string_view text) {
    const auto packet = chat::ReadRedPacket(text);
    if (!packet) return;
    Session()->redPackCount = packet->count;
    Session()->readlt.Add(packet->id);
    IfOpen("MiniChatUI").Call("RefreshRedPackInfo");
}

}  // namespace lantern
