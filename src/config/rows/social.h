#pragma once

#include "config/row.h"

namespace lantern {

/// A level of friendship.
struct ConfigFriendHeat : Row<ConfigFriendHeat> {
    int id = 0;
    int level = 0;
    int upExp = 0;
    int sendVit = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigFriendHeat, (), (id, level, upExp, sendVit))

/// A reward for inviting friends.
struct ConfigInviteFriend : Row<ConfigInviteFriend> {
    int id = 0;
    std::string name;
    std::string desc;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigInviteFriend, (), (id, name, desc, reward))

/// A chat emoji and where its picture is.
struct ConfigChatEmoji : Row<ConfigChatEmoji> {
    int id = 0;
    int group = 0;
    std::string atlas;
    std::string resource;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ConfigChatEmoji, (), (id, group, atlas, resource, name))

/// The template of a mail.
struct ConfigMail : Row<ConfigMail> {
    int id = 0;
    int type = 0;
    std::string name;
    std::string title;
    std::string contect;
    int deltype = 0;
    int delDay = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigMail, (), (id, type, name, title, contect, deltype, delDay, reward))

}  // namespace lantern
