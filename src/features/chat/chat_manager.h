#pragma once

#include <memory>
#include <string>

#include "features/chat/chat_channel.h"
#include "model/friend.h"

namespace lantern {

class Atlas;
class SpriteWidget;

/// The chat of one session: its channels, private conversations and the lines of the mini chat.
struct ChatManager {
    static constexpr int miniChatLines = 4;

    ChatManager();

    HeldList<ChatChannel> channels;  ///< by `ChannelType`
    int nowChannel = 0;              ///< the one that the chat window shows
    ChatLines minichatList;
    HeldMap<int, PrivatPlayerinfo> privateplayerdic;
    int nowprivatpid = 0;  ///< the partner on show; 0 for none
    std::string atlasName = "BubbleEmojiAtlas";
    std::shared_ptr<Atlas> bubbleAtlas;

    /// Null for a number that is no channel's.
    Held<ChatChannel> GetChannel(int idx) const { return channels.HasIndex(idx) ? channels[idx] : nullptr; }
    Held<ChatChannel> PrivateChannel() const { return channels[ChannelType::CHAN_PRIVATE]; }
    void Setnowchannle(int channlenum) { nowChannel = channlenum; }
    void Addminichat(const Held<ChatInfo>& ci);

    /// The server does not send a private line back, so that is kept here first.
    void SendChat(int chan, const std::string& info, int target, const std::string& sound = {}) const;

    /// Starts an empty conversation, in place of any that there was.
    void AddprivatePlayer(int pid) const { PrivateChannel()->Privatechatdic.Set(pid, {}); }
    /// The same, and lists the partner.
    void AddPartner(const PrivatPlayerinfo& partner);
    /// When that partner was on show, the first of the others is.
    void RemoveprivatePlayer(int pid);
    void SetnowPrivateid(int id) { nowprivatpid = id; }

    /// Starts loading the atlases of the bubbles and the emoji.
    void GetAtlas() const;
    /// Gives the sprite a loaded atlas; "" is that of the bubbles.
    void SetAtlas(SpriteWidget& sprite, const std::string& name) const;
};
BOOST_DESCRIBE_STRUCT(ChatManager, (),
                      (channels, nowChannel, minichatList, privateplayerdic, nowprivatpid, atlasName, GetChannel,
                       Setnowchannle, Addminichat, AddprivatePlayer, RemoveprivatePlayer, SetnowPrivateid, GetAtlas))

// Both start a task on the main behaviour.
/// The atlas becomes the session's `bubbleAtlas` when it has loaded.
void GetbubbleAtlas(const std::string& name);
void GetEmojiAtlas();

}  // namespace lantern
