/*
 * Fills a side slot by slot, either with the player's current team from the session or with a wave
 * of enemies given by table ids. `SetTeamInfo` replaces the attackers and both tallies outright,
 * so it belongs before any step that adds to them. `EnemyWave` only returns a side; `AddEnemyInfo`
 * queues one behind the waves already waiting.
 */
#include "battle/setup/teams.h"

#include <algorithm>

#include "battle/setup/role_rows.h"
#include "battle/setup/session_roles.h"
#include "battle/setup/table_roles.h"
#include "data/session.h"
#include "model/spell.h"
#include "model/team.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

/// An empty place stays in the list as it is.
int TeamSkillOf(int spell) {
    // A spell's level counts from 1 but `SkillId` counts from 0, so level 3 asks for 2.
    return spell <= 0 ? spell : SkillId(spell, Session()->SpellListInfo.At(spell)->Level() - 1);
}

// Negative ids do not count, so a list of 0 and -1 queues no wave, although `EnemyWave` would put
// a placeholder in the second slot.
bool CheckHaveEnemy(const List<int>& enemies) {
    return std::ranges::any_of(enemies, [](int id) { return id > 0; });
}

}  // namespace

void SetTeamInfo(BattleSetup& setup) {
    setup.damDic = {};
    setup.enemyDamDic = {};
    setup.attackers = {.formationRole = FormationRole(/*isMine=*/true)};

    const auto team = Session()->teamListInfo[Session()->CurrentTeamIndex];
    for (int slot = 0; slot < team->formation.Count(); ++slot) {
        // `formation` holds indexes into `list`: a formation of 2, 0 puts the third member in the
        // first slot.
        const auto place = team->list[team->formation[slot]];
        // Only 0 means empty here; a negative id goes on to `OwnHero`, which starts from a
        // placeholder.
        if (place->hid() == 0) continue;
        setup.damDic.Set(place->hid(), 0);
        At(setup.attackers.team, slot) = OwnHero(*place, slot);
    }
    for (const int spell : team->spells) setup.attackers.skillList.push_back(TeamSkillOf(spell));
}

TeamSetup EnemyWave(const List<int>& enemies, int waveIndex, const List<IntIntTerm>& scales) {
    TeamSetup wave{.formationRole = FormationRole(/*isMine=*/false)};
    for (int slot = 0; slot < enemies.Count(); ++slot) {
        if (enemies[slot] == 0) continue;
        RoleSheet& enemy = At(wave.team, slot).emplace(SetRolePVE(enemies[slot], slotCount + slot));
        for (const auto& [key, scale] : scales) {
            // In wave 1 the third slot has index 2 and so the key 13. If a key occurs twice, the
            // later term wins.
            if (key == 10 * waveIndex + slot + 1) enemy.scale = scale;
        }
    }
    return wave;
}

void AddEnemyInfo(BattleSetup& setup, const List<int>& enemies, int waveIndex, const List<IntIntTerm>& scales) {
    if (CheckHaveEnemy(enemies)) setup.defenderList.push_back(EnemyWave(enemies, waveIndex, scales));
}

}  // namespace lantern
