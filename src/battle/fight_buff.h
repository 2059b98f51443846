#pragma once

#include <cstdint>
#include <map>

#include "battle/buff_codes.h"
#include "battle/record.h"
#include "config/rows/buff.h"

namespace lantern {

class FightRole;

/// One stack of a buff on its holder.
class FightBuff {
public:
    FightBuff(ConfigBuff::Ptr row, FightRole& holder) : row_(std::move(row)), holder_(holder), last_(row_->time) {}

    const ConfigBuff& Buff() const { return *row_; }

    void OnRound() { --last_; }
    bool CheckRemove(BuffDelType pass) const { return pass != BuffDelType::ACTION_END || last_ <= 0; }

    /// Sets one of its effects up.
    void OnAdd(const ConfigBuffEffect& effect, FightRole& caster);
    /// Runs all its effects, whichever kind was triggered, up to one that uses the stack up; answers whether one did.
    /// `amount` is the damage, sum or position being worked out; `occasion` the moment, skill type or attribute.
    bool OnTrigger(int64_t& amount, int occasion);
    /// Undoes what one of its effects changed.
    void OnRemove(const ConfigBuffEffect& effect);

    /// Effects run skills, which add and remove stacks in turn; this tells a pass which of its stacks are still there.
    enum class Stage { Held, Leaving, Gone };
    Stage stage = Stage::Held;

private:
    int64_t InitialState(const ConfigBuffEffect& effect, FightRole& caster) const;
    bool Run(const ConfigBuffEffect& effect, int64_t& state, int64_t& amount, int occasion);
    void ApplyChange(const ConfigBuffEffect& effect, int64_t& applied, int occasion);
    bool Nullify(int64_t& hitsLeft, RecordAtkState shown);
    bool Absorb(int64_t& shield, int64_t& damage);
    void Revive(int hpShare, int rage);

    ConfigBuff::Ptr row_;
    FightRole& holder_;
    int last_;                           ///< rounds left
    std::map<int, int64_t> buffParams_;  ///< the state of each effect that has been set up, by its row
};

}  // namespace lantern
