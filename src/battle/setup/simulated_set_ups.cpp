/*
 * Sets up a battle that the client works out itself: the player's current team against enemies
 * that depend on the fight type. `SetTeamInfo` must run before `InitEnemies`, since it empties the
 * tally of enemy damage that a fairyland opponent's heroes are then entered in. The first wave
 * goes into `defenders` and later ones wait in `defenderList`, so the number of turns can be told
 * only at the end.
 */
#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "battle/setup/session_roles.h"
#include "battle/setup/set_ups.h"
#include "battle/setup/table_roles.h"
#include "battle/setup/teams.h"
#include "config/rows/dungeon.h"
#include "config/rows/mine.h"
#include "config/rows/monster.h"
#include "config/rows/tower.h"
#include "core/change_game.h"
#include "data/session.h"
#include "model/dungeon.h"
#include "model/fairyland.h"
#include "model/mine.h"
#include "net/messages/fairyland.pb.h"

namespace lantern {
namespace {

// The enemies of the change-game mode.
constexpr int changedDungeonOffset = 1000;
// Used by both the tower and the mine in that mode, whatever the layer or tier.
constexpr int changedGroup = 11015;
// These two replace the monsters of a `ConfigDunMoney` row, which is not read in that mode.
constexpr int changedBigMonster = 201002;
constexpr int changedLittleMonster = 201101;

template <class Dungeon>
int DungeonGroup(int id) {
    // In the change-game mode the id is shifted within the same table: dungeon 12 is looked up as
    // 1012.
    const auto dungeon = Dungeon::Find(IsChangeGame() ? id + changedDungeonOffset : id);
    if (!dungeon) throw Error("Database.game.CurrentFightDungeonID == null");
    return dungeon->monster;
}

int TowerGroup(const GameData& game) {
    return IsChangeGame() ? changedGroup : ConfigTower::Get(game.towerFightInfo->layer)->mgroup;
}

int MineGroup(const GameData& game) {
    if (IsChangeGame()) return changedGroup;
    const auto mine = ConfigMineSweeper::Get(game.min->mid);
    // Tiers count from 1, so tier 1 reads the first entry of the chosen list.
    return (game.vanityInfo->isBoss ? mine->boss : mine->monster)[game.min->tier - 1];
}

// The first wave is taken even if nobody is in it; the other two are queued only with an enemy.
// Their indexes are fixed, so the keys of `scale` hold when the second wave is left out: the first
// slot of the third is 21 either way.
void InitMonsterGroup(BattleSetup& setup, int groupId) {
    const auto group = ConfigMonsterGroup::Get(groupId);
    setup.defenders = EnemyWave(group->enemy1, 0, group->scale);
    AddEnemyInfo(setup, group->enemy2, 1, group->scale);
    AddEnemyInfo(setup, group->enemy3, 2, group->scale);
}

/// The big monster stands in the middle of the front row, and the little ones fill the back row.
void InitGoldCoin(BattleSetup& setup, GoldDungeonFightInfo& fight) {
    const auto row = IsChangeGame() ? nullptr : ConfigDunMoney::Get(fight.level);
    // The chosen ids are stored in the session's fight info as well, not just used for the teams.
    fight.bigMonsterID = row ? row->monster : changedBigMonster;
    fight.littleMonsterID = row ? row->little : changedLittleMonster;

    setup.defenders.formationRole = FormationRole(/*isMine=*/false);
    const auto place = [&](int id, int slot) {
        // An id of 0 or less leaves the slot empty, whereas `SetRolePVE` would put a placeholder
        // there.
        if (id > 0) At(setup.defenders.team, slot) = SetMonsterData(id, slotCount + slot);
    };
    place(fight.bigMonsterID, 1);
    // The back row begins at slot `laneCount`, so two little monsters take `laneCount` and
    // `laneCount + 1`.
    for (int i = 0; i < fight.littleMonsterCount; ++i) place(fight.littleMonsterID, laneCount + i);
}

void InitFairyLand(BattleSetup& setup, const FairylandOppoInfo& opponent) {
    setup.isPk = true;
    setup.defenders = {.formationRole = FormationRole(/*isMine=*/false), .skillList = opponent.spells.Items()};
    for (int slot = 0; slot < opponent.heros.Count(); ++slot) {
        const int id = opponent.heros[slot];
        if (id <= 0) continue;
        // The tally starts before the description is looked up, so a hero that lacks one still has
        // an entry of 0, though its slot stays empty.
        setup.enemyDamDic.Set(id, 0);
        const auto described = opponent.roleList.Where([&](const auto& hero) { return hero->hid() == id; });
        if (described.empty()) {
            LogError("查找英雄信息错误！ id:{}", id);
        } else {
            // If several descriptions share the id, the last one counts. The slot follows the
            // order of `heros`, while the role's position comes from the description itself.
            At(setup.defenders.team, slot) = SetRoleFairyLand(*described.Last());
        }
    }
}

void InitEnemies(BattleSetup& setup, const GameData& game) {
    switch (setup.type) {
        case FightType::NORMAL: return InitMonsterGroup(setup, DungeonGroup<ConfigDungeon>(game.CurrentFightDungeonID));
        case FightType::ELITEDUNGEON:
            return InitMonsterGroup(setup, DungeonGroup<ConfigEliteDungeon>(game.CurrentFightEliteDungeonID));
        case FightType::TOWER: return InitMonsterGroup(setup, TowerGroup(game));
        case FightType::MINESWEEPER: return InitMonsterGroup(setup, MineGroup(game));
        case FightType::GOLDCOIN: return InitGoldCoin(setup, *game.goldDungeonFightInfo);
        case FightType::FAIRYLAND: return InitFairyLand(setup, *game.fairylandInfo->GetEnemyInfoNew());
        default: throw Error("a fight of type {} cannot be simulated", static_cast<int>(setup.type));
    }
}

}  // namespace

void InitSimulated(BattleSetup& setup, SyncRandom& random) {
    if (setup.type == FightType::CREATEPLAYER) return CreatePlayerFightInit(setup, random);
    const auto game = Session();
    SetTeamInfo(setup);
    InitEnemies(setup, *game);
    // One for the wave in `defenders` plus those waiting: two in the list make three turns.
    game->fightInfo->SetTurnMax(1 + static_cast<int>(setup.defenderList.size()));
}

}  // namespace lantern
