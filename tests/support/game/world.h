#pragma once

#include <gmock/gmock.h>
#include <cstdint>

#include "data/session.h"
#include "support/base/errors.h"
#include "support/config/tables.h"
#include "support/game/messages.h"

namespace lantern {

/// One small world of tables and session data. The rows are in world_tables.cpp and the player's state in world.cpp.
/// A test adds what it alone needs with `PutRows`, or by writing to the session.
namespace world {

/// Wednesday 2024-03-06, 12:00 in UTC+8, which is also the device's zone.
inline constexpr int64_t now = 1'709'697'600'000;
inline constexpr int playerId = 7;

inline constexpr int lead = 20001;    ///< first in team 0, and wears all the gear
inline constexpr int knight = 20101;  ///< second in team 0
inline constexpr int mage = 20102;    ///< owned, in no team
inline constexpr int archer = 20103;  ///< not owned, with enough chips
inline constexpr int hidden = 20104;  ///< not open yet

inline constexpr int herb = 10001;    ///< an item; the bag holds 5
inline constexpr int sword = 40001;   ///< uid 1 is worn, uid 2 is spare
inline constexpr int amulet = 30001;  ///< a jewel: uid 11 is worn, uid 12 is spare
inline constexpr int glyph = 110001;  ///< a rune: uid 21 is worn, uid 22 is spare
inline constexpr int ruby = 50001;    ///< a gem in the worn sword; the bag holds 3 more
inline constexpr int jade = 50002;    ///< the sword's second gem
inline constexpr int fox = 60001;     ///< the lead hero's pet
inline constexpr int spell = 1;       ///< owned at level 2

void PutTables();
/// Stops the clock and logs the player in. This builds the indexes of `ConfigSkill` and `ConfigHeroSkill`, so a test
/// with rows of its own for those calls `PutTables`, puts them and then calls this.
void Enter();

}  // namespace world

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        world::PutTables();
        world::Enter();
        session = Session();
    }

    Held<GameData> session;
};

}  // namespace lantern
