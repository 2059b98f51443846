/*
 * Replaces a team with the one the server sent.
 */
#include "model/team.h"

#include "model/from_message.h"
#include "net/messages/team.pb.h"

namespace lantern {

void TeamInfo::Clear() {
    tid = 0;
    list.Clear();
    spells.Clear();
    formation.Clear();
}

void TeamInfo::SetTeamInfo(const protobuf::PBTeamInfo& team) {
    // Clearing first keeps any part of the former team from outlasting a message that omits it.
    Clear();
    CopyNamesakes(*this, team);
}

}  // namespace lantern
