#pragma once

// A battle record is a list of waves (`RecordTurn`), each a list of steps (`RecordRound`), each a list of entries
// (`RecordAttack`). The simulator writes it, the server sends it, the presenter plays it.

#include <cstdint>
#include <memory>
#include <optional>

#include <boost/describe.hpp>

#include "base/list.h"

namespace lantern {

/// What an entry says, and so what its `delta` and `last` mean.
enum class RecordType : uint8_t {
    ATK,           ///< delta: the skill shown; `defender` lists its targets
    ADD_BUFF,      ///< delta: the buff that gains a stack
    DEL_BUFF,      ///< delta: the buff that loses a stack
    HP_CHANGE,     ///< delta: the change asked for; last: the hp after it
    RAGE_CHANGE,   ///< likewise for rage, or for team energy at a formation position
    ROUND_CHANGE,  ///< delta: the round that begins
    CD_CHANGE,     ///< delta: the skill, or -1 when a combatant's cooldown counts down; last: the rounds left
    HP_CRICHANGE,  ///< as HP_CHANGE, by a critical hit or heal
    ATKSTATE,      ///< delta: a `RecordAtkState`
    CHANGEROLE,    ///< delta: the hero that now stands there; last: 1 on the first side
};
BOOST_DESCRIBE_ENUM(RecordType, ATK, ADD_BUFF, DEL_BUFF, HP_CHANGE, RAGE_CHANGE, ROUND_CHANGE, CD_CHANGE, HP_CRICHANGE,
                    ATKSTATE, CHANGEROLE)

/// Why a hit did less than it might have.
enum class RecordAtkState { MISS, BLOCK, NODAM, NOCONTROL_TYPE, SHIELD };
BOOST_DESCRIBE_ENUM(RecordAtkState, MISS, BLOCK, NODAM, NOCONTROL_TYPE, SHIELD)

/// One entry.
struct RecordAttack {
    uint8_t position = 0;
    RecordType type = RecordType::ATK;
    List<uint8_t> defender;
    int64_t delta = 0;
    int64_t last = 0;

    bool operator==(const RecordAttack&) const = default;
};
BOOST_DESCRIBE_STRUCT(RecordAttack, (), (position, type, defender, delta, last))

/// One step: a combatant's action, the team skills of both sides, or the end of a round. It may be empty.
struct RecordRound {
    List<std::shared_ptr<RecordAttack>> attacks;
};
BOOST_DESCRIBE_STRUCT(RecordRound, (), (attacks))

/// The `scale` of a model shown at its own size.
inline constexpr int naturalScale = 10000;

/// A combatant at the start of a wave. The wire carries neither `resourceID` nor `scale`.
struct RecordRole {
    uint8_t position = 0;
    int resourceID = 0;  ///< the model; 0 for a formation role
    int roleId = 0;      ///< the hero or monster; for a formation role, its model
    int64_t fullHP = 0;
    int64_t initHP = 0;
    int16_t initRage = 0;
    std::optional<List<int>> jewels;  ///< in server records only
    int scale = naturalScale;
};
BOOST_DESCRIBE_STRUCT(RecordRole, (), (position, resourceID, roleId, fullHP, initHP, initRage, jewels, scale))

/// One wave. In a simulated wave each list of roles ends with the side's formation role.
struct RecordTurn {
    List<std::shared_ptr<RecordRole>> attacker;
    List<int> atkFormation;  ///< team skills
    List<std::shared_ptr<RecordRole>> defender;
    List<int> defFormation;
    List<std::shared_ptr<RecordRound>> rounds;
    List<int> pids;  ///< the players of the sides, in server records only
};
BOOST_DESCRIBE_STRUCT(RecordTurn, (), (attacker, atkFormation, defender, defFormation, rounds, pids))

/// One use of a team skill, for the end-fight request.
struct UseSkillInfo {
    int skillid = 0;
    int turn = 0;   ///< the wave, from 1
    int round = 0;  ///< from 1
    int count = 0;  ///< the role steps taken in that round so far

    bool operator==(const UseSkillInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(UseSkillInfo, (), (skillid, turn, round, count))

}  // namespace lantern
