#include "battle/play_out.h"

namespace lantern {

PlayedBattle PlayOut(Battle& battle) {
    PlayedBattle played;
    battle.Start();
    played.turns.Add(battle.WaveRecord());
    for (;;) {
        played.result = battle.CheckEnd();
        if (played.result == FightResult::NEXT) {
            played.turns.Add(battle.NextWave().wave);
        } else if (played.result == FightResult::NONE) {
            // A copy, since the start of the next wave still writes into this step.
            const auto entries = battle.Step().record->attacks.Clone();
            if (!entries.empty()) played.turns.Last()->rounds.Add(std::make_shared<RecordRound>(RecordRound{entries}));
        } else {
            return played;
        }
    }
}

}  // namespace lantern
