#pragma once

#include <string>

#include "model/friend.h"

namespace lantern {

namespace ChannelType {
enum : int { CHAN_WORLD, CHAN_SERVER, CHAN_PRIVATE, CHAN_GUILD, CHAN_SQUAD, CHAN_SYSTEM, CHAN_LEAGUE, count };
}

/// One line of chat.
struct ChatInfo {
    int pid = 0;
    std::string name;
    int icon = 0;
    int frame = 0;
    int type = 0;
    int level = 0;
    int bubble = 0;
    std::string message;  ///< with its markup
    int64_t sound = 0;
    int64_t sendtime = 0;  ///< 0 for a line that shows no time
};
BOOST_DESCRIBE_STRUCT(ChatInfo, (), (pid, name, icon, frame, type, level, bubble, message, sound, sendtime))

struct ChatChannel {
    int type = 0;
    bool autoPlay = false;
    OrderedMap<int, HeldList<ChatInfo>> Privatechatdic;  ///< the conversations, by partner
};
BOOST_DESCRIBE_STRUCT(ChatChannel, (), (type, autoPlay, Privatechatdic))

/// The session's chat.
// TODO(chat): the lines of ChatChannel, and the rest of ChatManager: the mini chat, sending, atlases and markup
struct ChatManager {
    ChatManager();

    HeldList<ChatChannel> channels;  ///< by `ChannelType`
    HeldMap<int, PrivatPlayerinfo> privateplayerdic;
    int nowprivatpid = 0;  ///< the partner on show; 0 for none

    /// Starts an empty conversation, in place of any earlier one.
    void AddprivatePlayer(int pid);
};
BOOST_DESCRIBE_STRUCT(ChatManager, (), (channels, privateplayerdic, nowprivatpid))

}  // namespace lantern
