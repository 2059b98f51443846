#pragma once

#include "config/row.h"

namespace lantern {

/// A story step played around a fight.
struct ConfigStory : Row<ConfigStory> {
    int id = 0;
    int type = 0;  ///< 0 a talk, otherwise the movie named by `param`
    std::string param;
    int skip = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigStory, (), (id, type, param, skip))

/// One line of a talk.
struct ConfigTalk : Row<ConfigTalk> {
    int id = 0;
    int group = 0;
    int talker = 0;
    std::string herotex;
    std::string herotex1;
    std::string talkername;
    std::string talkername1;
    int shake = 0;
    int type = 0;
    std::string text;
    int dub = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigTalk, (),
                      (id, group, talker, herotex, herotex1, talkername, talkername1, shake, type, text, dub))

/// A character that stands in the city or belongs to a task.
struct ConfigNpc : Row<ConfigNpc> {
    int id = 0;
    std::string name;
    std::string title;
    int resourceID = 0;
    int guidePost = 0;
    int type = 0;  ///< 0 for a city character
};
BOOST_DESCRIBE_STRUCT(ConfigNpc, (), (id, name, title, resourceID, guidePost, type))

}  // namespace lantern
