#pragma once

// The codes that the skill, event-group and event tables are written in. A table may hold any other number too.

#include <boost/describe.hpp>

namespace lantern {

enum class SkillType { AWAKE, NORMAL, RAGESKILL, JEWELTIAN, JEWELDI, JEWELXUAN, JEWELHUANG, FORMATION };
BOOST_DESCRIBE_ENUM(SkillType, AWAKE, NORMAL, RAGESKILL, JEWELTIAN, JEWELDI, JEWELXUAN, JEWELHUANG, FORMATION)

/// The moment at which a skill can be cast: its `condition`.
enum class UseTime {
    ANYTIME = -1,  ///< as the moment asked for, accepts any skill
    ACTIVE,        ///< actions, counter-attacks and team skills
    BATTLE_START,  ///< of every wave
    ROUND_START,
    ROUND_END,
    USE_ATK,       ///< after an action
    USE_NORATK,    ///< ... that was not the rage skill
    USE_SKILLATK,  ///< ... that was the rage skill
    DAM_ATK,       ///< on being struck
    DAM_NORATK,
    DAM_SKILLATK,
    DAM_PHYSICS,
    DAM_MAGIC,
    BECURE,
    BLOCK,
    BECRITICAL,
    DODGE,
    BEBLOCK,
    CRITICAL,
    BEDODGE,
    ACTION_END,
    SELF_DIE,
    TARGET_DIE,  ///< on the killer
    TEAM_SKILL,  ///< after a team-mate's rage skill
    DAM_TIANATK,
    DAM_TIAN_NORATK,
    ROUND3,
    BEFOREUSE_SKILLATK,  ///< after the rage skill, before USE_ATK
    ENEMY_DIE,           ///< on the killer's enemies
    MINE_DIE,            ///< on the killer's team-mates
};

/// The side aimed at, seen from the caster. Any unknown value is the enemy.
enum class AtkTarget { SELF, ENEMY };

/// Whom of that side. "The reference" is the caster's `atkRole`.
enum class AtkTargetType {
    INHERIT,  ///< a group: the targets that an earlier group set; an event: its group's target
    SELF,
    ALL,
    SINGLE,
    SINGLEBACK,
    LINE,  ///< the front row
    LINEBACK,
    ROW,                 ///< one lane, front and back
    TARGET_CROSSBORDER,  ///< the reference and all its neighbours
    TARGET_LINEBORDER,   ///< the reference and those beside it
    RANDOM,
    ATK_HIGH,
    LIFE_HIGH,
    LIFE_LOW,
    RAGE_HIGH,
    RAGE_LOW,
    ATKROLE,        ///< the reference
    TARGET,         ///< likewise
    TARGET_ROW,     ///< the reference's lane
    EVEVNT_TARGET,  ///< the previous event's target
    PUBLIC_TARGET,
    LIFE_HIGHPER,
    LIFE_LOWPER,
};

/// The conditions of an event.
enum class EventGoOnType {
    ALWAYS,
    LIFE_HIGH,
    LIFE_LOW,
    BUFF,
    ALL_BUFF_NUM,
    BUFF_NUM,
    DEBUFF_NUM,
    SAME_BUFF_NUM,
    BEFORE_EVENT_RESULT,
    BEFORE_ATK_RESULT,
    TARGET_LEVEL,
    SAME_BUFF_LOW_NUM,
    CHECK_RESIST,
    HAVE_BUFF_ATK,
    TURN_NUM,
    TURN_OVER_NUM,
    MY_SAME_BUFF_HIGH_NUM,
    MY_SAME_BUFF_LOW_NUM,
    TARGET_ENEMY,
    TARGET_SELF,
};

/// The first parameter of the conditions BEFORE_EVENT_RESULT and BEFORE_ATK_RESULT.
enum class ResultType { KILL, SUCCEED, FAIL, CRITICAL, MISS, BLOCK, HIT };

/// The first parameter of the condition CHECK_RESIST.
enum class CheckResist {
    RAGE_RESIST,
    CHAOS_RESIST,
    SILENT_RESIST,
    FROZE_RESIST,
    STUN_RESIST,
    BURN_RESIST,
    POISON_RESIST,
};

/// After which outcome of the previous event of its chain an event takes effect.
enum class AtkGoOnType { ALWAYS, SUCCEED, FAIL };

enum class EffectType {
    PHYSICS,
    MAGIC,
    CURE,
    CHANGE_VALUE,
    ADD_BUFF,
    REMOVE_TYPE_BUFF,
    REMOVE_BUFF,
    AVERAGE_LIFE,
    CONTAC,  ///< an extra action
    REMOVE_EFFECT_BUFF,
    ATK_LIFE_DAM,  ///< damage by the caster's hp
    DEF_LIFE_DAM,  ///< damage by the target's hp
    ADD_RAND_BUFF,
};

/// The first parameter of ATK_LIFE_DAM and DEF_LIFE_DAM. The first two take hp directly; the others are hits.
enum class DamType { NOWHP_DAM, MAXHP_DAM, NOWHP_PHYDAM, NOWHP_MAGDAM, MAXHP_PHYDAM, MAXHP_MAGDAM };

}  // namespace lantern
