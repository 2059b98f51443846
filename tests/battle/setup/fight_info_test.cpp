/*
 * Checks which calls FightInfo passes on to the fight window, and what it logs when there is none.
 * The fixture opens a recording window and hands it to FightInfo; each test then drives FightInfo
 * and reads the calls back in order.
 */
#include "battle/setup/fight_info.h"

#include "config/rows/global.h"
#include "support/base/errors.h"
#include "support/game/presenter_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FightWindow : PresenterTest {
    // The body runs after the member initialisers, so info is already bound although it is
    // declared further down.
    FightWindow() { info.fightWindow = windows.Open("FightUI"); }

    static std::shared_ptr<RecordAttack> CooldownAt(uint8_t position) {
        return std::make_shared<RecordAttack>(RecordAttack{.position = position, .type = RecordType::CD_CHANGE});
    }

    FightInfo& info = *game->fightInfo;
};

TEST_F(FightWindow, HearsOnlyOfTheTeamSkillsThatTheBattleAccepts) {
    // Only ready passes both conditions: tooDear is in the team's skill list but costs 9999, and
    // foreign has a row but is not in the list.
    constexpr int ready = 950, tooDear = 951, foreign = 952;
    PutRow(ConfigSkill{.id = tooDear, .type = 7, .energyCost = 9999});
    PutRow(ConfigSkill{.id = foreign, .type = 7});
    ASSERT_TRUE(fight.SetUpBattle(FightType::NORMAL));
    fight.Attackers().skillList = {tooDear, ready};
    fight.Start();

    for (const int skill : {tooDear, foreign, ready}) info.AddUseFormation(skill);
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("FightUI.UseSkill(950)"));
}

TEST_F(FightWindow, HearsOfTheOwnCooldownsAndGetsItsEnergyBeforeAReset) {
    PutRow(ConfigGlobal{.id = 5001, .param = 30});
    // The defender's cooldown comes first and must leave no call behind.
    info.UpdateGoldSkillInfo(CooldownAt(defenderFormationPosition));
    info.UpdateGoldSkillInfo(CooldownAt(attackerFormationPosition));
    info.ResetGoldSkillInfo();
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("FightUI.UpdateGoldSkillInfo(<RecordAttack>)",
                                                 "FightUI.SetTeamRange(30)", "FightUI.ResetGoldSkillInfo()"));
}

TEST_F(FightWindow, WhenAbsentIsReportedOnlyAsTheDebugSwitchesSay) {
    info.fightWindow = nullptr;
    manager.ShowErrorData = false;
    manager.ShowFightData = true;
    LogCapture log;
    info.SetRoundNum(2);
    info.ResetGoldSkillInfo();
    info.SetTeamRange(5);
    info.ShowFaZhenSkill();
    // With these switches the round number and the reset stay silent, and the reset does not
    // report the SetTeamRange it would otherwise make.
    EXPECT_THAT(log.errors, ElementsAre("战斗ui未加载！SetTeamRange", "战斗ui未加载！ShowFaZhenSkill"));
    EXPECT_THAT(windows.TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace lantern
