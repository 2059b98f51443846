#pragma once

// The rows of `ConfigGlobal` that tune a battle; `GlobalParam` reads them.

namespace lantern {

// Team energy
inline constexpr int CONST_SPELL_INITENERGY = 5001;            ///< at the start
inline constexpr int CONST_SPELL_ACTION_ENERGY = 5008;         ///< for each action
inline constexpr int CONST_SPELL_MY_RAGE_ENERGY = 5009;        ///< for striking or healing with a rage skill
inline constexpr int CONST_SPELL_MY_NORAGE_ENERGY = 5010;      ///< ... with any other
inline constexpr int CONST_SPELL_ENERMY_RAGE_ENERGY = 5011;    ///< for being struck by a rage skill
inline constexpr int CONST_SPELL_ENERMY_NORAGE_ENERGY = 5012;  ///< ... by any other

inline constexpr int CONST_ADD_RAGE = 11002;  ///< the rage gained by a lost turn

// Rates
inline constexpr int CONST_MIN_HIT = 11003;
inline constexpr int CONST_MAX_BLOCK = 11004;
inline constexpr int CONST_MAX_CRITICAL = 11005;
inline constexpr int CONST_MIN_CRITICALDAM = 11006;  ///< the least a critical hit adds to the base multiplier
inline constexpr int CONST_MIN_DAM = 11007;          ///< the least damage, of the striker's attack
inline constexpr int CONST_BASE_CRITICALDAM = 11009;
inline constexpr int CONST_BLOCK_ATK = 11010;       ///< the chance that a block earns a counter-attack
inline constexpr int CONST_BLOCK_DAM_DOWN = 11011;  ///< what a monster's block takes off
inline constexpr int CONST_TURN_ADDHP = 11012;      ///< the hp regained between waves, of the maximum

}  // namespace lantern
