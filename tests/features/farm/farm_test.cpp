/*
 * Builds a small farm scene from JSON, enters it through the game's state machine and drives it
 * with server answers, Lua calls and a clock set by hand. The harvest tests follow one loop: an
 * answer sets the next harvest time, a fixed step after that time sends a request, and no further
 * request may go until the next answer. Requests pile up until they are taken, so each check also
 * empties the list for the next one. The last test needs no scene and computes a crop's yield
 * directly from table rows.
 */
#include "base/text.h"
#include "config/rows/hero.h"
#include "config/rows/manor.h"
#include "core/game_manager.h"
#include "core/states/manor_state.h"
#include "effects/spinners.h"
#include "features/farm/manor_manager.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "model/manor.h"
#include "platform/device/clock.h"
#include "support/engine/frames.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Names and order matter here: the manager finds its field and camera by name, and scripts choose
// a plant by its place in `plants`, counting from 1. There is a single field, which makes every
// index except 0 one without a field.
constexpr const char* farmScene = R"({
    "components": [{"class": "ManorManager", "fields": ["field"], "cameraobj": "eye", "camerapos2": [7, 8, 9],
                    "plants": [{"template": "rice.json"}, {"template": "tea.json"}]}],
    "children": [
        {"name": "eye", "localPosition": [0, 5, 0], "components": [
            {"class": "AnimationPlayer", "clips": {"fly1": "fly.json"}}, {"class": "ManorAniEvent"}]},
        {"name": "sails", "components": [{"class": "rotatingX"}, {"class": "ManorFindWindCar"}]},
        {"name": "field", "localPosition": [3, 0, 0], "children": [
            {"name": "mesh_earth_01"}, {"name": "mesh_earth_02"}, {"name": "mesh_closed"}]}]})";
// Lowers the camera from y 5 to y 1 in 0.2 seconds and sends its event at the end of the flight.
constexpr const char* flight = R"({"tracks": [{"field": "localPosition.y", "keys": [[0, 5], [0.2, 1]]}],
                                   "events": [{"time": 0.2, "message": "OpenManorWindmill"}]})";

class FarmScene : public HandlerTest {
protected:
    // Theme row, cached template and recorder must be in place before the state changes, because
    // entering the manor builds the scene at once and the manager is used on the very next line.
    FarmScene() {
        PutRows<ConfigManorTheme>({{.id = 1, .path = "Meadow"}});
        windows.CacheTemplate(PrefabsFactory::SCENE, "Meadow", farmScene,
                              {{"rice.json", "{}"}, {"tea.json", "{}"}, {"fly.json", flight}});
        windows.AddRecorder("Manor_HomeUI");
        lua.Run("farm = game.manorinfo[0] farm.theme = 1");
        GameManager::Instance().SetState(std::make_shared<Manorstate>());
        GameManager::Instance().ChangeState(GameStatus::MANOR);
        scene = &ManorManager::Instance()->Object();
        // Entering asks for the friend list. Taking that request here lets each test begin with an
        // empty list.
        EXPECT_THAT(TakeRequests(), ElementsAre("send PBFriendListRequest {type: 7}"));
    }

    Ref<SceneObject> scene;
};

TEST_F(FarmScene, AFieldShowsItsEarthAndItsLatestPlant) {
    // The cases run on the same scene, so each starts from what the one before left. Field 5 does
    // not exist and changes nothing. Plant 2 is the tea; in the next case plant 0 leaves it
    // standing, and plant 1 then replaces it with rice.
    const std::pair<const char*, const char*> cases[] = {
        {"5, 1, 1", "field mesh_earth_01 mesh_closed"},
        {"0, 1, 2", "field mesh_earth_02 tea"},
        {"0, 2, 0", "field mesh_earth_02 tea"},
        {"0, 0, 1", "field mesh_earth_01 mesh_closed rice"},
    };
    for (const auto& [arguments, expected] : cases) {
        lua.Run(fmt::format("farm:SetFieldState({})", arguments));
        StepFrames();
        std::vector<std::string> shown;
        for (const auto& part : scene->Require("field")->Tree()) shown.push_back(part->name);
        EXPECT_EQ(Join(shown, " "), expected);
    }
    EXPECT_EQ(scene->Require("field/rice")->Position(), Vec3(3, 0, 0));
}

TEST_F(FarmScene, OneHarvestIsAskedForInEachPeriodWhileTheSceneStands) {
    // Times are offsets from world::now, not from the previous call. Three fixed steps are run so
    // that a request repeated on every step would show up as more than one.
    const auto requestsAt = [&](int64_t time) {
        Clock::Instance().SetNow(world::now + time);
        StepFixed(3);
        return TakeRequests();
    };
    const auto nextAt = [](int64_t time) {
        Dispatch({"PBManorHarvestResponse", fmt::format("nextTime: {}", world::now + time)});
    };
    nextAt(1000);
    EXPECT_THAT(requestsAt(999), IsEmpty());
    EXPECT_THAT(requestsAt(1000), ElementsAre("send PBManorHarvestRequest {}"));
    // Still overdue, but the request sent at 1000 has had no answer, so nothing more is sent.
    EXPECT_THAT(requestsAt(5000), IsEmpty());

    GameManager::Instance().ChangeState(GameStatus::OPERA);
    StepFrames();
    // A harvest that is already due arrives after the scene is gone. With no manager standing, no
    // step asks for it.
    nextAt(0);
    EXPECT_THAT(requestsAt(6000), IsEmpty());
    ExpectValues({{"ManorManager.Instance", "nil"}});
    // Both calls normally act on the scene; here they run while ManorManager.Instance is nil.
    lua.Run("farm:SetManorState(1) Database.SetWindCar(5)");
}

TEST_F(FarmScene, ComingBackWhenTheHarvestIsDueAsksOnceAndThenOnePeriodLater) {
    constexpr int64_t period = 60'000;
    Dispatch({"PBManorHarvestResponse", fmt::format("nextTime: {}", world::now + 1000)});
    GameManager::Instance().ChangeState(GameStatus::OPERA);
    StepFrames();
    // The harvest fell due at +1000 while the player was away, and the return is at +5000.
    // Entering sends only the friend list request; the overdue harvest is asked for by the first
    // fixed step.
    const int64_t back = world::now + 5000;
    Clock::Instance().SetNow(back);
    GameManager::Instance().ChangeState(GameStatus::MANOR);
    EXPECT_THAT(TakeRequests(), ElementsAre("send PBFriendListRequest {type: 7}"));

    StepFixed();
    EXPECT_THAT(TakeRequests(), ElementsAre("send PBManorHarvestRequest {}"));
    lua.Run("farm.updatestate = true");  // as the home window does when it opens, before the answer
    StepFixed(3);
    EXPECT_THAT(TakeRequests(), IsEmpty());

    Dispatch({"PBManorHarvestResponse", fmt::format("nextTime: {}", back + period)});
    // One millisecond before the new time nothing may go out; at the exact time one request does.
    Clock::Instance().SetNow(back + period - 1);
    StepFixed(3);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Clock::Instance().SetNow(back + period);
    StepFixed(3);
    EXPECT_THAT(TakeRequests(), ElementsAre("send PBManorHarvestRequest {}"));
}

TEST_F(FarmScene, EachHarvestAnswerLetsOneMoreRequestGoWhenTheHarvestIsStillDue) {
    const auto due = fmt::format("nextTime: {}", world::now);
    Dispatch({"PBManorHarvestResponse", due});
    StepFixed();
    EXPECT_THAT(TakeRequests(), ElementsAre("send PBManorHarvestRequest {}"));
    // Either kind of answer, a repeated past time or a refusal, ends the wait for the pending
    // request. As the harvest is still due, exactly one new request follows, even over three
    // steps.
    const std::pair<std::string, const char*> answers[] = {
        {due, ""},                                         // the same harvest time again, and still past
        {R"(result: "busy")", "farm.updatestate = true"},  // refused; the home window opens again
    };
    for (const auto& [answer, thenScript] : answers) {
        Dispatch({"PBManorHarvestResponse", answer});
        lua.Run(thenScript);
        StepFixed(3);
        EXPECT_THAT(TakeRequests(), ElementsAre("send PBManorHarvestRequest {}")) << answer;
    }
}

TEST_F(FarmScene, LoggingOutLeavesTheSceneWithoutAskingForTheHarvest) {
    // The harvest is due at the moment of logging out, so a scene that went on stepping would send
    // its request after the disconnect.
    Dispatch({"PBManorHarvestResponse", fmt::format("nextTime: {}", world::now)});
    GameManager::Instance().backToLogin();
    StepFixed(3);
    EXPECT_THAT(TakeRequests(), ElementsAre("disconnect"));
}

TEST_F(FarmScene, ScriptsMoveTheCameraAndTheWindmill) {
    windows.AddRecorder("Manor_WindmillUI");
    // The clip is found by joining name and number, 'fly' and 1 giving "fly1". Half a second takes
    // it past its event at 0.2, which opens the windmill window. The speed 30 reaches the sails
    // with its sign turned.
    lua.Run("farm:SetManorCamAni('fly', 1) Database.SetWindCar(30)");
    StepSeconds(0.5F);
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("Manor_WindmillUI.SetParame(0)"));
    EXPECT_EQ(scene->Require("sails")->Get<rotatingX>()->XrotaSpeed, -30);

    // Each pass starts the flight again and then sets a state, which has to win over the running
    // clip. States 1 and 3 put the camera at `camerapos2`, and state 0 returns it to where the
    // scene placed it, at y 5.
    for (const auto& [state, place] : {std::pair(1, Vec3(7, 8, 9)), {3, Vec3(7, 8, 9)}, {0, Vec3(0, 5, 0)}}) {
        lua.Run(fmt::format("farm:SetManorCamAni('fly', 1) farm:SetManorState({})", state));
        StepFrames(2);
        EXPECT_EQ(scene->Require("eye")->LocalPosition(), place);
    }
}

TEST(FarmYield, EveryBonusMultiplies) {
    constexpr int farmer = 20106;
    world::PutTables();
    // Copies a complete hero row and changes only its ids, so the farmer has valid values in all
    // other columns. The tables must be filled first, or there is no row to copy.
    ConfigHero farmersRow = *ConfigHero::Get(world::mage);
    farmersRow.id = farmersRow.specialId = farmer;
    PutRow(farmersRow);
    PutRows<ConfigHeroSkill>({{.id = 990, .group = farmer, .spParam1 = 2500}});
    PutRows<ConfigManorCrops>({{.id = 1, .outId = 1025, .outNum = 7}, {.id = 2, .outId = 5, .outNum = 7}});
    PutRows<ConfigManorFieldUp>({{.id = 1, .upAdd = 10000}});
    PutRows<ConfigManorTheme>({{.id = 1, .add = 4000}, {.id = 2, .add = 6000}});
    PutRows<ConfigManorSkill>({{.id = 2, .type = 4, .level = 2, .param = 5000},
                               {.id = 1, .type = 4, .level = 1},
                               {.id = 3, .type = 7, .level = 1}});
    PutGlobals({{38004, 10000}});
    world::Enter();

    ManorInfo farm;
    farm.fields.Set(0, Hold(Fieldinfo{.level = 1}));
    // Bonuses are in ten-thousandths. The field's 10000 leaves the 7 as it is, so it acts as a
    // factor of 1, not as an addition.
    EXPECT_EQ(farm.GetManorCropsCount(1, 0), 7 * 60);
    farm.skills.Set(4, 1);
    // The list holds the rows of the type from the farm's own level upwards: two at level 1, one
    // at level 2.
    EXPECT_EQ(farm.GetconfigManorSkill(4).Count(), 2);
    farm.skills.Set(4, 2);
    EXPECT_EQ(farm.GetconfigManorSkill(4).Count(), 1);
    // 7 × 1.5 is 10.5, cut to 10 before the multiplication by 60. Crop 2 yields another item and
    // gets nothing from this skill.
    EXPECT_EQ(farm.GetManorCropsCount(1, 0), 10 * 60);
    EXPECT_EQ(farm.GetManorCropsCount(2, 0), 7 * 60);
    // The two themes are added together first, 4000 + 6000, which doubles the yield: 7 × 1.5 × 2 =
    // 21. An end time equal to now no longer counts; one millisecond later it does, and 21 becomes
    // 42.
    farm.themes = {1, 2};
    farm.wuguend = world::now;
    EXPECT_EQ(farm.GetManorCropsCount(1, 0), 21 * 60);
    ++farm.wuguend;
    EXPECT_EQ(farm.GetManorCropsCount(1, 0), 42 * 60);
    Session()->bagInfo->GetHeroInfo(farmer)->haveThisHero = true;
    // The farmer's 2500 adds a quarter: 42 × 1.25 = 52.5, cut to 52.
    EXPECT_EQ(farm.GetManorCropsCount(1, 0), 52 * 60);
}

}  // namespace
}  // namespace lantern
