/*
 * Drives a battle to its end and collects its record. The end check runs before each step and
 * decides whether a new wave, a step or the finish comes next.
 */
#include "battle/play_out.h"

namespace lantern {

namespace {

template <class BeforeStep>
PlayedBattle Play(Battle& battle, BeforeStep beforeStep) {
    PlayedBattle played;
    battle.Start();
    played.turns.Add(battle.WaveRecord());
    for (;;) {
        played.result = battle.CheckEnd();
        if (played.result == FightResult::NEXT) {
            played.turns.Add(battle.NextWave().wave);
        } else if (played.result == FightResult::NONE) {
            beforeStep();
            // A copy, since the start of the next wave still writes into this step.
            const auto entries = battle.Step().record->attacks.Clone();
            // The wave added latest is the one being fought, so the step belongs there.
            if (!entries.empty()) played.turns.Last()->rounds.Add(std::make_shared<RecordRound>(RecordRound{entries}));
        } else {
            return played;
        }
    }
}

}  // namespace

PlayedBattle PlayOut(Battle& battle) {
    return Play(battle, [] {});
}

PlayedBattle PlayOut(Battle& battle, std::span<const UseSkillInfo> skillUses) {
    return Play(battle, [&] {
        battle.Attackers().autoUseSkill = false;
        if (!battle.IsTeamSkillStepDue()) return;
        for (const UseSkillInfo& use : skillUses) {
            // The skill id is compared with itself, so only the timing decides: a use with turn 1,
            // round 2 and count 3 matches in wave 1, round 2, after three role steps.
            const bool isNow = use == UseSkillInfo{use.skillid, battle.Turn(), battle.Round(), battle.Count()};
            if (isNow) battle.Attackers().AddUseFormation(use.skillid);
        }
    });
}

}  // namespace lantern
