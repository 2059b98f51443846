/*
 * Converts team room messages into records, the room's members included.
 */
#include "model/team_room.h"

#include "model/from_message.h"
#include "net/messages/pvp.pb.h"

namespace lantern {

Held<GroupTeamDetailMember> GroupTeamDetailMember::From(const protobuf::PBGroupTeamDetailMember& member) {
    return NamesakesOf<GroupTeamDetailMember>(member);
}

Held<GroupTeamDetailInfo> GroupTeamDetailInfo::From(const protobuf::PBGroupTeamDetailInfo& room) {
    const auto detail = NamesakesOf<GroupTeamDetailInfo>(room);
    // The members need a step of their own because they become records, not kept messages.
    detail->member = RecordsFrom<GroupTeamDetailMember>(room.member());
    return detail;
}

void PVPTeam::SetPVPTeam(const protobuf::PBPVPTeamSetResponse& answer) {
    CopyNamesakes(*this, answer);
    // Puts a new room record in place of the old one, so members who have left do not linger.
    team = GroupTeamDetailInfo::From(answer.team());
}

// Starts with a new message instead of null, so Teamroominfo can be read before a room is
// received.
KillStarInfo::KillStarInfo() : Teamroominfo(NewMessage<protobuf::PBGroupTeamDetailInfo>()) {}

}  // namespace lantern
