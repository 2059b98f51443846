#pragma once

#include <random>
#include <vector>

#include "battle/battle_setup.h"
#include "support/battle/battles.h"

namespace lantern {

/// Fills the tables with random skills and buffs of every kind, and makes random battles from them.
///
/// Nothing triggers itself without end: passives and extra actions are limited per round, and effects that would run
/// each other are kept in different buffs.
class BattleMaker {
public:
    explicit BattleMaker(unsigned seed);

    /// Three waves; each slot is filled with this chance.
    BattleSetup MakeBattle(int filledRate);

private:
    int Between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
    bool Chance(int rate) { return Between(0, fullRate - 1) < rate; }
    int OneOf(const std::vector<int>& values) { return values[Between(0, static_cast<int>(values.size()) - 1)]; }
    int AnyBuff();
    int AnyAttribute();

    List<int> BuffParams(BuffEffectType kind);
    void PutRandomBuff(BuffEffectType kind);
    List<int> EventParams(EffectType effect);
    ConfigSkillEvent RandomEvent(EffectType effect);
    ConfigSkillEventGroup RandomGroup();
    int PutRandomSkill(ConfigSkill skill);
    RoleSheet RandomRole(int position);
    void Fill(TeamSetup& side, int firstPosition, int filledRate);

    std::mt19937 random_;
    std::vector<int> normalAttacks_, rageSkills_, jewelSkills_, teamSkills_, passives_;
};

}  // namespace lantern
