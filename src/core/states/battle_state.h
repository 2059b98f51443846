#pragma once

#include <functional>

#include "core/states/fight_state.h"

namespace lantern {

/// A battle that the client simulates as it shows it, and reports to the server at its end.
class BattleState : public FightState {
public:
    BattleState() : FightState(GameStatus::BATTLE) {}

private:
    FightType Type() const override;
    void QueueCombatants(LoadManagerEx& batch) override;
    bool EnterFightInit() override;
    void NextStep() override;
    void PlayNextStep();
    void FightEnd() override;
    void Reconnected() override;

    /// The end of the fight, when the connection was down as it ended.
    std::function<bool()> unsentEnd_;
};

}  // namespace lantern
