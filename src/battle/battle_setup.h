#pragma once

// What a battle starts from. These are plain values: any number of battles can be run from one set-up.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "battle/attributes.h"
#include "battle/fight_type.h"
#include "battle/position.h"
#include "battle/record.h"

namespace lantern {

/// A combatant as it enters the battle.
struct RoleSheet {
    int position = 0;
    bool isMine = false;
    int roleID = 0;  ///< the hero or monster
    int resID = 0;   ///< the model; 0 for that of `roleID`
    int scale = naturalScale;
    int level = 0;
    int camp = 0;
    int classes = 0;  ///< the key of its `ConfigClass` row

    int64_t maxHP = 0;
    int64_t curHP = 0;
    int rage = 0;
    int initRange = 0;  ///< the rage it starts each later wave with
    int maxRage = 0;
    Attributes attributes;

    int norAtkID = 0;
    int skillAtkID = 0;  ///< the rage skill
    int jewelAtkID = 0;
    std::vector<int> passiveList;  ///< in the order they fire

    /// Sets hp, rage or an attribute.
    void SetValue(FightValue id, int value);
};

/// One side of one wave.
struct TeamSetup {
    std::array<std::optional<RoleSheet>, slotCount> team;
    /// Casts the team skills; its rage is the team's energy.
    RoleSheet formationRole;
    std::vector<int> skillList;  ///< the team skills, in the order they are tried
};

/// Heroes that take over slots of the first side as a round begins.
struct HeroReplacement {
    int turn = 0;
    int round = 0;
    std::vector<RoleSheet> heroes;  ///< each takes the slot of its position
};

/// Damage dealt, by hero or monster id.
using DamageTally = OrderedMap<int, int64_t>;

struct BattleSetup {
    FightType type = FightType::NONE;
    int roundLimit = 0;  ///< a wave that goes beyond it is lost
    bool isPk = false;   ///< the PK damage attributes count

    TeamSetup attackers;
    TeamSetup defenders;
    /// The teams that follow when a side is beaten. Every enemy wave gets the formation role of `defenders` afresh.
    std::vector<TeamSetup> attackerList;
    std::vector<TeamSetup> defenderList;
    HeroReplacement replacement;

    /// What the tallies start from.
    DamageTally damDic;
    DamageTally enemyDamDic;
};

}  // namespace lantern
