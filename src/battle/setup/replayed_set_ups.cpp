/*
 * Turns the first wave of a server record into the two sides of a replay and gives the battle
 * window its counts. The opening battle and the army group tower go to set-ups of their own. For
 * the other types `LineupOf` reduces the fight type to two flags, `InitRecordedTeams` builds both
 * sides by them, and `SetCounts` comes last. `LineupOf` runs before anything is written, so a type
 * that cannot be replayed throws while the setup is still as it came.
 */
#include "battle/setup/fight_info.h"
#include "battle/setup/set_ups.h"
#include "battle/setup/table_roles.h"
#include "battle/setup/teams.h"
#include "config/rows/monster.h"
#include "config/rows/play.h"
#include "config/rows/tower.h"
#include "data/session.h"
#include "model/fight_result.h"

namespace lantern {
namespace {

using enum FightType;

/// What sets one kind of replay apart from another.
struct Lineup {
    // Chooses `SetMonsterInfo` over `SetRolePVP` for the defenders.
    bool againstMonsters = false;
    // Concerns the attackers' formation role alone; the defenders' one comes from `FormationRole`
    // in either case.
    bool energyRecharges = false;
};

Lineup LineupOf(FightType type, const ArenaFightResult& result) {
    switch (type) {
        case PVP:
        case LEAGUEBATTLEPVP:
        case THEGUILDWAR:
        case DART:
        case QUNXIAN:
        case XIANLU:
        case GODFIGHT:
        case PENGLAI: return {};
        case FAIRPVP: return {.energyRecharges = true};
        // An ore can be held by monsters or by a player: group 12 gives monsters, group 0 gives a
        // team built like the attackers.
        case ORE: return {.againstMonsters = result.enemyGroupID > 0, .energyRecharges = true};
        case WORLDBOSS:
        case LEAGUEBATTLEBOSS:
        case DRAWFIGHT:
        case STOWER:
        case FUMO:
        case KILLSTAR:
        case TEAMTOWER: return {.againstMonsters = true, .energyRecharges = true};
        default: throw Error("a fight of type {} cannot be replayed", static_cast<int>(type));
    }
}

/// The roles take the slots in the order they are listed, whatever their positions.
template <class Build>
TeamSetup RecordedTeam(const List<std::shared_ptr<RecordRole>>& roles, const RoleSheet& formationRole, Build build) {
    TeamSetup side{.formationRole = formationRole};
    // The list index becomes the slot, while the role keeps the position from its record, so the
    // two can differ.
    for (int slot = 0; slot < roles.Count(); ++slot) At(side.team, slot) = build(Required(roles[slot], "a role"));
    return side;
}

void InitRecordedTeams(BattleSetup& setup, const RecordTurn& wave, Lineup lineup) {
    const RoleSheet ownFormation = lineup.energyRecharges ? RechargingFormationRole() : FormationRole(/*isMine=*/true);
    setup.attackers = RecordedTeam(wave.attacker, ownFormation,
                                   [](const RecordRole& role) { return SetRolePVP(role, /*isMine=*/true); });
    setup.defenders = RecordedTeam(wave.defender, FormationRole(/*isMine=*/false), [&](const RecordRole& role) {
        return lineup.againstMonsters ? SetMonsterInfo(role) : SetRolePVP(role, /*isMine=*/false);
    });
    // The skills go in after the teams, because assigning a `RecordedTeam` replaces the whole side
    // and would drop them.
    setup.attackers.skillList = wave.atkFormation.Items();
    setup.defenders.skillList = wave.defFormation.Items();
}

// The record supplies the defenders only. The attackers are the player's current team as the
// session has it now, and `SetTeamInfo` also resets the damage tallies.
void InitArmyGroupTower(BattleSetup& setup, const RecordTurn& wave) {
    SetTeamInfo(setup);
    setup.defenders = RecordedTeam(wave.defender, FormationRole(/*isMine=*/false), SetMonsterInfo);
}

int KillStarGroup(int playerLevel) {
    for (const auto& band : ConfigKillStar::All()) {
        // Both limits belong to the band, and the first match wins. With bands 1 to 30 and 31 to
        // 60, level 30 takes the first and level 31 the second.
        if (band->dLimit <= playerLevel && playerLevel <= band->uLimit) return band->monGroup;
    }
    throw Error("no ConfigKillStar row is for level {}", playerLevel);
}

/// The other types leave the counts of the battle before.
void SetCounts(FightType type, const GameData& game) {
    constexpr int fumoWaves = 3;
    FightInfo& info = *game.fightInfo;
    const ArenaFightResult& result = *game.arenaFightResult;
    const auto countTeams = [&](int enemyGroup) {
        info.SetMineAndEnemyCount(result.myTeam.Count(), ConfigMonsterGroup::Get(enemyGroup)->monsterCount);
    };

    if (type == PVP || type == LEAGUEBATTLEPVP || type == THEGUILDWAR) {
        info.SetTurnMax(result.recordTurnList.Count());
    } else if (type == FUMO) {
        info.SetTurnMax(fumoWaves);
        countTeams(ConfigFuMo::Get(game.CurrentFightFumoFloor)->monsterid);
    } else if (type == KILLSTAR) {
        // This sets the team sizes only; the turn maximum stays what it was.
        countTeams(KillStarGroup(game.player->level));
    } else if (type == TEAMTOWER) {
        info.SetTurnMax(result.recordTurnList.Count());
        countTeams(ConfigTeamTower::Get(game.TeamTowerFloor)->monGroup);
    }
}

}  // namespace

void InitReplayed(BattleSetup& setup, const RecordTurn& firstWave, SyncRandom& random) {
    // The opening battle takes nothing from the record, so it leaves before the session is read.
    if (setup.type == CREATEPLAYER) return CreatePlayerFightInit(setup, random);
    if (setup.type == ARMYGROUPTOWER) return InitArmyGroupTower(setup, firstWave);
    const auto game = Session();
    InitRecordedTeams(setup, firstWave, LineupOf(setup.type, *game->arenaFightResult));
    SetCounts(setup.type, *game);
}

}  // namespace lantern
