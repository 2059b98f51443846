#pragma once

#include <array>
#include <cstdint>

#include "battle/rate.h"

namespace lantern {

/// Attribute ids. Tables address three more stores: 100 + id a rate (ids up to 6), 200 + id a flat addition, and
/// 300-307 the skill modifiers.
enum class FightValue {
    HEALTH = 1,
    RAGE,
    ATTACK,
    PHYSIC_DEFENCE,
    MAGIC_DEFENCE,
    DEFENCE,
    CRITICAL,
    CRITICAL_RESIST,
    MISS,  ///< the striker's hit rating
    DODGE,
    BLOCK_RESIST,
    BLOCK,
    CHAOS,
    CHAOS_RESIST,
    SILENT,
    SILENT_RESIST,
    FROZE,
    FROZE_RESIST,
    STUN,
    STUN_RESIST,
    BURN,
    BURN_RESIST,
    POISON,
    POISON_RESIST,
    CRITICAL_DAMAGE,
    CRITICAL_DAMAGE_DOWN,
    BLOCK_DAMAGE_DOWN,
    APPEND_DAMAGE,
    DAMAGE_INCREASE,
    DAMAGE_REDUCE,
    PK_DAMAGE_INCREASE,
    PK_DAMAGE_REDUCE,
    CAMP0_DAMAGE_INCREASE,
    CAMP1_DAMAGE_INCREASE,
    CAMP2_DAMAGE_INCREASE,
    CAMP3_DAMAGE_INCREASE,
    CAMP0_DAMAGE_REDUCE,
    CAMP1_DAMAGE_REDUCE,
    CAMP2_DAMAGE_REDUCE,
    CAMP3_DAMAGE_REDUCE,
    RAGE_RESIST,
    VALUE_MAX,

    DIRECT_DAMAGE = 301,  ///< added to every hit
    SKILL_DAMAGE,         ///< added to the skill's rate
    HEAL_APPEND,          ///< added to every cure
    HEAL_INCREASE,
    HEAL_REDUCE = 307,
};

/// A combatant's attributes other than hp and rage. An id that falls between the stores throws; one above them all
/// is ignored.
class Attributes {
public:
    static constexpr int firstRateId = 100;
    static constexpr int firstAddedId = 200;
    static constexpr int firstExtraId = 300;

    Attributes() { clearTmpValue(); }

    void Set(FightValue id, int value);
    void Add(FightValue id, int amount);
    /// The base at its rate plus the addition, plus `bonus`; -1 for an id that names no attribute.
    int64_t Final(FightValue id, int64_t bonus = 0) const;
    /// Resets all but the base values.
    void clearTmpValue();

private:
    int* Find(FightValue id);

    static constexpr auto count = static_cast<size_t>(FightValue::VALUE_MAX);

    std::array<int, count> basicVals_{};
    std::array<int, 7> rateVals_;
    std::array<int, count> addedVals_;
    std::array<int, 8> exVals_;
};

}  // namespace lantern
