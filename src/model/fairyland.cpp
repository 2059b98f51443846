/*
 * Rebuilds the fairyland progress from a server answer: plain fields are copied by name, while the
 * two node maps are emptied and refilled, so a node that the answer omits disappears.
 */
#include "model/fairyland.h"

#include "model/from_message.h"
#include "net/messages/fairyland.pb.h"

namespace lantern {

Held<FairylandOppoInfo> FairylandOppoInfo::From(const protobuf::PBTeamFightProfile& profile) {
    const auto opponent = NamesakesOf<FairylandOppoInfo>(profile);
    // Taken from pid, whatever the copy by name did with id.
    opponent->id = profile.pid();
    for (const auto& role : profile.rolelist()) opponent->heros.Add(role.hid());
    return opponent;
}

void FairylandInfo::SetFairylandInfo(const protobuf::PBVisionalHomeResponse& answer) {
    CopyNamesakes(*this, answer);
    // MessageField::Read takes no map, so CopyNamesakes passes over oppo and fight.
    oppo.Clear();
    for (const auto& profile : answer.oppo()) oppo.Set(profile.pid(), FairylandOppoInfo::From(profile));
    fight.Clear();
    for (const auto& node : answer.fight()) fight.Set(node.id(), NamesakesOf<FairylandfightInfo>(node));
}

}  // namespace lantern
