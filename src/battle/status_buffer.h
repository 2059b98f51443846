#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/buff_codes.h"

namespace lantern {

class FightBuff;
class FightRole;

/// The buffs on one combatant. Every operation that runs effects can be entered again from within them.
class StatusBuffer {
public:
    explicit StatusBuffer(FightRole& holder) : holder_(holder) {}
    StatusBuffer(const StatusBuffer&) = delete;
    StatusBuffer& operator=(const StatusBuffer&) = delete;

    /// Whether a buff of this kind has a stack.
    bool hasBuffType(BuffEffectType kind) const;
    /// Whether a buff is listed under this kind. One whose last stack was used up by a trigger still is.
    bool Lists(BuffEffectType kind) const { return !Listed(kind).empty(); }
    /// Nothing for a buff that it has not held in this wave.
    std::optional<int> StackCount(int id) const;
    /// How many different buffs of this type have stacks.
    int GetBuffCount(BuffType type) const;

    void Add(int id, FightRole& caster);
    /// Counts every stack down by a round.
    void OnRound();

    /// Runs the buffs of a kind, each one's newest stack first. Answers true as soon as the matter is settled: the
    /// holder burnt to death, the damage absorbed or nullified, the holder revived.
    bool OnTrigger(BuffEffectType kind, int occasion = 0);
    bool OnTrigger(BuffEffectType kind, int64_t& amount, int occasion);
    /// What the buffs of a kind add up to when triggered.
    int64_t Sum(BuffEffectType kind, int occasion = 0);

    /// A removal pass.
    void OnRemove(BuffDelType pass);
    void RemoveBuff(int id);
    /// Dispels `count` random ones of the dispellable buffs of this type that it has held in this wave.
    void RemoveTypeBuff(BuffType type, int count);
    /// Dispels the dispellable buffs of this kind.
    void RemoveEffectBuff(BuffEffectType kind);
    /// Forgets everything, writing no entries and undoing no changes.
    void clearAllBuff();

private:
    using Stacks = std::vector<std::shared_ptr<FightBuff>>;  // oldest first
    struct Held {
        BuffDelType delTime;
        Stacks stacks;
    };

    const std::vector<int>& Listed(BuffEffectType kind) const;
    const std::vector<int>& EverHeld(BuffType type) const;
    const Stacks& StacksOf(int id) const;
    Stacks NewestFirst(int id) const;
    bool IsSettled(BuffEffectType kind, int64_t amount) const;

    void MakeRoom(const Stacks& stacks, int overMax);
    void SetUp(FightBuff& stack, FightRole& caster);
    void Remove(std::shared_ptr<FightBuff> stack);
    void Drop(FightBuff& stack);

    FightRole& holder_;
    std::map<int, Held> buffs_;  ///< a buff keeps its entry after its last stack
    std::map<BuffEffectType, std::vector<int>> buffEffects_;
    std::vector<int> buffList_;  ///< in the order first added
    std::vector<int> debuffList_;
};

}  // namespace lantern
