#pragma once

// The codes that the buff and buff-effect tables are written in. A table may hold any other number too.

namespace lantern {

enum class BuffType { BUFF, DEBUFF, SIGN };

/// The removal pass that takes a buff off: its `delTime`.
enum class BuffDelType {
    ACTION_END,  ///< the end of the holder's turn, once the stack's rounds are used up
    EVENT_END,   ///< after each event the holder runs
    SKILL_END,   ///< after each skill the holder casts, and at the end of the round
    ROUND_END,   ///< no pass: the buff stays until it is dispelled or the wave ends
    DAM_END,     ///< after each hit or cure the holder deals
};

/// What a buff does. The kinds without a note are flags that the rules ask for.
enum class BuffEffectType {
    CHANGE_VALUE,  ///< {ChangeTime, attribute, amount}; undone on removal
    NODAM,         ///< {hits nullified}
    NOHIT,
    TAUNT,
    NOJEWEL,
    NOSKILL,
    STUN,
    FROZE,
    BURN,    ///< {share of the holder's maximum hp, limit as a share of the caster's}
    POISON,  ///< {share of the caster's attack}
    CHAOS,
    SHIELD,       ///< {share of the holder's maximum hp, flat amount}
    DAM_ADDLIFE,  ///< {share of damage taken that is healed}
    RELIVE,       ///< {share of maximum hp, rage}
    NOCONTROL,
    VAMPIRE,   ///< {share of damage dealt that is healed}
    CUREDOWN,  ///< {share of healing lost}
    HIDE,
    NODODGE,
    NOCRITICAL,
    NOHIDE,
    NOCONTROL_TYPE,  ///< {SkillType, hits}; nullifies every hit, but only those of that type use it up
    NODEBUFF,
    NORAGE,
    EXSKILL,      ///< {UseTime, skill}
    CONTINUEATK,  ///< one extra action
    MUSTHIT,
    NODAM_GROUPATK,
    HPVALUE,  ///< {hp share at or below which it acts, attribute, amount}
    NOBLOCK,
};

/// When a CHANGE_VALUE buff applies its change.
enum class ChangeTime { Added, TurnEnd, RoundEnd };

}  // namespace lantern
