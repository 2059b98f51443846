#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/battle_setup.h"
#include "battle/status_buffer.h"

namespace lantern {

class Battle;
class FightRole;

using Targets = std::vector<FightRole*>;

/// A combatant in a battle, or the formation role of a side. It lives as long as its battle, dead or replaced.
class FightRole : public RoleSheet {
public:
    FightRole(Battle& owner, const RoleSheet& sheet) : RoleSheet(sheet), battle(owner) {}

    bool IsDead() const { return curHP <= 0; }
    /// Its hp as a rate of the maximum.
    int64_t HpShare() const;
    bool Has(BuffEffectType kind) const { return statusBuffer.hasBuffType(kind); }
    /// Stunned or frozen: it can neither act nor strike back.
    bool IsDisabled() const { return Has(BuffEffectType::STUN) || Has(BuffEffectType::FROZE); }
    bool isCanChoose(const FightRole& chooser) const;

    /// The value the rules use. Reading it triggers the HPVALUE buffs with all their effects, so never read two in
    /// one expression.
    int64_t GetFinalValue(FightValue id);
    /// The change that a skill or buff makes to an attribute, to hp or to rage.
    void AddValue(FightValue id, int amount);

    /// Answers whether it died of the change.
    bool changeHP(int64_t change, bool critical = false);
    /// Sets its hp to a rate of the maximum.
    void setPerHP(int64_t share);
    void ChangeRage(int change);
    /// As `ChangeRage`, but a NORAGE buff refuses all but losses.
    void GainRage(int change);

    /// The reset between waves; answers the new rage.
    int InitRoleAttr();
    /// The heal between waves; answers the new hp.
    int64_t AddTurnHp();

    /// Writes an entry about this role.
    void Record(RecordType type, int64_t delta, int64_t last = 0);
    void Record(RecordAtkState state) { Record(RecordType::ATKSTATE, static_cast<int>(state)); }

    Battle& battle;
    StatusBuffer statusBuffer{*this};
    std::map<int, int> skillRoundCount;  ///< casts this round, by skill
    std::map<int, int> skillCDTime;      ///< rounds of cooldown left, by skill
    int contac = 0;                      ///< extra actions owed
    /// The reference of several target kinds: who last struck it or, for a formation role, whom it aims at.
    FightRole* atkRole = nullptr;
    Targets pubTargetList;  ///< targets that one skill leaves for the next
    /// The entry that shows the targets of its last cast; a cast set off inside another one takes it over.
    std::shared_ptr<RecordAttack> showra;

private:
    int64_t HpWithinBounds(int64_t hp) const;
    bool DieUnlessRevived();
    int AfterCureDown(int heal);
};

}  // namespace lantern
