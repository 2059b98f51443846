/*
 * Plain records for friend lists and private conversations, described to Boost so that generic
 * code can walk their fields by name.
 */
#pragma once

#include "model/record.h"

namespace lantern {

struct FriendInfo {
    int pid = 0;
    std::string name;
    int icon = 0;
    int frame = 0;
    int vip = 0;
    int level = 0;
    int relation = 0;
    int state = 0;
    // Copying by name fills this from an int64 field only; an int32 one throws.
    int64_t power = 0;
    std::string guildName;
    int online = 0;
    std::string mateName;
    int charm = 0;
    int teamfloor = 0;
    int64_t lastLogin = 0;
    Entries rewards;
};
// A field missing from this list is invisible to code that walks the record.
BOOST_DESCRIBE_STRUCT(FriendInfo, (),
                      (pid, name, icon, frame, vip, level, relation, state, power, guildName, online, mateName, charm,
                       teamfloor, lastLogin, rewards))

struct FriendListInfo {
    int type = 0;
    HeldList<FriendInfo> list;
    int data = 0;
};
BOOST_DESCRIBE_STRUCT(FriendListInfo, (), (type, list, data))

/// The partner of a private conversation.
struct PrivatPlayerinfo {
    int pid = 0;
    std::string name;
    int icon = 0;
    int frame = 0;
};
BOOST_DESCRIBE_STRUCT(PrivatPlayerinfo, (), (pid, name, icon, frame))

}  // namespace lantern
