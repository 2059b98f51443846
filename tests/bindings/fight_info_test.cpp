/*
 * Drives one battle from a script: the test sets up the fight, exposes its FightInfo as a global,
 * reads figures through it and asks for a formation skill.
 */
#include "battle/setup/fight_info.h"

#include "model/spell.h"
#include "support/game/fight_test.h"
#include "support/lua/script_test.h"

namespace lantern {
namespace {

using FightInfoScripts = FightTest;

TEST_F(FightInfoScripts, TheWindowReadsTheBattleAndAsksForATeamSkill) {
    game->SpellListInfo.Set(spell, Hold(SpellInfo{.attrs = {1}}));
    Team().spells = {0, spell};
    ASSERT_TRUE(fight.SetUpBattle(FightType::NORMAL));
    fight.Start();
    game->fightInfo->SetMineAndEnemyCount(2, 3);
    lua::State& state = lua::State::Instance();
    lua::BindAll(state);
    state.SetGlobal("info", std::shared_ptr<FightInfo>(game->fightInfo));

    ExpectValues({
        {"info:GetAtkFormation()", "{0, 950}"},
        {"{info:GetRoundMax(), info.fightTypeIndex, info:GetTrunMax(0), info.EnemyTeamCount}", "{10, 1, 1, 3}"},
        {"{info:AddUseFormation(950)}", "{}"},
    });
    // The skill asked for by the last expression is carried out while the wave runs, so the
    // request has to come first.
    RunWave();
    EXPECT_THAT(fight.SkillUses(), testing::ElementsAre(UseSkillInfo{950, 1, 1, 2}));
}

}  // namespace
}  // namespace lantern
