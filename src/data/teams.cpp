/*
 * Answers who wears what in the session's teams. `PositionWith` scans the server's current team
 * and stops at the first position whose list holds the id, while `InAllTeams` walks through all
 * teams and gathers ids. Both are told which list to read by a getter, so the same loops serve the
 * different kinds of gear.
 */
#include "data/teams.h"

#include <algorithm>
#include <array>
#include <functional>

#include "data/session.h"
#include "model/bag_info.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {
namespace {

using Position = protobuf::PBPositionInfo;
/// The getter of one of a position's lists.
using Places = const google::protobuf::RepeatedField<int>& (Position::*)() const;

HeldList<Position> CurrentPositions() {
    return GetTeamInfo(Session()->player->team)->list;
}

Held<Position> PositionWith(Places places, int id) {
    for (const auto& position : CurrentPositions()) {
        // `places` is a pointer to a member function, so this calls the chosen getter on the
        // position.
        if (std::ranges::count((*position.*places)(), id) > 0) return position;
    }
    return nullptr;
}

/// The distinct ids from `lowest` on that `idsOf(position)` gives over all teams.
template <class IdsOf>
List<int> InAllTeams(IdsOf idsOf, int lowest) {
    List<int> ids;
    for (const auto& team : Session()->teamListInfo) {
        for (const auto& position : team->list) {
            // `std::invoke` accepts a member getter and a lambda alike. An array returned by value
            // lives until the loop ends.
            for (int id : std::invoke(idsOf, *position)) {
                // With `lowest` 1, the ids 3, 0, 3, 5 give 3, 5; with `lowest` 0 they give 3, 0,
                // 5.
                if (id >= lowest && !ids.Contains(id)) ids.Add(id);
            }
        }
    }
    return ids;
}

}  // namespace

Held<TeamInfo> GetTeamInfo(int teamIndex) {
    return Session()->teamListInfo[teamIndex];
}

Held<TeamInfo> ShownTeam() {
    return GetTeamInfo(Session()->CurrentTeamIndex);
}

bool CheckHeroInTeam(int teamIndex, int heroID) {
    return std::ranges::any_of(GetTeamInfo(teamIndex)->list, [&](const auto& place) { return place->hid() == heroID; });
}

Held<Position> IsTeamhero(int heroid) {
    for (const auto& position : CurrentPositions()) {
        if (position->hid() == heroid) return position;
    }
    return nullptr;
}

Held<Position> GetTeamJewel(int jeweluid) {
    return PositionWith(&Position::jewels, jeweluid);
}

Held<Position> GetTeamRune(int runeuid) {
    return PositionWith(&Position::runes, runeuid);
}

Held<Position> GetTeamEquip(int equipuid) {
    return PositionWith(&Position::equips, equipuid);
}

bool CheckTeamEquip(int equipuid) {
    return GetTeamEquip(equipuid) != nullptr;
}

bool IsTeampet(int petid) {
    return PositionWith(&Position::pets, petid) != nullptr;
}

Held<Jewelinfo> GetPlayerJewelinfo(int bid) {
    // The team must have at least one position.
    const auto first = CurrentPositions()[0];
    for (int uid : first->jewels()) {
        // Negative uids are skipped before the bag is asked for them.
        if (uid < 0) continue;
        const auto jewel = Session()->bagInfo->allJewelinfodic.At(uid);
        if (jewel->bid == bid) return jewel;
    }
    return nullptr;
}

List<int> GetAllTeamJewel() {
    // Protobuf generates several overloads named `jewels`. Naming the type `Places` picks the one
    // that returns the whole list, which the template could not deduce by itself.
    return InAllTeams(Places{&Position::jewels}, /*lowest=*/1);
}

List<int> GetAllTeamRune() {
    return InAllTeams(Places{&Position::runes}, /*lowest=*/1);
}

List<int> GetAllTeamEquip() {
    // For equipment 0 counts as a uid, unlike for jewels and runes, so only negative ids are left
    // out.
    return InAllTeams(Places{&Position::equips}, /*lowest=*/0);
}

List<int> GetAllTeamInfoEquip(int index) {
    // `InAllTeams` loops over whatever the getter gives, so the single id is wrapped in an array
    // of one.
    return InAllTeams([&](const Position& position) { return std::array{At(position.equips(), index)}; }, /*lowest=*/0);
}

}  // namespace lantern::Database
