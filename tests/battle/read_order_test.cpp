// Reading an attribute triggers buffs, so the order of the reads is as much a part of the protocol as that of the
// draws.

#include "battle/effects.h"
#include "support/battle/battles.h"

namespace lantern {
namespace {

using enum FightValue;
using Reads = std::vector<std::pair<int, FightValue>>;

constexpr int caster = 0;
constexpr int target = 6;

/// A buff whose holder gains as much rage as the id of each attribute, when that is first read.
int PutTellTale() {
    std::vector<BuffEffect> effects{{BuffEffectType::HPVALUE, {0, 0, 0}}};
    for (int id = 1; id <= static_cast<int>(HEAL_REDUCE); ++id) {
        effects.push_back({BuffEffectType::CHANGE_VALUE, {id, static_cast<int>(RAGE), id}});
    }
    return PutBuff(effects);
}

/// Who is asked for what by an event that takes every roll, and is both critical and blocked.
Reads FirstReadsOf(EffectType effect) {
    PutBattleGlobals();
    RoleSheet striker = Fighter(caster), struck = Fighter(target);
    striker.camp = 1;
    struck.camp = 2;
    striker.SetValue(MISS, fullRate);
    striker.SetValue(CRITICAL, fullRate);
    struck.SetValue(BLOCK, fullRate);
    BattleSetup setup = Field({striker, struck});
    setup.isPk = true;
    Battle battle(setup, SyncRandom(42));
    const int tellTale = PutTellTale();
    for (const int position : {caster, target}) {
        RoleAt(battle, position).statusBuffer.Add(tellTale, RoleAt(battle, position));
    }

    ConfigSkillEvent event = Event(effect, {fullRate, fullRate});
    event.canDodge = event.canCritical = event.block = 1;
    SetEventEffect({RoleAt(battle, caster), RoleAt(battle, target), {}, event});

    Reads reads;
    for (const auto& entry : battle.CurrentStep()->attacks) {
        if (entry->type != RecordType::RAGE_CHANGE || IsFormationPosition(entry->position)) continue;
        reads.emplace_back(entry->position, static_cast<FightValue>(entry->delta));
    }
    return reads;
}

// clang-format off
TEST(ReadOrder, OfAHit) {
    EXPECT_EQ(FirstReadsOf(EffectType::MAGIC), (Reads{
        {caster, MISS}, {target, DODGE},
        {caster, CRITICAL}, {target, CRITICAL_RESIST}, {caster, CRITICAL_DAMAGE}, {target, CRITICAL_DAMAGE_DOWN},
        {target, BLOCK}, {caster, BLOCK_RESIST}, {target, BLOCK_DAMAGE_DOWN},
        {caster, ATTACK}, {target, MAGIC_DEFENCE}, {caster, SKILL_DAMAGE},
        {caster, PK_DAMAGE_INCREASE}, {target, PK_DAMAGE_REDUCE},
        {caster, CAMP2_DAMAGE_INCREASE}, {target, CAMP1_DAMAGE_REDUCE},
        {caster, DAMAGE_INCREASE}, {target, DAMAGE_REDUCE}, {caster, DIRECT_DAMAGE}}));
}

TEST(ReadOrder, OfACure) {
    EXPECT_EQ(FirstReadsOf(EffectType::CURE), (Reads{
        {caster, CRITICAL}, {caster, CRITICAL_DAMAGE},
        {caster, HEAL_INCREASE}, {caster, SKILL_DAMAGE}, {caster, ATTACK}, {caster, HEAL_APPEND},
        {target, HEAL_REDUCE}}));
}
// clang-format on

}  // namespace
}  // namespace lantern
