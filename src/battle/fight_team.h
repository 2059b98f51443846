#pragma once

#include <array>
#include <vector>

#include "battle/fight_role.h"

namespace lantern {

/// One side of the current wave. Its roles belong to the battle.
class FightTeam {
public:
    std::array<FightRole*, slotCount> team{};  ///< null in an empty slot
    FightRole* formationRole = nullptr;
    std::vector<int> skillList;
    bool autoUseSkill = true;  ///< it casts its team skills unasked

    /// Visits the slots in order, each only if its combatant is alive when its turn comes.
    template <class Visit>
    void ForEachLiving(Visit visit) const {
        for (FightRole* role : team) {
            if (role && !role->IsDead()) visit(*role);
        }
    }
    bool IsWipedOut() const;
    int DeadCount() const;

    void BeginWave() { currForIndex_ = 0; }
    void BeginRound() { currIndex_ = 0; }
    bool HasActed() const { return currIndex_ >= slotCount; }
    /// The next combatant to act in this round; null when nobody is left.
    FightRole* Next();
    /// Whom the other side's formation role aims at next: the living, in rotation.
    FightRole* FormationTarget();

    /// Asks for a team skill at the next team-skill step. False when the side lacks it or cannot cast it now.
    bool AddUseFormation(int skillId);
    /// Casts the team skill asked for, or else the first that is ready. Answers the skill cast, or 0.
    int AutoSkill();

private:
    int currIndex_ = 0;
    int currForIndex_ = 0;
    int useFormationId_ = 0;
};

}  // namespace lantern
