/*
 * Tests how the figures of the city are built, replaced and taken away: the avatar, the hero that
 * follows it, the pet, the mount and the plates over their heads. A test changes the player's data
 * first and then calls the controller, directly or through the Lua manager. Models turn up only
 * after some frames, so they are looked at after StepFrames or Settle.
 */
#include "base/text.h"
#include "city/city_test.h"
#include "config/rows/hero.h"
#include "config/rows/player.h"
#include "model/team.h"
#include "net/messages/team.pb.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "support/base/errors.h"
#include "support/widgets/stage.h"

namespace lantern {
namespace {

TEST_F(CityTest, TheAvatarIsDressedForTheCity) {
    Settle();
    SceneObject& model = *control->playerObj;
    EXPECT_EQ(model.Require("skin")->Layer(), 12);
    EXPECT_EQ(model.Require("aura")->Layer(), 13);
    EXPECT_FALSE(model.GetInChildren<ParticleSystem>()->emitting);
    EXPECT_EQ(model.GetInChildren<SkinnedMeshRenderer>()->OwnMaterial()->GetVector("_LightPos"), Vec4(-40, 120, 0, 0));
    EXPECT_TRUE(control->Player->roleAni->IsPlaying("stand1"));
    EXPECT_EQ(control->Player->roleAni->Speed("stand1"), 0.75F);

    lua.Run("game.player.name = 'Eve'; manager:ChangeMine(); manager:ChangePlayerName()");
    // The hero is unchanged, so ChangeMine must keep the very same object; only the plate takes up
    // the new name.
    EXPECT_EQ(control->playerObj.Get(), &model);
    EXPECT_EQ(PlateOf(control->Player), "Eve");
}

TEST_F(CityTest, ALeadHeroOfNewerTablesGetsTheStandInAndIsToldOfOnce) {
    constexpr int newer = 29999;
    session->teamListInfo[0]->list[0]->set_hid(newer);
    // Spans both visits and the extra builds within each, so that the count at the end proves the
    // missing hero is logged once and not once per build.
    const LogCapture log;
    for (int visit = 0; visit < 2; ++visit) {
        Settle();
        ASSERT_TRUE(control->Player) << "visit " << visit;
        EXPECT_EQ(control->playerObj->name, "gunman");
        lua.Run("manager:CreateCityObj(); manager:ChangeMine()");
        GameManager::Instance().ChangeState(GameStatus::OPERA);
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
    const auto told = [](const std::string& line) { return line.find(std::to_string(newer)) != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(Split(log.all, '\n'), told), 1) << log.all;
}

TEST_F(CityTest, APetThatTheTablesLackLeavesEveryVisitACityToWalkIn) {
    constexpr int newer = 60999;
    session->player->ride = newer;
    GameManager::Instance().defaultHeroID = world::lead;
    windows.AddTemplate(PrefabsFactory::PET, "gunman", "{}");  // the default hero's, loaded on the first visit
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Captured anew on each visit: the failed load must be reported on the second one too.
        const LogCapture log;
        Arrive();
        StepFrames(framesToLoad);
        EXPECT_EQ(control->taskPos.Count(), 2);
        EXPECT_THAT(TakeRequests(), testing::Contains("send PBMainCityRequest {}"));
        EXPECT_EQ(control->PetNPC->Object().ChildCount(), 0);
        EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("not loaded")));
        GameManager::Instance().ChangeState(GameStatus::OPERA);
    }
}

TEST_F(CityTest, OnlyTheLatestOfSeveralChangesIsBuilt) {
    Arrive();
    // No frame passes between these calls, so the loads for 101 and 60001 are still under way when
    // 55 and 60002 replace them. Finding one child in each holder proves that the earlier models
    // were not added as well.
    lua.Run(R"(game.player.follow = 101; manager:ChangeMine(); game.player.follow = 55; manager:ChangeMine()
               game.player.ride = 60001; manager:ChangeRide(); game.player.ride = 60002; manager:ChangeRide())");
    StepFrames(framesToLoad);
    ASSERT_EQ(control->PlayerAgent->Object().ChildCount(), 1);
    EXPECT_EQ(control->playerObj->name, "stranger");
    ASSERT_EQ(control->PetNPC->Object().ChildCount(), 1);
    EXPECT_EQ(control->PetNPC->Object().Child(0)->name, "owl");
    EXPECT_EQ(PlateOf(control->PetNPC), "{0}'s {1}") << "it has no pet row";

    for (const auto& [state, clip] : {std::pair{PlayerState::run, "move"}, {PlayerState::stand, "stand"}}) {
        control->Player->ChangeState(state);
        StepFrames();
        EXPECT_TRUE(control->Player->roleAni->IsPlaying(clip)) << clip;
    }
}

TEST_F(CityTest, FollowerAndPetRunAfterTheAvatarAndStopNearIt) {
    session->player->ride = town::fox;
    Settle();
    control->AddFollow(world::knight);
    StepFrames(framesToLoad);
    EXPECT_EQ(PlateOf(control->NPC), "Ada's " + ConfigHero::Get(world::knight)->name);
    EXPECT_EQ(PlateOf(control->PetNPC), "Ada's Fox");

    control->PlayerAgent->Move({20, 0, 0});
    StepFrames(2);
    for (const auto& holder : {control->NPC, control->PetNPC}) EXPECT_TRUE(holder->roleAni->IsPlaying("move"));
    StepSeconds(6);
    for (const auto& holder : {control->NPC, control->PetNPC}) {
        EXPECT_EQ(holder->currState, PlayerState::stand);
        EXPECT_NEAR(glm::distance(holder->Object().Position(), Place()), 1.75, 0.35);
    }

    const auto plate = control->NPC->titleObj;
    lua.Run("game.player.follow = 0; game.player.ride = 0; manager:ChangeFollowHero(); manager:ChangeRide()");
    StepFrames();
    EXPECT_FALSE(plate);
    EXPECT_EQ(control->NPC->Object().ChildCount(), 0);
    // Setting ride to 0 leaves the pet where it is, whereas follow 0 empties the follower's
    // holder.
    EXPECT_EQ(control->PetNPC->Object().ChildCount(), 1);
}

TEST_F(CityTest, AMountComesWithItsRidingClipsAndGoesWithThem) {
    Settle();
    session->player->ride = town::fox;
    // The second call comes while the first mount is still loading; one call with -1 must be
    // enough to get rid of the mount.
    for (int i = 0; i < 2; ++i) control->CrateRide(town::fox);
    StepFrames(framesToLoad);
    EXPECT_EQ(control->RideObj->Parent(), control->playerObj);
    EXPECT_EQ(control->Player->roleAni->Speed("move"), 0.5F);
    control->CrateRide(-1);
    StepFrames();
    EXPECT_FALSE(control->RideObj);
    EXPECT_EQ(control->Player->playerAniStr[3], "");
}

TEST_F(CityTest, APlateShrinksWithDepthAndHidesWhenFarOrBehind) {
    Settle();
    const SceneObject& plate = *control->Player->titleObj;
    const auto seenFrom = [&](float depth) {
        control->bindCamera->Object().SetLocalPosition({0, 1.7F, -depth});
        StepFrames();
        return plate.IsActive() ? plate.LocalScale().x : 0;
    };
    // Full size at depth 4, a quarter at 20 and hidden at 34, which seenFrom gives as 0. Having 34
    // before 20 also shows that a hidden plate comes back.
    for (const auto& [depth, scale] : {std::pair{4.0F, 1.0F}, {34.0F, 0.0F}, {20.0F, 0.25F}}) {
        EXPECT_NEAR(seenFrom(depth), scale, 1e-4) << depth;
    }
    EXPECT_LT(glm::distance(Vec2(control->CityUICamera->WorldToViewport(plate.Position())), Vec2(0.5F)), 1e-3);
    // A negative depth puts the camera past the avatar, which is then behind it. Here the plate is
    // hidden by its place: it goes beyond the far plane of the UI camera, where nothing is drawn.
    seenFrom(-3);
    EXPECT_GT(plate.Position().z, control->CityUICamera->farClip);
}

TEST_F(CityTest, ATitleIsTextOnASpriteOrAnAnimation) {
    ArchiveEntries atlas = SampleAtlasEntries();
    atlas.emplace("title.json", atlas.at("atlas.json"));
    windows.AddArchive("GUI/atlas/", "title", atlas);
    PutRows<ConfigTitle>({{.id = 1, .name = "Brave", .restype = 1, .bgIcon = "frame"},
                          {.id = 2, .name = "Wise", .restype = 2, .bgIcon = "title"},
                          {.id = 3, .name = "Mute", .restype = 3, .bgIcon = "title"}});
    Settle();
    const auto orphan = CityTemplate("PlayerTitle")->Copy();
    // The copy is destroyed before a frame has passed, so what loadTitle left pending has to cope
    // with a plate that is gone when the frames below are stepped.
    orphan->Get<HeadTitle>()->loadTitle(1);
    orphan->DestroyNow();

    HeadTitle& plate = *control->Player->title;
    // The row's restype decides: 1 gives text on a still sprite, 2 text on an animation, 3 an
    // animation alone, which is why Mute leaves the text empty.
    for (const auto& [id, text, animated] : {std::tuple{1, "Brave", false}, {2, "Wise", true}, {3, "", true}}) {
        lua.Run(fmt::format("CommonFunManager.ChangeTittleInfo({}, manager.CityObj.Player.titleObj)", id));
        StepFrames(framesToLoad);
        EXPECT_EQ(plate.titleName->text, text);
        EXPECT_EQ(plate.titleName->fontSize, 44);
        EXPECT_NE(plate.titleSpr->Sprite(), nullptr);
        EXPECT_EQ(plate.titleSpr->Object().Get<UISpriteAnimation>()->IsRunning(), animated);
    }
    // No row has the id 9, so both widgets must go off instead of keeping the title of row 3.
    plate.loadTitle(9);
    EXPECT_FALSE(plate.titleName->IsRunning() || plate.titleSpr->IsRunning());
}

}  // namespace
}  // namespace lantern
