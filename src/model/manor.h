#pragma once

#include "model/friend.h"
#include "model/record.h"

namespace protobuf {
class PBManorFieldResponse;
class PBManorHarvestResponse;
class PBManorHomeResponse;
class PBManorOperationResponse;
class PBManorWish;
}  // namespace protobuf

namespace lantern {

struct ConfigManorSkill;

struct Fieldinfo {
    int level = 0;
    int crop = 0;
};
BOOST_DESCRIBE_STRUCT(Fieldinfo, (), (level, crop))

/// One farm: the player's own or the one visited.
struct ManorInfo {
    /// The places in `GameData::manorinfo`.
    enum Slot { ownSlot, visitedSlot };
    // The `type` of the three kinds of answer.
    enum Operation { boost, changeTheme, raiseSkill };
    enum FieldOperation { raiseField, plantField };
    enum Harvest { harvestNow, harvestWhileAway };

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
    // These two ignore a skill that is not learned and a field that is not known.
    void SetPBManorOperationResponse(const protobuf::PBManorOperationResponse& answer);
    void SetPBManorFieldResponse(const protobuf::PBManorFieldResponse& answer);
    void SetPBManorHarvestResponse(const protobuf::PBManorHarvestResponse& answer);
    void SetPBManorWish(std::shared_ptr<protobuf::PBManorWish> info) { wish = std::move(info); }

    /// At its learned level, or else its lowest.
    Held<const ConfigManorSkill> GetManorSkill(int type) const;
    /// The learned level, and the next if there is one.
    HeldList<const ConfigManorSkill> GetconfigManorSkill(int type) const;
    /// What the crop would yield on that field, with every bonus.
    int GetManorCropsCount(int cropid, int earthendex) const;

    /// Sorts them: first those at whose farms a wish can be made, and among equals those who are online.
    HeldList<FriendInfo> GetFriendListInfo() const;
    /// Whether the player can still make a wish at this farm.
    bool GetFriendIsWish() const;
    void MarkWishedAt(int pid) const;

    // For the farm's scene; without one they do nothing.
    void SetManorState(int state) const;
    void SetManorCamAni(const std::string& aniname, int clipTheme) const;
    void SetFieldState(int earthid, int state, int plant) const;
};
BOOST_DESCRIBE_STRUCT(ManorInfo, (),
                      (theme, themes, wish, wuguend, fields, skills, name, shows, nextTime, iswish, friendListInfo,
                       updatestate))

}  // namespace lantern
