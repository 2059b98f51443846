/*
 * Empties a fight result in place, ready to be refilled.
 */
#include "model/fight_result.h"

namespace lantern {

void ArenaFightResult::InitInfo() {
    record = rank = win = pid = 0;
    rewards.Clear();
    recordTurnList.Clear();
}

}  // namespace lantern
