/*
 * Keeps the chat state of a session and ties it to the network, the atlases and the mini chat. A
 * private conversation lives in two places under the partner's pid: its lines in the private
 * channel, the partner's details in `privateplayerdic`. `AddPartner` and `RemoveprivatePlayer`
 * change both together. Atlases load in tasks that go on after the call that started them.
 */
#include "features/chat/chat_manager.h"

#include "assets/texture_factory.h"
#include "config/rows/social.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "features/chat/mini_chat.h"
#include "net/send/message_send.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "ui/gui_manager.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

// Builds the player's own line from the session's data. Icon, frame and bubble are taken as they
// are, without the `IDMIN_` bases that `ChatInfo::From` adds.
Held<ChatInfo> OwnLine(const PlayerInfo& player, const std::string& text) {
    return Hold(ChatInfo{.pid = player.pid,
                         .name = player.name,
                         .icon = player.icon,
                         .frame = player.frame,
                         .level = player.level,
                         .bubble = player.attrs[PlayerAttrEnum::CHAT_BUBBLE],
                         .message = text});
}

// The name comes by value because the task outlives its caller, and a reference could dangle after
// the wait.
Task LoadBubbleAtlas(std::string name) {
    co_await TextureFactory::Instance().LoadAtlas(name);
    // The session may have ended during the load, so it is looked up only now.
    if (Database::HasSession()) Session()->chatManager->bubbleAtlas = TextureFactory::Instance().GetUIAtlas(name);
}

Task LoadEmojiAtlases() {
    List<std::string> names;
    for (const auto& emoji : ConfigChatEmoji::All()) {
        // Several emoji can share an atlas, so each name is collected once and loaded once.
        if (!emoji->atlas.empty() && !names.Contains(emoji->atlas)) names.Add(emoji->atlas);
    }
    for (const std::string& name : names) co_await TextureFactory::Instance().LoadAtlas(name);
}

}  // namespace

ChatManager::ChatManager() {
    // The place in the list is the channel's number, which `GetChannel` and `PrivateChannel` rely
    // on.
    for (int i = 0; i < ChannelType::CHAN_MAX; ++i) {
        channels.Add(Hold(ChatChannel(i)));
    }
}

void ChatManager::Addminichat(const Held<ChatInfo>& ci) {
    minichatList.Add(ci);
    // `MiniChatMgr` has a label for each of these lines and counts on the list never being longer.
    if (minichatList.Count() > miniChatLines) minichatList.RemoveAt(0);
    // The line is kept even when the window is closed, as the panel reads the whole list whenever
    // it refreshes.
    if (!IsOpen("MiniChatUI")) return;
    const auto form = GUIManager::Instance().FindWindow("MiniChatUI")->formObj;
    if (const auto panel = form->GetInChildren<MiniChatMgr>()) panel->RefreshInfo();
}

void ChatManager::SendChat(int chan, const std::string& info, int target, const std::string& sound) const {
    if (chan == ChannelType::CHAN_PRIVATE) {
        PrivateChannel()->AddPrivate(target, OwnLine(*Session()->player, info));
    }
    MessageSend::Instance().SendChat(chan, info, target, sound);
}

void ChatManager::AddPartner(const PrivatPlayerinfo& partner) {
    privateplayerdic.Set(partner.pid, Hold(partner));
    AddprivatePlayer(partner.pid);
}

void ChatManager::RemoveprivatePlayer(int pid) {
    PrivateChannel()->Privatechatdic.Remove(pid);
    privateplayerdic.Remove(pid);
    // Comes after the removal, so the partner who left cannot be picked again. With 7 and 9 listed
    // and 7 on show, removing 7 puts 9 on show.
    if (pid == nowprivatpid) nowprivatpid = privateplayerdic.empty() ? 0 : privateplayerdic.begin()->first;
}

void ChatManager::GetAtlas() const {
    GetbubbleAtlas(atlasName);
    GetEmojiAtlas();
}

void ChatManager::SetAtlas(SpriteWidget& sprite, const std::string& name) const {
    // `bubbleAtlas` stays null until the task that `GetbubbleAtlas` starts has finished.
    sprite.SetAtlas(name.empty() ? bubbleAtlas : TextureFactory::Instance().GetUIAtlas(name));
}

void GetbubbleAtlas(const std::string& name) {
    GameManager::Instance().StartTask(LoadBubbleAtlas(name));
}

void GetEmojiAtlas() {
    GameManager::Instance().StartTask(LoadEmojiAtlases());
}

}  // namespace lantern
