#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/record.h"

namespace protobuf {
class PBChatInfo;
}

namespace lantern {

struct ChannelType {
    enum Index { CHAN_WORLD, CHAN_SERVER, CHAN_PRIVATE, CHAN_GUILD, CHAN_SQUAD, CHAN_SYSTEM, CHAN_LEAGUE, CHAN_MAX };
    BOOST_DESCRIBE_NESTED_ENUM(Index, CHAN_WORLD, CHAN_SERVER, CHAN_PRIVATE, CHAN_GUILD, CHAN_SQUAD, CHAN_SYSTEM,
                               CHAN_LEAGUE, CHAN_MAX)
};

/// One chat line. A system line has nothing but its text.
struct ChatInfo {
    int pid = 0;
    std::string name;
    int icon = 0;  ///< an item id, as are `frame` and `bubble`
    int frame = 0;
    int type = 0;
    int level = 0;
    int bubble = 0;
    std::string message;   ///< with its markup
    int64_t sound = 0;     ///< the server's reference to a voice message
    int64_t sendtime = 0;  ///< 0 unless the line broke a silence

    static Held<ChatInfo> From(const protobuf::PBChatInfo& line);
    /// Makes it a system line.
    void SetChatInfo(const std::string& msg) { *this = {.message = msg, .sendtime = sendtime}; }

    double GetSound() const { return static_cast<double>(sound); }
    static constexpr Property Sound{&ChatInfo::GetSound};
};
BOOST_DESCRIBE_STRUCT(ChatInfo, (),
                      (pid, name, icon, frame, type, level, bubble, message, sound, sendtime, Sound, SetChatInfo))

/// The oldest first.
using ChatLines = HeldList<ChatInfo>;

/// The recent lines of one channel. It tells "ChatUI" of each line that comes or goes.
struct ChatChannel {
    static constexpr int linesKept = 50;

    explicit ChatChannel(int channel);

    int type;  ///< a `ChannelType`
    std::string name;
    bool autoPlay = false;
    ChatLines chatList;
    int64_t agotime = 0;                        ///< when `Add` was last called
    OrderedMap<int, ChatLines> Privatechatdic;  ///< the conversations, by partner
    bool isscreen = false;                      ///< the player wants none of the server's lines

    void Add(const Held<ChatInfo>& ci);
    /// The line is shown but not kept when there is no conversation with `target`.
    void AddPrivate(int target, const Held<ChatInfo>& ci);
    ChatLines GetChats() const { return chatList; }
    std::optional<ChatLines> GetPrivatechats(int key) const;
    /// The conversations stay.
    void Clear() { chatList.Clear(); }
};
BOOST_DESCRIBE_STRUCT(ChatChannel, (),
                      (type, name, autoPlay, chatList, agotime, Privatechatdic, isscreen, Add, AddPrivate, Clear))

}  // namespace lantern
