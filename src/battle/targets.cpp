#include "battle/targets.h"

#include <algorithm>
#include <initializer_list>

#include "base/sort.h"
#include "battle/battle.h"

namespace lantern {
namespace {

// A row is named by its first slot.
constexpr int frontRow = 0;
constexpr int backRow = laneCount;

/// The other slot of the same lane.
int Opposite(int slot) {
    return (slot + laneCount) % slotCount;
}

Targets FirstFound(Targets preferred, Targets otherwise) {
    return preferred.empty() ? std::move(otherwise) : std::move(preferred);
}

/// One side as a caster sees it: only the combatants that it can choose.
class SideInView {
public:
    SideInView(const FightRole& caster, const FightTeam& side) : lane_(LaneOf(caster.position)) {
        for (int slot = 0; slot < slotCount; ++slot) {
            if (side.team[slot] && side.team[slot]->isCanChoose(caster)) seen_[slot] = side.team[slot];
        }
    }

    void Collect(Targets& targets, int slot) const {
        if (seen_[slot]) targets.push_back(seen_[slot]);
    }
    Targets In(std::initializer_list<int> slots) const {
        Targets targets;
        targets.reserve(slots.size());
        for (const int slot : slots) Collect(targets, slot);
        return targets;
    }
    Targets All() const { return In({0, 1, 2, 3, 4, 5}); }
    Targets Row(int row) const { return In({row, row + 1, row + 2}); }

    /// The one nearest to the caster in `row`, or else in the other row.
    Targets Single(int row) const {
        const auto slot = Nearest(row);
        return slot ? In({*slot}) : Targets{};
    }
    /// The nearest lane, from the first combatant in it backwards.
    Targets Lane() const {
        const auto slot = Nearest(frontRow);
        return slot ? In({LaneOf(*slot), LaneOf(*slot) + backRow}) : Targets{};
    }

private:
    /// Within a row, the caster's own lane comes first and then the others in order.
    std::optional<int> Nearest(int preferredRow) const {
        for (const int row : {preferredRow, Opposite(preferredRow)}) {
            for (const int lane : {lane_, 0, 1, 2}) {
                if (seen_[row + lane]) return row + lane;
            }
        }
        return std::nullopt;
    }

    int lane_;
    std::array<FightRole*, slotCount> seen_{};
};

/// The caster's reference and its neighbours, which come from `side` whichever side the reference stands on.
Targets AroundReference(const FightRole& caster, const SideInView& side, AtkTargetType kind) {
    using enum AtkTargetType;
    if (!caster.atkRole || !caster.atkRole->isCanChoose(caster)) return {};
    Targets targets{caster.atkRole};
    const int slot = SlotOf(caster.atkRole->position);
    if (kind == TARGET_CROSSBORDER || kind == TARGET_LINEBORDER) {
        if (LaneOf(slot) > 0) side.Collect(targets, slot - 1);
        if (LaneOf(slot) < laneCount - 1) side.Collect(targets, slot + 1);
    }
    if (kind == TARGET_CROSSBORDER || kind == TARGET_ROW) side.Collect(targets, Opposite(slot));
    return targets;
}

Targets RandomOnes(Battle& battle, Targets candidates, int count) {
    if (count >= std::ssize(candidates)) return candidates;
    Targets picked;
    while (std::ssize(picked) < count) picked.push_back(battle.TakeRandom(candidates));
    return picked;
}

/// The `count` candidates with the lowest keys; among equals, the lower position.
template <class Key>
Targets Lowest(Targets candidates, int count, Key key) {
    // A lone candidate is not ranked: reading its attack could trigger its buffs.
    if (candidates.size() > 1) {
        SortBy(candidates, [&](FightRole* role) { return std::pair<int64_t, int>(key(*role), role->position); });
    }
    candidates.resize(std::clamp<int64_t>(count, 0, std::ssize(candidates)));
    return candidates;
}

Targets Without(Targets targets, int position) {
    std::erase_if(targets, [&](const FightRole* role) { return role->position == position; });
    return targets;
}

Targets BothSides(const FightRole& caster) {
    Targets everybody = SideInView(caster, caster.battle.Attackers()).All();
    std::ranges::copy(SideInView(caster, caster.battle.Defenders()).All(), std::back_inserter(everybody));
    return everybody;
}

}  // namespace

Targets FindTargetByKind(FightRole& caster, AtkTarget camp, AtkTargetType kind, int count) {
    using enum AtkTargetType;
    const SideInView side(caster, caster.battle.GetTargetTeam(caster, camp));
    switch (kind) {
        case SELF: return {&caster};
        case ALL: return side.All();
        case SINGLE: return side.Single(frontRow);
        case SINGLEBACK: return side.Single(backRow);
        case LINE: return FirstFound(side.Row(frontRow), side.Row(backRow));
        case LINEBACK: return FirstFound(side.Row(backRow), side.Row(frontRow));
        case ROW: return side.Lane();
        case RANDOM: return RandomOnes(caster.battle, side.All(), count);

        case ATKROLE:
        case TARGET:
        case TARGET_ROW:
        case TARGET_LINEBORDER:
        case TARGET_CROSSBORDER: return AroundReference(caster, side, kind);

        case ATK_HIGH:
            return Lowest(side.All(), count, [](auto& role) { return -role.GetFinalValue(FightValue::ATTACK); });
        case LIFE_HIGH: return Lowest(side.All(), count, [](auto& role) { return -role.curHP; });
        case LIFE_LOW: return Lowest(side.All(), count, [](auto& role) { return role.curHP; });
        case LIFE_HIGHPER: return Lowest(side.All(), count, [](auto& role) { return -role.HpShare(); });
        case LIFE_LOWPER: return Lowest(side.All(), count, [](auto& role) { return role.HpShare(); });
        case RAGE_HIGH: return Lowest(side.All(), count, [](auto& role) { return -role.rage; });
        case RAGE_LOW: return Lowest(Without(side.All(), caster.position), count, [](auto& role) { return role.rage; });
        default: return {};
    }
}

FightRole* GetRandRole(FightRole& caster) {
    Targets candidates = BothSides(caster);
    std::erase(candidates, &caster);
    return candidates.empty() ? nullptr : caster.battle.TakeRandom(candidates);
}

FightRole* GetRole(FightRole& caster, int position) {
    const Targets candidates = BothSides(caster);
    const auto found = std::ranges::find(candidates, position, &FightRole::position);
    return found == candidates.end() ? nullptr : *found;
}

}  // namespace lantern
