#pragma once

#include "model/friend.h"
#include "model/record.h"

namespace protobuf {
class PBManorHomeResponse;
class PBManorWish;
}  // namespace protobuf

namespace lantern {

struct Fieldinfo {
    int level = 0;
    int crop = 0;
};
BOOST_DESCRIBE_STRUCT(Fieldinfo, (), (level, crop))

/// One farm: the player's own or the one visited.
struct ManorInfo {
    int friend_ = 0;  ///< the owner's pid; `friend` to scripts
    int theme = 0;
    List<int> themes;
    Held<protobuf::PBManorWish> wish;
    int64_t wuguend = 0;             ///< when the boost ends
    HeldMap<int, Fieldinfo> fields;  ///< by position, from 0
    OrderedMap<int, int> skills;     ///< the learned level by type
    std::string name;
    Entries shows;         ///< the last harvest
    int64_t nextTime = 0;  ///< of the next harvest
    int iswish = -1;
    Held<FriendListInfo> friendListInfo = Hold(FriendListInfo{});
    bool updatestate = false;  ///< the scene polls for the next harvest

    void SetPBManorHomeResponse(const protobuf::PBManorHomeResponse& answer);
    // TODO(farm): the other setters of ManorInfo, and the operations that the farm windows call
};
BOOST_DESCRIBE_STRUCT(ManorInfo, (),
                      (theme, themes, wish, wuguend, fields, skills, name, shows, nextTime, iswish, friendListInfo,
                       updatestate))

}  // namespace lantern
