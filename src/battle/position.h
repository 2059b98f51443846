#pragma once

// A position names a combatant in the record: 0-5 on the first side, 6-11 on the second, and one more for each side's
// formation role. Within a side, slots 0-2 are the front row and 3-5 the back row; slots i and i + 3 share a lane.

namespace lantern {

inline constexpr int laneCount = 3;
inline constexpr int slotCount = 6;
inline constexpr int attackerFormationPosition = 100;
inline constexpr int defenderFormationPosition = 101;

constexpr int SlotOf(int position) {
    return position % slotCount;
}

constexpr int LaneOf(int position) {
    return position % laneCount;
}

constexpr bool IsFormationPosition(int position) {
    return position == attackerFormationPosition || position == defenderFormationPosition;
}

}  // namespace lantern
