/*
 * Holds the state of the fairyland mode: its counters, the opponent at each node, the nodes
 * already fought and the node being fought now. SetFairylandInfo replaces both maps from an
 * answer, and GetEnemyInfoNew looks up the opponent through fightEnemyIndex. The two maps share
 * the node number as their key.
 */
#pragma once

#include "base/math.h"
#include "model/record.h"

namespace protobuf {
class PBFightRole;
class PBTeamFightProfile;
class PBVisionalHomeResponse;
}  // namespace protobuf

namespace lantern {

struct FairylandOppoInfo {
    int id = 0;  ///< the node
    std::string name;
    int level = 0;
    int64_t power = 0;
    int icon = 0;
    int frame = 0;
    HeldList<protobuf::PBFightRole> roleList;
    // The hid of each role, in the message's order.
    List<int> heros;
    List<int> spells;

    static Held<FairylandOppoInfo> From(const protobuf::PBTeamFightProfile& profile);
};
BOOST_DESCRIBE_STRUCT(FairylandOppoInfo, (), (id, name, level, power, icon, frame, roleList, heros, spells))

/// A node that has been fought.
struct FairylandfightInfo {
    int id = 0;
    int star = 0;
    int reward = 0;
};
BOOST_DESCRIBE_STRUCT(FairylandfightInfo, (), (id, star, reward))

struct FairylandInfo {
    int resetnum = 0;
    int addnum = 0;
    int starReward = 0;
    int reset = 0;
    HeldMap<int, FairylandOppoInfo> oppo;  ///< by node, 1 to 9
    HeldMap<int, FairylandfightInfo> fight;
    int fightEnemyIndex = 1;  ///< the node of the current fight
    // Vec3 has no matching read, so a new answer leaves it as it is.
    Vec3 camerapos{};

    void SetFairylandInfo(const protobuf::PBVisionalHomeResponse& answer);
    // Depends on fightEnemyIndex, so set that before asking.
    Held<FairylandOppoInfo> GetEnemyInfoNew() const { return oppo.At(fightEnemyIndex); }
};
BOOST_DESCRIBE_STRUCT(FairylandInfo, (), (resetnum, addnum, starReward, reset, oppo, fight, fightEnemyIndex, camerapos))

}  // namespace lantern
