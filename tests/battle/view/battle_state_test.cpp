/*
 * Fights whole battles through the battle state and holds them to one rule: the report sent at the
 * end depends on the seed and the player's skill uses, not on how the battle was watched. The
 * fixture builds the config rows and the team; Start seeds the random and enters, and Play steps
 * frames to the end and hands back the request that reached the server. Other tests leave midway,
 * refuse the result, lose, take away the map or hold the battle with stories, then look at the
 * state, the windows or the report. The last one records a battle and plays it back in the arena.
 */
#include "assets/async_loader.h"
#include "battle/play_out.h"
#include "battle/view/story_hooks.h"
#include "config/rows/display.h"
#include "config/rows/dungeon.h"
#include "config/rows/mine.h"
#include "config/rows/play.h"
#include "config/rows/story.h"
#include "config/rows/tower.h"
#include "features/common/settings_stores.h"
#include "handlers/message_receive.h"
#include "model/dungeon.h"
#include "model/fairyland.h"
#include "model/fight_result.h"
#include "model/mine.h"
#include "model/record_conversion.h"
#include "model/spell.h"
#include "net/messages/fairyland.pb.h"
#include "net/messages/fight.pb.h"
#include "platform/device/files.h"
#include "support/base/errors.h"
#include "support/engine/frames.h"
#include "support/game/presenter_test.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

using enum FightType;
using protobuf::PBEndFightRequest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Two heroes with a team skill against three waves.
class ShownBattles : public PresenterTest {
protected:
    static constexpr int64_t seed = 77;
    static constexpr int teamSkill = 950;

    ShownBattles() {
        const auto hit = Group(AtkTarget::ENEMY, AtkTargetType::RANDOM, {Event(EffectType::DEF_LIFE_DAM, {1, 2000})});
        // PutSkill hands out the id, so the row is copied to the fixed `teamSkill` that Play taps.
        ConfigSkill row = *ConfigSkill::Get(PutSkill({.group = spell, .type = 7, .coldDown = 1}, {hit}));
        row.id = teamSkill;
        PutRow(row);
        for (int id = 1; id <= ConfigSkillEventGroup::Count(); ++id) {
            ConfigSkillEventGroup shown = *ConfigSkillEventGroup::Get(id);
            shown.showTarget = 1;
            PutRow(shown);
        }
        PutRow(ConfigAtkTypeModel{.id = spell, .atkModel = 6, .atkAllTime = 5, .beAtkTime = {2, 0, 0}, .isBlack = 1});
        PutRow(ConfigMonsterGroup{
            .id = 1, .enemy1 = {monster, monster}, .enemy2 = {0, monster}, .enemy3 = {monster, 0, monster}});
        game->SpellListInfo.Set(spell, Hold(SpellInfo{.attrs = {1}}));
        Team() = {.list = {Place(hero), Place(lead)}, .spells = {spell}, .formation = {0, 1}};
        game->CurrentFightChapterID = 1;
    }

    void Start() {
        // Seeded before Enter, so the battle's first draw already comes from `seed` and two runs
        // over the same rows draw the same numbers.
        fight.Random().SetSeed(seed);
        Enter(GameStatus::BATTLE);
        game->fightInfo->SetAutoState(false);
    }

    /// The player taps the team skill throughout the second wave. `disturb` runs before every frame.
    std::shared_ptr<PBEndFightRequest> Play(const std::function<void()>& disturb = [] {}) {
        Start();
        StepUntil([&] {
            if (renderer.HasEnded()) return true;
            // Tapped in each frame of wave 2. Which taps count is up to the battle; the first test
            // checks through skillinfo that at least one did.
            if (fight.Turn() == 2) fight.AddUseFormation(teamSkill);
            disturb();
            return false;
        });
        return Report();
    }

    std::shared_ptr<PBEndFightRequest> Report() {
        // Takes messages until the end request comes and drops the others, so a test that wants an
        // earlier one has to fetch it before calling this.
        for (;;) {
            const Envelope request = server.Receive();  // pings come in between
            if (request.cmd == CommandOf<PBEndFightRequest>()) return Decode<PBEndFightRequest>(request.body);
        }
    }
};

TEST_F(ShownBattles, SendTheSameBytesHoweverTheyAreWatched) {
    const auto first = Play();
    ASSERT_EQ(first->data().turnlist_size(), 3);
    ASSERT_GT(first->skillinfo_size(), 0);
    // The third number is 1 for a win and the last counts the own dead; the lost battle further
    // down expects 0 and 2 there.
    EXPECT_THAT(first->param(), ElementsAre(1, 101, 1, game->fightInfo->turnCount, 0));

    // Fights the battle again with nothing on screen, from the same seed and with the skill uses
    // that the watched one recorded. Equal bytes show that the renderer adds no draw and changes
    // no step.
    Battle unwatched(fight.Preview(NORMAL), SyncRandom(seed));
    protobuf::PBRecordInfo expected;
    StepsToWire(PlayOut(unwatched, fight.SkillUses()).turns, expected);
    EXPECT_EQ(Encode(first->data()), Encode(expected));

    for (const float speed : {0.5F, 1.5F, 9.0F}) {
        EXPECT_EQ(Encode(*Play([&] { Time::SetScale(speed); })), Encode(*first)) << "at speed " << speed;
    }
    int frame = 0;
    // Of 13 frames 5 run and 8 are paused: the remainder goes from 0 to 12, and 5 to 12 are above
    // 4.
    EXPECT_EQ(Encode(*Play([&] { game->fightInfo->SetGamePause(++frame % 13 > 4); })), Encode(*first)) << "with pauses";
}

TEST_F(ShownBattles, LeaveNothingBehindWhenLeftInMidSkill) {
    const auto first = Play();
    Enter(GameStatus::HOME);
    StepSeconds(2);
    // Counted after a full battle and the way home, so whatever a first battle leaves for good is
    // in the number already.
    const int objects = World::Instance().ObjectCount();

    for (const int model : {0, 1, 3, 4}) {
        SCOPED_TRACE(model);
        // With a length of 30 and its hit at 25, the skill is still running after the three frames
        // below, so leaving falls in the middle of it.
        PutRow(ConfigAtkTypeModel{.id = 1,
                                  .atkModel = model,
                                  .atkAllTime = 30,
                                  .beAtkTime = {25},
                                  .flyEffectId = "2",
                                  .isBlack = 1,
                                  .isHide = 1});
        Start();
        Time::SetScale(2);
        StepUntil(State::Fight);
        StepFrames(3);
        game->fightInfo->SetGamePause(true);
        game->fightInfo->SetExitFight();
        game->fightInfo->SetGamePause(false);
        StepUntil([&] { return manager.Status() == GameStatus::HOME; });
        StepSeconds(2);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(manager.skillCameraObj->IsActive());
        EXPECT_FALSE(manager.mainCamera->Object().Parent());
        EXPECT_LE(World::Instance().ObjectCount(), objects + 1);  // the arrow's template
    }
    // The row with id 1 still holds the long skill of the last case: how a skill looks must not
    // reach the report.
    EXPECT_EQ(Encode(*Play()), Encode(*first));
}

TEST_F(ShownBattles, EveryKindPlaysToItsEndAndReportsItsOwnNumbers) {
    PutRow(ConfigEliteDungeon{.id = 7, .monster = 1});
    PutRow(ConfigTower{.id = 0, .mgroup = 1});
    PutRow(ConfigMineSweeper{.id = 0, .monster = {1}});
    PutRow(ConfigDunMoney{.id = 1, .monster = monster});
    game->CurrentFightEliteChapterID = 2;
    game->CurrentFightEliteDungeonID = 7;
    game->min->tier = 1;
    // The opponent for FAIRYLAND comes from fairylandInfo; here it gets the attributes of the
    // player's own first hero.
    const auto opponent = Hold(protobuf::PBFightRole());
    opponent->set_hid(hero);
    *opponent->mutable_attrs() = Team().list[0]->attrs();
    *opponent->mutable_exattrs() = Team().list[0]->exattrs();
    game->fairylandInfo->oppo.Set(1, Hold(FairylandOppoInfo{.roleList = {opponent}, .heros = {hero}}));
    PutGlobals({{22004, 1000}});
    // The second number of a pair is how many parameters the kind reports. The first parameter is
    // the chapter set above, 2, for ELITEDUNGEON and 1 for the others.
    for (const auto& [type, count] :
         {std::pair{ELITEDUNGEON, 5}, {TOWER, 1}, {MINESWEEPER, 1}, {GOLDCOIN, 2}, {FAIRYLAND, 3}}) {
        SCOPED_TRACE(EnumName(type));
        game->CurrentFightTypeEnum = type;
        const auto report = Play([] { Time::SetScale(5); });
        EXPECT_EQ(report->type(), static_cast<int>(type));
        EXPECT_EQ(report->param_size(), count);
        EXPECT_EQ(report->param(0), type == ELITEDUNGEON ? 2 : 1);
        EXPECT_THAT(windows.TakeCalls(), Contains(fmt::format("FightUI.InitShowInfo({})", static_cast<int>(type))));
    }
}

TEST_F(ShownBattles, FormationRolesStandUnseenAndOutsideTheTeams) {
    manager.defaultHeroID = model;  // which would stand in for a formation role's model
    Start();
    StepUntil(State::End);
    // Two heroes and the first wave's two monsters; the formation roles at 100 and 101 add no
    // figure.
    EXPECT_EQ(CountOf("figure"), 4);
    for (const bool mine : {true, false}) {
        for (const auto& actor : renderer.actors.GetShowActorList(mine)) EXPECT_LT(actor->TmpID, 100);
    }
    for (const int position : {100, 101}) {
        EXPECT_EQ(Actor(position).Object().name, fmt::format("zhengfa{}", position));
        EXPECT_FALSE(Actor(position).hpbarManager);
    }
}

TEST_F(ShownBattles, ARefusedEndLeadsBackToTheCityOnceTheBattleHasEnded) {
    MessageReceive::setEvent();
    protobuf::PBEndFightResponse refusal;
    refusal.set_result("cheat");
    const auto leaving = [&] {
        // Looks at NextStatus as well, because a switch shows there before Status changes.
        return manager.Status() != GameStatus::BATTLE || manager.NextStatus() != GameStatus::BATTLE;
    };
    Start();
    StepUntil(State::Fight);
    server.Deliver(refusal);  // one meant for another battle
    StepUntil([&] { return renderer.HasEnded() || leaving(); });
    EXPECT_FALSE(leaving()) << "the battle was shown to its end";

    server.Deliver(refusal);
    StepUntil(leaving);
    EXPECT_EQ(manager.NextStatus(), GameStatus::HOME);
}

TEST_F(ShownBattles, ALossIsReportedWithItsDead) {
    PutRow(ConfigMonsterAttr{.id = 1, .health = 900000, .attck = 90000});
    EXPECT_THAT(Play()->param(), ElementsAre(1, 101, 0, testing::_, 2));
}

TEST_F(ShownBattles, OneThatCannotBeShownGivesWayToTheCity) {
    // A map made from an empty template has no MapManager, and that single error has to lead home.
    windows.AddTemplate(PrefabsFactory::MAPPREFAB, FightStage().mapName, "{}");
    LogCapture log;
    manager.SwitchThroughChange(GameStatus::BATTLE);
    StepUntil([&] { return manager.Status() == GameStatus::HOME; });
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("MapManager")));
}

TEST_F(ShownBattles, StoriesAndTheBossHoldTheBattleInTheirSlots) {
    // The opening; the first enemies; the first wave change; the second enemies; ...; the end.
    PutRow(ConfigDungeon{.id = 101, .monster = 1, .story = {1, 99, 2, 0, 0, 0, 3}, .bossModel = {0, 0, 55}});
    // Story 99 gets no row here, and its slot must pass without a pause: the next pause has to
    // belong to story 2.
    for (const int id : {1, 2, 3}) PutRow(ConfigStory{.id = id});
    Start();
    const auto expectHeld = [&](State state, const std::string& call) {
        StepUntil(state);
        StepSeconds(3);
        EXPECT_EQ(renderer.State(), state);
        EXPECT_THAT(windows.TakeCalls(), Contains(call));
    };
    expectHeld(State::Pause, "TalkUI.ShowTalkwords(1, 0)");
    CommonFunManager::TalkUICloseCheck();
    Time::SetScale(4);
    expectHeld(State::Pause, "TalkUI.ShowTalkwords(2, 0)");
    // A story runs at normal speed, and closing it gives back the 4 that was set before.
    EXPECT_EQ(Time::Scale(), 1);
    CommonFunManager::TalkUICloseCheck();
    EXPECT_EQ(Time::Scale(), 4);

    expectHeld(State::Show, "ShowBossUI.ShowBoss(55)");
    EXPECT_TRUE(Actor(7).isDie) << "the third wave waits for the show";
    CommonFunManager::ShowBossOver();

    expectHeld(State::Pause, "TalkUI.ShowTalkwords(3, 0)");
    EXPECT_TRUE(IsOpen("FightUI")) << "the end waits for the story";
    CommonFunManager::TalkUICloseCheck();
    EXPECT_EQ(Report()->param(2), 1);
}

TEST_F(ShownBattles, TheArtistsSceneRecordsTheOpeningBattle) {
    const int attack = ConfigMonster::Get(monster)->normalSkill;
    PutRow(ConfigHeroAttr{.id = 1, .health = 900, .attck = 400});
    manager.ShowType = GameSceneType::Art;
    // In the Art scene the two sides come from Attacks and Defenders1, and with this flag the
    // battle is written to the file read below.
    manager.saveFightRecord = true;
    manager.Attacks = {{.id = hero, .atkid = attack, .skillid = 0, .tianid = 0}};
    manager.Defenders1 = {{.id = monster, .atkid = attack, .skillid = 0, .tianid = 0}};
    Enter(GameStatus::BATTLE);
    PlayToEnd();
    const std::string file = ReadFile(AsyncLoader::Instance().UPDATE_PATH / "StreamingAssets/CG/moviefightmale.bytes");

    manager.ShowType = GameSceneType::GameScene;
    game->player->role = 1;
    game->CurrentFightTypeEnum = CREATEPLAYER;
    {
        LogCapture log;
        // Role 2 asks for a recording that was not put there, since the one just made belongs to
        // role 1.
        game->player->role = 2;
        manager.GetCreatePlayerFightRecordTurn();
        EXPECT_THAT(log.all, HasSubstr("没有假战斗数据！"));
        game->player->role = 1;
    }
    {
        LogCapture log;
        // One missing byte is enough for the recording to be refused, with a single error.
        windows.AddFile("CG/moviefightmale.bytes", file.substr(0, file.size() - 1));
        manager.GetCreatePlayerFightRecordTurn();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cut short")));
    }
    windows.AddFile("CG/moviefightmale.bytes", file);
    manager.GetCreatePlayerFightRecordTurn();
    Enter(GameStatus::ARENA);
    // Actor 6 is not there until the replay has built its teams, so the lookup is tested before
    // Actor(6) is used.
    StepUntil([&] { return renderer.actors.GetActorById(6) && Actor(6).isDie; });
    StepUntil([&] { return manager.Status() == GameStatus::HOME; });
}

}  // namespace
}  // namespace lantern
