/*
 * Converts god-fight messages into records and sorts the finalists. ScreenTofinals and
 * ScreenTogroup both read the players through homeInfo, so it must be set before either runs.
 */
#include "model/god_fight.h"

#include "model/from_message.h"
#include "net/messages/god_fight.pb.h"

namespace lantern {

Held<GodFinalPlayerInfo> GodFinalPlayerInfo::From(const protobuf::PBGodFinalPlayerInfo& player) {
    const auto finalist = NamesakesOf<GodFinalPlayerInfo>(player);
    // The message calls this field logs and the record fightlog, so it is filled by hand.
    finalist->fightlog = Kept(player.logs());
    return finalist;
}

Held<GodPlayerInfo> GodPlayerInfo::From(const protobuf::PBGodPlayerInfo& player) {
    return NamesakesOf<GodPlayerInfo>(player);
}

Held<GodFighthomeInfo> GodFighthomeInfo::From(const protobuf::PBGodFightHomeResponse& answer) {
    const auto home = NamesakesOf<GodFighthomeInfo>(answer);
    home->Finalfightplayers = RecordsFrom<GodFinalPlayerInfo>(answer.players());
    return home;
}

void GodFightInfo::ScreenTofinals() {
    auto& finals = finalplayers.Edit();
    finals.Clear();
    finals.AddRange(homeInfo->Finalfightplayers.Where([](const auto& player) { return player->wins > 1; }));
}

void GodFightInfo::ScreenTogroup() {
    groupPlayersDic.Clear();
    groupPlayerstables.Clear();
    // Each group gets a list up front, because the next loop only looks groups up. A group without
    // players still yields an empty table.
    for (int group = 1; group <= groupCount; ++group) groupPlayersDic.Set(group, {});
    for (const auto& player : homeInfo->Finalfightplayers) groupPlayersDic.At(player->group).Add(player);
    for (const auto& players : groupPlayersDic.Values()) groupPlayerstables.Add({players});
}

}  // namespace lantern
