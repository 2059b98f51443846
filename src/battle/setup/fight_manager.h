#pragma once

#include <functional>
#include <memory>

#include "base/singleton.h"
#include "battle/battle.h"

namespace lantern {

/// What a replay hands out next: a step, or else the news that a wave is over.
struct ReplayStep {
    std::shared_ptr<RecordRound> record;
    std::shared_ptr<RecordTurn> finishedWave;
    std::shared_ptr<RecordTurn> nextWave;  ///< null when the finished wave was the last
};

/// The game's current battle, simulated or replayed, and its ties to the session. docs/battle.md shows how to drive it.
/// A set-up ends the life of the teams and roles of the battle before.
class FightManager : public Singleton<FightManager> {
public:
    FightManager();

    /// The start-fight answer seeds it, before the set-up.
    SyncRandom& Random() { return battle_->random; }

    // A simulated battle

    /// Builds the teams of this fight type or, in a test scene, the listed ones. When it cannot, it logs why and
    /// answers false: there is no battle then, and the caller must go home.
    [[nodiscard]] bool SetUpBattle(FightType type);
    /// The teams that `SetUpBattle` will build, for their assets to be loaded. Throws when it cannot.
    BattleSetup Preview(FightType type) const;
    void Start();
    /// Asked after every step; it keeps `FightInfo` and the gold-coin count up to date. After a quit it answers WIN
    /// and leaves `FightInfo` as it is.
    FightResult CheckEnd();
    /// The next step, which may be empty.
    std::shared_ptr<RecordRound> GetNormailFightRecordRound();
    /// The whole wave change, after `CheckEnd` has answered NEXT.
    WaveChange SetNewTurn();
    /// Hands over what the opening skills of the wave just started did. A replay has no such entries.
    List<std::shared_ptr<RecordAttack>> TakeOpeningEntries();
    /// The player's request for a team skill; false when it is refused.
    bool AddUseFormation(int skillId) { return Attackers().AddUseFormation(skillId); }
    const std::vector<UseSkillInfo>& SkillUses() const { return battle_->SkillUses(); }

    // A replay of the session's `arenaFightResult`, which it uses up

    /// As `SetUpBattle`.
    [[nodiscard]] bool SetUpReplay(FightType type);
    bool CheckArenaEnd(FightType type) const;
    ReplayStep GetNewRecordRound(FightType type);
    /// The waves of the last replay.
    int FightTurnCount() const { return fightTurnCount_; }

    // Either

    /// The wave being fought, for the presenter to show.
    const std::shared_ptr<RecordTurn>& CurrentWave() const { return wave_; }
    FightTeam& Attackers() { return battle_->Attackers(); }
    FightTeam& Defenders() { return battle_->Defenders(); }
    int Turn() const { return battle_->Turn(); }
    int Round() const { return battle_->Round(); }
    /// A replay leaves both tallies as the battle before left them.
    const DamageTally& DamDic() const { return battle_->DamDic(); }
    const DamageTally& EnemyDamDic() const { return battle_->EnemyDamDic(); }

private:
    bool SetUp(FightType type, const std::function<void(BattleSetup&)>& fill);
    void CheckGoldCoinInfo(FightResult result);
    ReplayStep CheckRecordRoundEnd(List<std::shared_ptr<RecordTurn>> waves);

    std::unique_ptr<Battle> battle_;  ///< never null; without teams when there is no battle
    std::shared_ptr<RecordTurn> wave_ = std::make_shared<RecordTurn>();
    FightType type_ = FightType::NONE;
    int fightTurnCount_ = 3;
};

}  // namespace lantern
