#pragma once

#include <deque>
#include <memory>

#include "battle/record.h"

namespace lantern {

class FightRenderer;
class ShowActor;
struct ConfigSkill;

/// Plays the entries of a step. All are shown at once, except that the rest waits for the hits of each skill.
class StepPlayer {
public:
    explicit StepPlayer(FightRenderer& renderer) : renderer_(renderer) {}

    void Begin(const RecordRound& step);
    void Stop();
    /// Every entry has been played; the last skill may still be moving.
    bool IsDone() const { return entries_.empty() && !awaitsSkill_; }

    /// Shows one of the entries that the opening skills of a wave have written.
    void PlayFirstFightRecordAttack(const RecordAttack& entry) const;

private:
    void CheckNextRecordAttack();
    void PlayCurRecordAttack(const std::shared_ptr<RecordAttack>& entry);
    void UseSkill(ShowActor& actor, const RecordAttack& entry);
    void ChangeRage(const RecordAttack& entry) const;
    void ChangeRole(const RecordAttack& entry) const;

    FightRenderer& renderer_;
    std::deque<std::shared_ptr<RecordAttack>> entries_;
    bool awaitsSkill_ = false;
};

/// Whether the skill opens with a cut-in.
bool showUseSkill(const ConfigSkill& skill);

}  // namespace lantern
