/*
 * Plays written replays through the arena state and checks what the player would see: the result
 * window, who is dead, and where team and camera stand. A test puts rows and a map in place, hands
 * SetReplay one text per wave, enters ARENA and steps frames until the renderer reaches a state.
 * The map's groups lie along z, the first at 0 and the second at 30, with position 0 standing 2
 * before its group and position 6 standing 2 beyond it. Speeds are measured at 30 frames a second,
 * so three frames are a tenth of a second.
 */
#include "config/rows/display.h"
#include "config/rows/dungeon.h"
#include "config/rows/play.h"
#include "config/rows/tower.h"
#include "model/fight_result.h"
#include "replays.h"
#include "support/engine/frames.h"
#include "support/game/presenter_test.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

using enum FightType;
using testing::Contains;

class Replays : public PresenterTest {
protected:
    Replays() {
        // A row of each kind, so that it serves as hero and as monster.
        PutRow(ConfigMonster{.id = hero, .resourceID = model, .jewelSkill = {0}, .attrID = 1});
        PutRow(ConfigMonsterGroup{.id = 1, .monsterCount = 3});
        PutRow(ConfigFuMo{.monsterid = 1});
        PutRow(ConfigKillStar{.uLimit = 99, .monGroup = 1});
        PutRow(ConfigTeamTower{.monGroup = 1});
        game->TeamTowerFloor = 0;
    }

    // One hero at 0 faces one at 6, and `entries` is the single step they play. `ownId` lets a
    // later wave bring another hero, by which a test can tell that the own team was replaced.
    std::string Wave(const std::string& entries, int ownId = hero) const {
        return Roles("attacker", ownId, {0}) + Roles("defender", hero, {6}) + Step(entries);
    }
    std::string Won() const { return Wave(Cast(0, attack, {6}) + HpFallsTo(6, 0)); }
    float Z(int position) const { return Actor(position).Object().Position().z; }
    /// Until the wave's first step is due.
    void StepToWave(int wave) const {
        StepUntil([&] { return renderer.Turn() == wave && renderer.State() == State::Waiting; });
        // State::End does not mean that the battle is over: tests call this for wave 2 and go on
        // to wave 3.
        StepUntil(State::End);
    }

    const int attack = ConfigMonster::Get(monster)->normalSkill;
};

TEST_F(Replays, EveryKindPlaysToItsResultWindow) {
    for (int number = 0; number <= static_cast<int>(STOWER); ++number) {
        const FightType type{number};
        if (!IsReplayed(type) || type == CREATEPLAYER) continue;
        SCOPED_TRACE(EnumName(type));
        SetReplay(type, {Won(), Won()});
        Enter(GameStatus::ARENA);
        Time::SetScale(8);
        PlayToEnd();
        // The window is handed the kind's own number, so one opened for the wrong kind fails.
        EXPECT_THAT(windows.TakeCalls(), Contains(fmt::format("FightResultUI_pvp.ShowResult({})", number)));
        EXPECT_FALSE(IsOpen("FightUI"));
    }
}

TEST_F(Replays, ASkipEndsOnceAndSparesTheNextReplay) {
    manager.fightStages = {{.type = PVP, .resultFunction = "ShowArena"}};
    // The skipped replay ends with 0 dead and the next one with 6 dead, so a death carried over
    // would show in the last two checks.
    SetReplay(PVP, {Wave(Cast(0, attack, {6}) + Cast(6, attack, {0}) + HpFallsTo(0, 0)), Won()});
    Enter(GameStatus::ARENA);
    StepUntil(State::Fight);
    game->fightInfo->SetGamePause(true);
    // The second skip comes when the first has had two frames to end the battle, and must not open
    // the result again.
    for (int taps = 0; taps < 2; ++taps) {
        game->fightInfo->JumpFight();
        game->fightInfo->SetGamePause(false);
        StepFrames(2);
    }
    EXPECT_THAT(windows.TakeCalls(), Contains("FightResultUI_pvp.ShowArena(4)").Times(1));
    EXPECT_EQ(CountOf("figure"), 0);

    SetReplay(PVP, {Won()});
    Enter(GameStatus::ARENA);
    PlayToEnd();
    EXPECT_FALSE(Actor(0).isDie);
    EXPECT_TRUE(Actor(6).isDie);
}

TEST_F(Replays, WavesWithoutASkillAndBeyondTheLastGroupAreShownToo) {
    SetMap("", /*groups=*/2);
    SetReplay(PVP, {Wave(HpFallsTo(6, 0)), Wave(HpFallsTo(6, 0)), Won(), Wave(HpFallsTo(6, 40))});
    Enter(GameStatus::ARENA);
    // With two groups, waves 3 and 4 stay at the last one: 30 - 2 = 28 for the own hero and 30 + 2
    // = 32 for the enemy.
    for (const int wave : {2, 3, 4}) {
        StepToWave(wave);
        EXPECT_FALSE(Actor(6).isDie);
        EXPECT_FLOAT_EQ(Z(0), 28);
        EXPECT_FLOAT_EQ(Z(6), 32);
    }
    PlayToEnd();
}

TEST_F(Replays, ALostWaveBringsTheNextOwnTeamToTheSameGroup) {
    const std::string lost = Wave(HpFallsTo(0, 0));
    SetReplay(FUMO, {lost, Wave(HpFallsTo(6, 0), lead), Wave(HpFallsTo(6, 0), lead)});
    Enter(GameStatus::ARENA);
    StepToWave(2);
    EXPECT_EQ(Actor(0).roleID, lead);
    // A lost wave does not advance the map, so the new hero stands at the first group: 0 - 2 = -2.
    // The win in wave 2 then leads on to 28.
    EXPECT_FLOAT_EQ(Z(0), -2);
    EXPECT_EQ(game->fightInfo->mineteamCount, 0);

    StepToWave(3);
    EXPECT_FLOAT_EQ(Z(0), 28);
    EXPECT_FLOAT_EQ(Z(6), 32);
    EXPECT_EQ(game->fightInfo->enemyteamCount, 2);
}

TEST_F(Replays, AnElevatorRideTurnsTheCameraAtTheSpeedOfTheMoveBeforeOrAtTheUsualOne) {
    // A turn of 10 degrees in the one-second move leaves 10 a second, or 1 in three frames. With
    // no turn before it the ride uses 50 a second, or 5 in three frames.
    const struct {
        float secondTurn;  // the second group's look, turned from the first's in the move's one second
        float degreesInThreeFrames;
    } cases[] = {{0, 5}, {10, 1}};
    for (const auto& [secondTurn, degreesInThreeFrames] : cases) {
        SCOPED_TRACE(secondTurn);
        SetMap(R"("mapManagerTransInfo": {"_1_TransType1": "AutoMove", "_2_TransType2": "ElevatorMoveBridge",
            "elevator2": 0})");
        SetReplay(PVP, {Won(), Won(), Won()});
        Enter(GameStatus::ARENA);
        const MapManager& map = *MapManager::Instance();
        // The anchors can be changed once Enter has brought the map, and must be before the first
        // move uses them.
        map.Group(1).view->targetcamRot = map.Group(0).view->targetcamRot + Vec3(0, secondTurn, 0);
        const AnchorGroup& third = map.Group(2);
        third.view->targetcamRot = {25, -20, 0};
        StepUntil([&] { return renderer.Turn() == 3 && renderer.State() == State::MoveToTargetPos; });
        const float before = renderer.rig.DegreesTo(third);
        StepFrames(3);
        EXPECT_NEAR(before - renderer.rig.DegreesTo(third), degreesInThreeFrames, 0.01);
        StepToWave(3);
        EXPECT_LT(renderer.rig.DegreesTo(third), 0.05);
    }
}

TEST_F(Replays, ABattleGoesOnWithTheWaitAndTurnThatTheLastLeftButRunsInAtTheUsualSpeed) {
    ConfigRoleResourceTable shown = *ConfigRoleResourceTable::Get(model);
    shown.bornAni = 10;  // fixed steps: half a second
    PutRow(shown);
    // Looked up anew at each call, because the second battle has a map of its own.
    const auto second = [] { return MapManager::Instance()->Group(1); };
    const auto turnSecondGroup = [&] {
        second().view->targetcamRot = MapManager::Instance()->Group(0).view->targetcamRot + Vec3(0, 10, 0);
    };
    // A move of ten seconds to the second group, which leaves a run of 3 a second and a turn of 1 degree a second.
    SetMap(R"("RunToTarTime": [1, 10, 1], "mapManagerTransInfo": {"_1_TransType1": "AutoMove"})");
    SetReplay(PVP, {Won(), Won()});
    Enter(GameStatus::ARENA);
    turnSecondGroup();
    PlayToEnd();

    SetMap(R"("mapManagerTransInfo": {"_0_runIntoSceneType": "ElevatorBorn", "elevator0": 0,
        "_1_TransType1": "ElevatorMoveBridge", "elevator1": 0})");
    SetReplay(PVP, {Won(), Won()});
    Enter(GameStatus::ARENA);
    turnSecondGroup();
    const auto moving = [&] { return renderer.State() == State::MoveToTargetPos; };
    const auto lift = MapManager::Instance()->mapManagerTransInfo.ElevatorObj0;
    // The team's root hangs under the lift during the ride, so the count runs from here until the
    // team sets off. The 10 fixed steps of its appearance are half a second, or 15 frames.
    StepUntil([&] { return renderer.roots.RoleManagerMoveRoot->Parent() == lift; });
    int rideFrames = 0;
    for (; !moving(); ++rideFrames) StepFrames();
    EXPECT_EQ(rideFrames, Time::framesPerSecond / 2) << "nothing was left to wait for but the team's appearance";

    // Down from the lift, at 20 a second.
    const auto way = [&] {
        return glm::distance(Actor(0).Object().Position(), renderer.Anchors().Slot(true, 0).Position());
    };
    const float lifted = way();
    StepFrames(3);
    EXPECT_NEAR(lifted - way(), 2, 0.01);

    StepUntil([&] { return renderer.Turn() == 2 && moving(); });
    const float turn = renderer.rig.DegreesTo(second());
    StepFrames(3);
    // The turn is still the first battle's: 10 degrees in ten seconds make 0.1 in three frames,
    // although the run above was back at 20 a second and not 3.
    EXPECT_NEAR(turn - renderer.rig.DegreesTo(second()), 0.1, 0.01);
}

TEST_F(Replays, EveryRunInAndTransferBringsTeamAndCameraToTheirAnchors) {
    // A move of 0 seconds must still bring the team to the second group. NotMove and PlayAnim keep
    // wave 2 at the first, hence their group of 0.
    const struct {
        const char* runIn;
        const char* transfer;
        const char* seconds;
        float group;  // its z
    } cases[] = {
        {"RunIntoScene", "AutoMove", "0", 30},
        {"LocalBorn", "NotMove", "1", 0},
        {"LocalBorn", "PlayAnim", "1", 0},
        {"ElevatorBorn", "ElevatorMoveBridge", "1", 30},
        {"RunIntoScenePlayAnim", "ElevatorMoveTogether", "1", 30},
    };
    for (const auto& [runIn, transfer, seconds, group] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", runIn, transfer));
        // Doubled braces come out of fmt as single ones.
        SetMap(fmt::format(R"("RunToTarTime": [1, {}, 1], "mapManagerTransInfo": {{"_0_runIntoSceneType": "{}",
            "_1_TransType1": "{}", "elevator0": 0, "elevator1": 0, "TransAnimClip0": "enter.json"}})",
                           seconds, runIn, transfer));
        SetReplay(PVP, {Won(), Won()});
        Enter(GameStatus::ARENA);
        StepToWave(1);
        EXPECT_NEAR(glm::distance(Actor(0).Object().Position(), Vec3(-2, 0, -2)), 0, 0.01);
        StepToWave(2);
        EXPECT_NEAR(glm::distance(Actor(0).Object().Position(), Vec3(-2, 0, group - 2)), 0, 0.01);
        EXPECT_NEAR(glm::distance(renderer.rig.MainCameraRoot->Position(), Vec3(0, 0, group)), 0, 0.5);
        EXPECT_TRUE(Actor(0).RoleAni->IsPlaying("stand"));
    }
}

}  // namespace
}  // namespace lantern
