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

    if (const auto emoji = chat::FindEmoji(text)) return said(sender, emoji->name);
    if (const auto link = chat::FindLink(text)) return said(sender, link->Last());
    if (const auto greeting = chat::TextAfterRedPacket(text)) return said(sender, *greeting);
    if (Contains(text, chat::systemMark)) return said(system, ReplaceAll(text, chat::systemMark, ""));
    if (sender == system && Contains(text, chat::rebateMark))
        return said(sender, ReplaceAll(text, chat::rebateMark, ""));
    return next && next->message == text && next->pid == line.pid ? "" : said(sender, text);
}

}  // namespace

REGISTER_COMPONENT(MiniChatMgr);

void MiniChatMgr::RefreshInfo() {
    for (const auto& label : labels) label->text.clear();
    const ChatLines lines = Session()->chatManager->minichatList;
    const int firstLabel = ChatManager::miniChatLines - lines.Count();
    for (int i = 0; i < lines.Count(); ++i) {
        labels[firstLabel + i]->text = Summary(*lines[i], lines.HasIndex(i + 1) ? lines[i + 1] : nullptr);
    }
    if (ChatTable) ChatTable->Reposition();
}

void MiniChatMgr::OnClick() {
    if (IsOpen("MainBtnUI")) City::Instance().HideHandler(false);
    Open("ChatUI");
    if (const WindowPtr window = GUIManager::Instance().FindWindow("MiniChatUI")) window->Hide();
}

void MiniChatMgr::CheckRedpacket(std::string_view text) {
    const auto packet = chat::ReadRedPacket(text);
    if (!packet) return;
    Session()->redPackCount = packet->count;
    Session()->readlt.Add(packet->id);
    IfOpen("MiniChatUI").Call("RefreshRedPackInfo");
}

}  // namespace lantern
