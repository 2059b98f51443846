/*
 * Plays whole battles on the sample content, from the start to the win, by stepping frames until
 * the renderer or the game reaches an expected state.
 */
#include <gtest/gtest.h>

#include "battle/setup/fight_info.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "support/engine/frames.h"
#include "support/game/sample_battle.h"

namespace lantern {
namespace {

using State = FightRenderer::CurrentFightState;

TEST(SampleBattles, TheFirstDungeonIsShownToItsEndWithEverybodyInView) {
    const SampleBattle battle(101);
    const FightRenderer& renderer = battle.renderer;
    battle.Enter(1);
    // Speeds up the game's clock, so that fewer steps are needed.
    Time::SetScale(4);
    for (const int wave : {1, 2, 3}) {
        // Waiting has to be seen first, or the End left over from the wave before would satisfy
        // the next wait at once.
        battle.StepUntil([&] { return renderer.Turn() == wave && renderer.State() == State::Waiting; });
        battle.StepUntil([&] { return renderer.State() == State::End; });
        for (const auto& actor : renderer.actors.All()) {
            const Vec3 bar = renderer.rig.MainCamera->WorldToViewport(actor->hpBarTransform->Position());
            // Viewport coordinates run from 0 to 1, so each health bar must keep a margin of 5% at
            // the sides and 10% above and below.
            EXPECT_TRUE(bar.x > 0.05 && bar.x < 0.95 && bar.y > 0.1 && bar.y < 0.9) << actor->Object().name;
        }
    }
    battle.StepUntil([&] { return renderer.HasEnded(); });
    EXPECT_TRUE(Session()->fightInfo->isWin);
}

TEST(SampleBattles, TheRecordedOpeningBattleIsWonAndLeadsToTheCity) {
    const SampleBattle battle(101);
    GameManager& game = GameManager::Instance();
    // The game manager outlives a single test, so its settings part is put back to defaults.
    static_cast<GameSettings&>(game) = {};
    Database::OnEnterGame();
    Session()->CurrentFightTypeEnum = FightType::CREATEPLAYER;
    game.GetCreatePlayerFightRecordTurn();
    game.SwitchThroughChange(GameStatus::ARENA);
    battle.StepUntil([&] { return game.Status() == GameStatus::ARENA; });
    Time::SetScale(4);
    const auto enemies = battle.renderer.actors.GetShowActorList(false);
    // all_of is true for an empty list, so without the first condition a battle with no enemies
    // would pass as won.
    battle.StepUntil(
        [&] { return !enemies.empty() && std::ranges::all_of(enemies, [](auto enemy) { return enemy->isDie; }); });
    battle.StepUntil([&] { return game.Status() == GameStatus::HOME; });
}

}  // namespace
}  // namespace lantern
