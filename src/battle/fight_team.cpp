/*
 * Keeps a side's order of action and its formation skills. Two separate cursors run over the
 * slots: Next goes through them once, while FormationTarget wraps round. Formation skills are cast
 * by formationRole; AutoSkill tries a requested one before choosing for itself.
 */
#include "battle/fight_team.h"

#include <algorithm>
#include <utility>

#include "battle/casting.h"

namespace lantern {
namespace {

bool IsAlive(const FightRole* role) {
    return role && !role->IsDead();
}

}  // namespace

bool FightTeam::IsWipedOut() const {
    // Empty slots are null and count as not alive, so a side without roles is wiped out too.
    return std::ranges::none_of(team, IsAlive);
}

int FightTeam::DeadCount() const {
    return static_cast<int>(std::ranges::count_if(team, [](const FightRole* role) { return role && role->IsDead(); }));
}

FightRole* FightTeam::Next() {
    while (!HasActed()) {
        // The cursor moves on past dead roles, so one revived after its slot was passed gets no
        // turn in this pass.
        FightRole* role = team[currIndex_++];
        if (IsAlive(role)) return role;
    }
    return nullptr;
}

FightRole* FightTeam::FormationTarget() {
    constexpr int probes = slotCount + 1;
    for (int probe = 0; probe < probes; ++probe) {
        // The cursor is kept between calls, so successive calls go round the living roles rather
        // than picking the first again.
        if (currForIndex_ >= slotCount) currForIndex_ = 0;
        FightRole* role = team[currForIndex_++];
        if (IsAlive(role)) return role;
    }
    ++currForIndex_;
    return nullptr;
}

bool FightTeam::AddUseFormation(int skillId) {
    if (std::ranges::find(skillList, skillId) == skillList.end()) return false;
    if (CheckUseFormationType(*formationRole, skillId) != TeamSkillState::Ready) return false;
    // Only noted here; AutoSkill casts it later. A newer request replaces one still waiting.
    useFormationId_ = skillId;
    return true;
}

int FightTeam::AutoSkill() {
    // A request that cannot be met now waits for a later step.
    if (useFormationId_ > 0 && SetEventGroup(*formationRole, useFormationId_)) return std::exchange(useFormationId_, 0);
    if (!autoUseSkill) return 0;
    // The list's order is its priority: the first skill that is not Unavailable decides the
    // outcome.
    for (const int skillId : skillList) {
        switch (CheckUseFormationType(*formationRole, skillId)) {
            case TeamSkillState::Ready: return SetEventGroup(*formationRole, skillId) ? skillId : 0;
            case TeamSkillState::LacksEnergy: return 0;  // save up for it
            case TeamSkillState::Unavailable: break;
        }
    }
    return 0;
}

}  // namespace lantern
