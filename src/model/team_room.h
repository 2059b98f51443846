/*
 * Holds the team rooms, the team tower's state and invitations as records for scripts. PVPTeam and
 * KillStarInfo keep a room differently: the first converts it into GroupTeamDetailInfo with its
 * member records, the second holds the server's message itself.
 */
#pragma once

#include "model/record.h"

namespace protobuf {
class PBGroupTeamDetailInfo;
class PBGroupTeamDetailMember;
class PBGroupTeamInfo;
class PBPVPTeamSetResponse;
}  // namespace protobuf

namespace lantern {

struct GroupTeamDetailMember {
    int pid = 0;
    std::string name;
    int64_t power = 0;
    int ready = 0;
    List<int> heros;
    int pos = 0;
    int level = 0;
    int guildid = 0;
    int icon = 0;
    int frame = 0;
    int inspire = 0;

    // Also serves as the converter for each entry of a room's member list.
    static Held<GroupTeamDetailMember> From(const protobuf::PBGroupTeamDetailMember& member);
};
BOOST_DESCRIBE_STRUCT(GroupTeamDetailMember, (),
                      (pid, name, power, ready, heros, pos, level, guildid, icon, frame, inspire))

struct GroupTeamDetailInfo {
    int master = 0;
    std::string password;
    std::string teamName;
    int param = 0;
    // Filled by From with one record for each member in the message.
    HeldList<GroupTeamDetailMember> member;

    static Held<GroupTeamDetailInfo> From(const protobuf::PBGroupTeamDetailInfo& room);
};
BOOST_DESCRIBE_STRUCT(GroupTeamDetailInfo, (), (master, password, teamName, param, member))

/// The team room that the player has joined.
struct PVPTeam {
    int teamType = 0;
    int param = 0;
    // Unset until the first SetPVPTeam, so check it before reading the room.
    Held<GroupTeamDetailInfo> team;

    // Takes the room's own fields and its members from one answer, replacing `team` as a whole.
    void SetPVPTeam(const protobuf::PBPVPTeamSetResponse& answer);
};
BOOST_DESCRIBE_STRUCT(PVPTeam, (), (teamType, param, team))

struct KillStarInfo {
    // Defined in the source file because the message it makes is only declared here, and making
    // one needs the full type.
    KillStarInfo();

    // The rooms as sent, without conversion.
    HeldList<protobuf::PBGroupTeamInfo> Teaminfos;
    Held<protobuf::PBGroupTeamDetailInfo> Teamroominfo;
};
BOOST_DESCRIBE_STRUCT(KillStarInfo, (), (Teaminfos, Teamroominfo))

struct TeamTowerInfo {
    int floor = 0;
    int reward = 0;
    Absentable<Entries> rewards;  ///< no answer gives it
};
BOOST_DESCRIBE_STRUCT(TeamTowerInfo, (), (floor, reward, rewards))

struct InviteInfo {
    int type = 0;  ///< 0 to a team room, 1 to a guild
    int fighttype = 0;
    int pid = 0;
    std::string desc;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
    int param4 = 0;
    std::string param5;
    std::string param6;
    int time = 0;  ///< its age
};
BOOST_DESCRIBE_STRUCT(InviteInfo, (),
                      (type, fighttype, pid, desc, param1, param2, param3, param4, param5, param6, time))

}  // namespace lantern
