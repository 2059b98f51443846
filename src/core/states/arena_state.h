/*
 * Declares the fight state that feeds the renderer from a record and also serves as its replay
 * host.
 */
#pragma once

#include "battle/view/fight_renderer.h"
#include "core/states/fight_state.h"

namespace lantern {

/// The replay of the session's `arenaFightResult`.
class ArenaState final : public FightState, ReplayHost {
public:
    ArenaState() : FightState(GameStatus::ARENA) {}

private:
    void QueueCombatants(LoadManagerEx& batch) override;
    bool EnterFightInit() override;
    // `ReplayHost` is a private base, so the conversion to it works only inside the class;
    // `FightState::Begin` gets the pointer from here.
    ReplayHost* AsReplayHost() override { return this; }
    void OnFightWindowOpen() override;
    void NextStep() override;
    void FightEnd() override;

    void PrepareNextWave() override;
    void JumpFight() override;
};

}  // namespace lantern
