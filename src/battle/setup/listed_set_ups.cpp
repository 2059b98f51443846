/*
 * Builds the teams of a test or opening battle from the game manager's settings, either from
 * listed entries or by random draws from a pool of table ids. Draws use the caller's generator and
 * take each id out of the pool, so no id is drawn twice, and the same seed gives the same teams
 * only while the order of draws is kept. Both entry points finish by setting the listed team
 * skills.
 */
#include <algorithm>

#include "base/log.h"
#include "battle/setup/set_ups.h"
#include "battle/setup/table_roles.h"
#include "battle/setup/teams.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "core/game_manager.h"

namespace lantern {
namespace {

constexpr int firstPoolHero = 20102;
constexpr int openingHero = 20001;
constexpr int healthyFactor = 100;

template <class Row>
List<int> IdsFrom(int lowest) {
    return Row::Table().Data().Keys().Where([&](int id) { return id >= lowest; });
}

/// Takes an id out of the pool, never its first.
int GetHeoID(List<int>& pool, SyncRandom& random) {
    // The index starts at 1, so a pool with a single id left has nothing to draw and is refused.
    if (pool.Count() < 2) throw Error("the pool of random combatants has run dry");
    const int id = pool[random.NextInt(1, pool.Count())];
    pool.Remove(id);
    return id;
}

List<int> DrawSide(List<int>& pool, SyncRandom& random) {
    List<int> ids;
    while (ids.Count() < slotCount) ids.Add(GetHeoID(pool, random));
    return ids;
}

TeamSetup DrawnTeam(const List<int>& ids, bool isMine) {
    TeamSetup side{.formationRole = FormationRole(isMine)};
    for (int slot = 0; slot < slotCount; ++slot) {
        side.team[slot] = SetRole({.id = ids[slot], .pos = slot, .rage = 0}, isMine);
    }
    return side;
}

TeamSetup ListedTeam(const List<TestRoleInfo>& entries, bool isMine) {
    TeamSetup side{.formationRole = FormationRole(isMine)};
    for (const TestRoleInfo& entry : entries) {
        // An entry without a positive id leaves its slot empty. Of two entries for one slot, the
        // later replaces the earlier.
        if (entry.id <= 0) continue;
        RoleSheet& role = At(side.team, entry.pos).emplace(SetRole(entry, isMine));
        if (!GameManager::Instance().isHeroHealth) continue;
        // Maximum and current hp grow together: a role with 5000 of 5000 starts with 500,000 of
        // 500,000.
        role.maxHP *= healthyFactor;
        role.curHP *= healthyFactor;
        LogInfo("role {} has {} hp", role.roleID, role.curHP);
    }
    return side;
}

void InitListedTeams(BattleSetup& setup) {
    const TestBattleSettings& settings = GameManager::Instance();
    setup.attackers = ListedTeam(settings.Attacks, /*isMine=*/true);
    setup.defenders = ListedTeam(settings.Defenders1, /*isMine=*/false);
    for (const auto& entries : {settings.Defenders2, settings.Defenders3}) {
        // A list without an enemy adds no wave, so if Defenders2 has none and Defenders3 has one,
        // Defenders3 is fought second.
        const bool hasEnemy = std::ranges::any_of(entries, [](const TestRoleInfo& entry) { return entry.id > 0; });
        if (hasEnemy) setup.defenderList.push_back(ListedTeam(entries, /*isMine=*/false));
    }
}

void InitDrawnTeams(BattleSetup& setup, const List<int>& own, List<int>& pool, SyncRandom& random) {
    setup.attackers = DrawnTeam(own, /*isMine=*/true);
    // Three waves of six follow the six ids that both callers draw beforehand. That takes 24 ids,
    // so the pool needs at least 25, as its first is never drawn.
    setup.defenders = DrawnTeam(DrawSide(pool, random), /*isMine=*/false);
    AddEnemyInfo(setup, DrawSide(pool, random));
    AddEnemyInfo(setup, DrawSide(pool, random));
}

void AddListedTeamSkills(BattleSetup& setup) {
    setup.attackers.skillList = GameManager::Instance().AFormation.Items();
    // Only the first wave of defenders gets listed skills here.
    setup.defenders.skillList = GameManager::Instance().DFormation1.Items();
}

}  // namespace

void Initialize(BattleSetup& setup, SyncRandom& random) {
    if (GameManager::Instance().AutoCreateHero) {
        auto pool =
            GameManager::Instance().ShowType == GameSceneType::Art ? IdsFrom<ConfigHero>(firstPoolHero) : List<int>();
        InitDrawnTeams(setup, DrawSide(pool, random), pool, random);
    } else {
        InitListedTeams(setup);
    }
    AddListedTeamSkills(setup);
}

void CreatePlayerFightInit(BattleSetup& setup, SyncRandom& random) {
    if (GameManager::Instance().AutoCreateHero) {
        auto pool =
            GameManager::Instance().IsTestScene() ? IdsFrom<ConfigHero>(firstPoolHero) : IdsFrom<ConfigMonster>(1);
        DrawSide(pool, random);  // the player's side draws too, in vain
        InitDrawnTeams(setup, List<int>::Filled(slotCount, openingHero), pool, random);
    } else {
        InitListedTeams(setup);
    }
    AddListedTeamSkills(setup);
}

HeroReplacement ListedReplacement() {
    const TestBattleSettings& settings = GameManager::Instance();
    if (!settings.HelpFight) return {};
    // A listed round of 0 or 1 becomes 2.
    HeroReplacement replacement{.turn = settings.turn, .round = std::max(settings.round, 2)};
    for (int i = 0; i < settings.posIndex.Count(); ++i) {
        replacement.heroes.push_back(SetRole(settings.TihuanTeam[i], /*isMine=*/true));
    }
    return replacement;
}

}  // namespace lantern
