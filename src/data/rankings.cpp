#include "data/rankings.h"

#include "base/sort.h"
#include "config/rows/activity.h"
#include "data/session.h"
#include "model/from_message.h"
#include "net/messages/mole.pb.h"
#include "net/messages/record.pb.h"

namespace lantern::Database {
namespace {

/// The hero's level in the first of the teams that holds it, or 0. A lead hero has the level of its player.
int LevelIn(const HeldList<protobuf::PBRecordTeamInfo>& teams, int hero) {
    const bool isLead = hero >= IDMIN_HERO && hero < IDMAX_LEAD;
    for (const auto& team : teams) {
        for (const auto& member : team->member()) {
            if (isLead) return team->level();
            if (member.hid() == hero) return member.level();
        }
    }
    return 0;
}

ConfigActMoleRank AwardFor(int rank) {
    for (const auto& band : ConfigActMoleRank::All()) {
        if (band->randUp <= rank && rank <= band->randDown) return *band;
    }
    return {};
}

}  // namespace

// Each damage entry is listed once, at the hero's level in the first of its player's teams that holds it. Listing it
// again for every team walked before that one, at level 0, would rank the same damage more than once.
HeldList<FightResultDam> GetDamRank() {
    const auto fight = Session()->arenaFightResult;
    HeldList<FightResultDam> ranking;
    for (const auto& player : fight->dam) {
        const auto teams = fight->myTeam.Where([&](const auto& team) { return team->pid() == player->pid(); });
        if (teams.empty()) continue;
        for (const auto& dealt : Kept(player->dam())) {
            ranking.Add(
                Hold(FightResultDam{.dam = dealt, .pid = player->pid(), .herolvl = LevelIn(teams, dealt->key())}));
        }
    }
    // Largest first. Negating the damage to sort it ascending would turn the smallest 64-bit value into itself.
    Sort(ranking, [](const auto& a, const auto& b) { return b->dam->value() <=> a->dam->value(); });
    return ranking;
}

HeldList<HitMiceRankInfo> GetMiceRank(const HeldList<protobuf::PBMoleRankItemInfo>& items) {
    HeldList<HitMiceRankInfo> ranking;
    for (const auto& item : items) {
        const auto award = AwardFor(item->rank());
        ranking.Add(Hold(HitMiceRankInfo{item->pid(), item->name(), item->icon(), item->frame(), item->vip(),
                                         item->level(), item->score(), item->rank(), award.awardID, award.awardNum}));
    }
    return ranking;
}

}  // namespace lantern::Database
