/*
 * Keeps the buffs of one combatant: buffs_ holds the stacks by buff id, and buffEffects_ maps an
 * effect kind to the ids to run for it. Add fills both, OnTrigger goes from a kind through its ids
 * to their stacks, and Remove undoes a stack before Drop takes it out. Effects may call back in
 * here midway, so the loops that run them walk copies, and a stack's stage tells whether it still
 * counts: Held, Leaving while it is undone, then Gone.
 */
#include "battle/status_buffer.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/fight_buff.h"
#include "battle/fight_role.h"

namespace lantern {
namespace {

using Stage = FightBuff::Stage;

const std::vector<int> noIds;

void AddOnce(std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
}

bool CanBeDispelled(int id) {
    return ConfigBuff::Get(id)->dispel != 0;
}

bool IsImmune(const FightRole& holder, const ConfigBuff& buff) {
    return (BuffType{buff.type} == BuffType::DEBUFF && holder.Has(BuffEffectType::NODEBUFF)) ||
           (buff.control == 1 && holder.Has(BuffEffectType::NOCONTROL));
}

}  // namespace

const std::vector<int>& StatusBuffer::Listed(BuffEffectType kind) const {
    const auto found = buffEffects_.find(kind);
    return found == buffEffects_.end() ? noIds : found->second;
}

const std::vector<int>& StatusBuffer::EverHeld(BuffType type) const {
    return type == BuffType::BUFF ? buffList_ : type == BuffType::DEBUFF ? debuffList_ : noIds;
}

const StatusBuffer::Stacks& StatusBuffer::StacksOf(int id) const {
    static const Stacks none;
    const auto found = buffs_.find(id);
    return found == buffs_.end() ? none : found->second.stacks;
}

// The copy shares ownership, so a stack that an effect drops midway stays alive until the caller's
// loop is past it.
StatusBuffer::Stacks StatusBuffer::NewestFirst(int id) const {
    const Stacks& stacks = StacksOf(id);
    return {stacks.rbegin(), stacks.rend()};
}

bool StatusBuffer::hasBuffType(BuffEffectType kind) const {
    return std::ranges::any_of(Listed(kind), [&](int id) { return !StacksOf(id).empty(); });
}

std::optional<int> StatusBuffer::StackCount(int id) const {
    if (!buffs_.contains(id)) return std::nullopt;
    return std::ssize(StacksOf(id));
}

int StatusBuffer::GetBuffCount(BuffType type) const {
    return static_cast<int>(std::ranges::count_if(EverHeld(type), [&](int id) { return !StacksOf(id).empty(); }));
}

void StatusBuffer::Add(int id, FightRole& caster) {
    const auto buff = ConfigBuff::Find(id);
    if (!buff || IsImmune(holder_, *buff)) return;

    Stacks& stacks = buffs_.try_emplace(id, Held{BuffDelType{buff->delTime}}).first->second.stacks;
    // Only an Add that finds no stacks brings the minimum: with overMin 3 the loop adds two and
    // the code below it the third. A later Add brings one.
    if (stacks.empty()) {
        if (BuffType{buff->type} == BuffType::BUFF) AddOnce(buffList_, id);
        if (BuffType{buff->type} == BuffType::DEBUFF) AddOnce(debuffList_, id);
        // Unlike the last one, these stacks are already held while their effects are set up.
        for (int added = 1; added < buff->overMin; ++added) {
            const auto extra = stacks.emplace_back(std::make_shared<FightBuff>(buff, holder_));
            SetUp(*extra, caster);
        }
    } else {
        MakeRoom(stacks, buff->overMax);
    }
    const auto stack = std::make_shared<FightBuff>(buff, holder_);
    SetUp(*stack, caster);
    stacks.push_back(stack);
}

// Leaves room for one more: with overMax 3 and three stacks held, the oldest goes and the caller's
// new one makes three again. A Leaving stack still counts in the size but cannot be removed twice,
// so the loop gives up when no Held one is left.
void StatusBuffer::MakeRoom(const Stacks& stacks, int overMax) {
    while (std::ssize(stacks) >= overMax) {
        const auto oldest = std::ranges::find(stacks, Stage::Held, &FightBuff::stage);
        if (oldest == stacks.end()) return;
        Remove(*oldest);
    }
}

void StatusBuffer::SetUp(FightBuff& stack, FightRole& caster) {
    const ConfigBuff& buff = stack.Buff();
    holder_.Record(RecordType::ADD_BUFF, buff.id);
    for (const int id : buff.fxId) {
        const auto effect = ConfigBuffEffect::Find(id);
        if (!effect) continue;
        // Listed before OnAdd runs, and only once however many stacks or effects of this kind the
        // buff has; a second entry would run its stacks twice per trigger.
        AddOnce(buffEffects_.try_emplace(BuffEffectType{effect->type}).first->second, buff.id);
        stack.OnAdd(*effect, caster);
    }
}

void StatusBuffer::OnRound() {
    for (const auto& [id, held] : buffs_) {
        for (const auto& stack : held.stacks) stack->OnRound();
    }
}

bool StatusBuffer::OnTrigger(BuffEffectType kind, int occasion) {
    int64_t unused = 0;
    return OnTrigger(kind, unused, occasion);
}

int64_t StatusBuffer::Sum(BuffEffectType kind, int occasion) {
    int64_t sum = 0;
    OnTrigger(kind, sum, occasion);
    return sum;
}

bool StatusBuffer::OnTrigger(BuffEffectType kind, int64_t& amount, int occasion) {
    for (const int id : std::vector(Listed(kind))) {
        for (const auto& stack : NewestFirst(id)) {
            if (stack->stage != Stage::Held) continue;
            const bool usedUp = stack->OnTrigger(amount, occasion);
            // The stage is asked again because the trigger itself may have removed the stack,
            // which then has its DEL_BUFF entry already.
            if (usedUp && stack->stage == Stage::Held) {
                // This is no removal: the stack's changes stand, and its buff stays listed.
                Drop(*stack);
                holder_.Record(RecordType::DEL_BUFF, id);
            }
            if (IsSettled(kind, amount)) return true;
        }
    }
    return false;
}

// Asked after each stack that ran. The first one settles NODAM, NOCONTROL_TYPE and RELIVE, so a
// trigger runs at most one of their stacks, while a shield goes on to older stacks as long as some
// amount is left.
bool StatusBuffer::IsSettled(BuffEffectType kind, int64_t amount) const {
    switch (kind) {
        case BuffEffectType::BURN:
        case BuffEffectType::POISON: return holder_.IsDead();
        case BuffEffectType::SHIELD: return amount <= 0;
        case BuffEffectType::NODAM:
        case BuffEffectType::NOCONTROL_TYPE:
        case BuffEffectType::RELIVE: return true;
        default: return false;
    }
}

void StatusBuffer::OnRemove(BuffDelType pass) {
    // Collected first, because undoing a stack can change buffs_ while it is being walked.
    std::vector<int> due;
    for (const auto& [id, held] : buffs_) {
        if (held.delTime == pass) due.push_back(id);
    }
    for (const int id : due) {
        for (const auto& stack : NewestFirst(id)) {
            if (stack->CheckRemove(pass)) Remove(stack);
        }
    }
}

void StatusBuffer::RemoveBuff(int id) {
    for (const auto& stack : NewestFirst(id)) Remove(stack);
}

// Five candidates and a count of 2 mean that three are drawn and two dispelled; a count of 5 or
// more draws nothing. Buffs whose stacks are gone are candidates too and can use up part of the
// count.
void StatusBuffer::RemoveTypeBuff(BuffType type, int count) {
    std::vector<int> candidates;
    std::ranges::copy_if(EverHeld(type), std::back_inserter(candidates), CanBeDispelled);
    // The draws pick the buffs that are spared.
    while (std::ssize(candidates) > std::max(count, 0)) holder_.battle.TakeRandom(candidates);
    for (const int id : candidates) RemoveBuff(id);
}

void StatusBuffer::RemoveEffectBuff(BuffEffectType kind) {
    for (const int id : std::vector(Listed(kind))) {
        if (CanBeDispelled(id)) RemoveBuff(id);
    }
}

// Takes the pointer by value, since the caller's may lie in the very list that Drop erases from.
// Marking the stack Leaving first makes a second removal, called from its own OnRemove, do
// nothing.
void StatusBuffer::Remove(std::shared_ptr<FightBuff> stack) {
    if (stack->stage != Stage::Held) return;
    stack->stage = Stage::Leaving;
    const ConfigBuff& buff = stack->Buff();
    const bool lastStack = StacksOf(buff.id).size() <= 1;
    holder_.Record(RecordType::DEL_BUFF, buff.id);
    for (const int id : buff.fxId) {
        const auto effect = ConfigBuffEffect::Find(id);
        if (!effect) continue;
        const auto listed = buffEffects_.find(BuffEffectType{effect->type});
        // Unlisted before the effect is undone, so that code run by OnRemove no longer finds the
        // buff under this kind.
        if (lastStack && listed != buffEffects_.end()) std::erase(listed->second, buff.id);
        stack->OnRemove(*effect);
    }
    Drop(*stack);
}

// Compares addresses, as all stacks of a buff share its id. The emptied entry stays, so StackCount
// answers 0 instead of nothing.
void StatusBuffer::Drop(FightBuff& stack) {
    stack.stage = Stage::Gone;
    std::erase_if(buffs_.at(stack.Buff().id).stacks, [&](const auto& held) { return held.get() == &stack; });
}

void StatusBuffer::clearAllBuff() {
    buffs_.clear();
    buffEffects_.clear();
    buffList_.clear();
    debuffList_.clear();
}

}  // namespace lantern
