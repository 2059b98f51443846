#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_setup.h"
#include "battle/fight_team.h"
#include "battle/skill_codes.h"
#include "battle/sync_random.h"

namespace lantern {

/// The points of a battle at which the guide has something to say.
enum class GuideCue { None, SecondRoundOfFirstWave, SecondRoundOfSecondWave };

struct BattleStep {
    std::shared_ptr<RecordRound> record;  ///< never null; empty when nothing happened
    GuideCue cue = GuideCue::None;
};

/// What the bars of a surviving own combatant show after the rest between two waves.
struct RestedRole {
    int position = 0;
    int rage = 0;
    std::optional<int64_t> hp;  ///< only in the fight types that heal between waves
};

struct WaveChange {
    std::shared_ptr<RecordTurn> wave;  ///< the roles as they stood before the rest
    std::vector<RestedRole> rested;
};

/// One simulated battle. The same set-up, generator and tables always give the same record:
///
///     battle.Start();
///     for (;;) switch (battle.CheckEnd()) {
///         case FightResult::NONE: Show(battle.Step()); break;
///         case FightResult::NEXT: Show(battle.NextWave()); break;
///         default: return;
///     }
///
/// Faulty tables make an operation throw; the battle stays safe to use, but no longer matches the server's.
class Battle {
public:
    Battle(BattleSetup setup, SyncRandom generator);
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    // Driving

    /// Starts the first wave. What its opening skills do is in `CurrentStep`, and in no step that is sent.
    void Start();
    /// How the battle stands. On NEXT the waiting team has come in, and `NextWave` must follow.
    FightResult CheckEnd();
    BattleStep Step();
    /// Rests the first side and starts the next wave, whose opening entries are then in `CurrentStep`.
    WaveChange NextWave();
    /// Moves the counters on to the next wave, which is all that a replay needs.
    void setNextTurn();

    FightTeam& Attackers() { return attackers_; }
    FightTeam& Defenders() { return defenders_; }
    int Turn() const { return turn_; }
    int Round() const { return round_; }
    /// The role steps taken in this round.
    int Count() const { return count_; }
    /// The first side's dead at the last `CheckEnd`.
    int FailCount() const { return failCount_; }
    /// Whether the next `Step` is that of the team skills.
    bool IsTeamSkillStepDue() const { return !IsRoundOver() && !IsRoleStepDue(); }
    bool IsPk() const { return setup_.isPk; }
    /// The step last written.
    const std::shared_ptr<RecordRound>& CurrentStep() const { return recordRound_; }
    /// A wave record of both sides as they stand, without steps.
    std::shared_ptr<RecordTurn> WaveRecord() const;
    /// The team skills that either side has cast.
    const std::vector<UseSkillInfo>& SkillUses() const { return skillUses_; }
    const DamageTally& DamDic() const { return setup_.damDic; }
    const DamageTally& EnemyDamDic() const { return setup_.enemyDamDic; }

    // For the rules

    FightTeam& GetTargetTeam(const FightRole& role, AtkTarget side);
    void AddFormationEnergy(const FightRole& role, int energy);
    void Tally(const FightRole& striker, int64_t damage);
    /// Appends an entry to the current step.
    std::shared_ptr<RecordAttack> AddRecord(int position, RecordType type, int64_t delta, int64_t last = 0);

    /// The draw that a chance is compared with.
    int Roll() { return random.NextInt(fullRate); }
    /// Draws, even for a chance that is nil or certain.
    bool Passes(int64_t chance) { return Roll() < chance; }
    template <class T>
    T TakeRandom(std::vector<T>& candidates) {
        const int index = random.NextInt(static_cast<int>(candidates.size()));
        T taken = At(candidates, index);
        candidates.erase(candidates.begin() + index);
        return taken;
    }

    /// Held while a skill or buff runs. Throws before those that trigger each other without end exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(Battle& battle);
        ~Nesting() { --battle_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Battle& battle_;
    };

    SyncRandom random;
    FightRole* counterRole = nullptr;  ///< who has earned a counter-attack in this action
    // Each side earns energy once per action, for dealing and for taking a hit.
    bool addEnergy = false;
    bool addEnemyEnergy = false;

private:
    FightRole& Enlist(const RoleSheet& sheet);
    FightTeam Enlist(const TeamSetup& setup);
    FightTeam& Other(const FightTeam& side) { return &side == &attackers_ ? defenders_ : attackers_; }
    void SelFormationTarget(FightTeam& side);
    void SelFirstAtk();
    void OpenStep();
    FightResult Outcome() const;
    std::vector<RestedRole> RestAttackers();

    bool IsRoundOver() const { return attackers_.HasActed() && defenders_.HasActed(); }
    bool IsRoleStepDue() const;
    void RoleStep();
    void CounterAttack(FightRole& actor);
    void UseAutoFormationSkill();
    void EndOfRound();
    void RoundEndBuffCheck();
    void ClearAllCD();
    void ReplaceHero();
    GuideCue CueOfNewRound() const;

    BattleSetup setup_;            ///< loses each waiting team as it comes in, and keeps the tallies
    std::deque<FightRole> roles_;  ///< everybody who has taken part
    FightTeam attackers_;
    FightTeam defenders_;
    FightTeam* curTeam_ = &attackers_;  ///< the side to act next
    std::shared_ptr<RecordRound> recordRound_ = std::make_shared<RecordRound>();
    std::vector<UseSkillInfo> skillUses_;
    int turn_ = 1;
    int round_ = 1;
    int count_ = 0;
    int failCount_ = 0;
    bool useFormation_ = false;  ///< the team skills have had their step since the last role step
    int depth_ = 0;
};

}  // namespace lantern
