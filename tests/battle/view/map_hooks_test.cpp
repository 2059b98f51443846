/*
 * Checks what a battle does to the scene it is fought in: the start animation, scene variants,
 * bloom, object sequences and layers that follow the camera. Each test hands its scene as JSON to
 * Open, which registers it together with a two-wave replay and enters the arena. The test then
 * steps time and looks scene objects up through Part. Open has to come first, because Part
 * searches the scene that MapManager holds by then.
 */
#include "effects/bloom.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"
#include "replays.h"
#include "support/base/errors.h"
#include "support/engine/frames.h"
#include "support/game/presenter_test.h"

namespace lantern {
namespace {

/// A replay of two waves in a scene that the test gives.
class BattleScenes : public PresenterTest {
protected:
    void Open(const std::string& scene) const {
        windows.AddTemplate(PrefabsFactory::SCENE, FightStage().sceneName, scene,
                            {{"m.json", R"({"shader": "Lantern/Map"})"}, {"intro.json", R"({"length": 2})"}});
        // One entry decides a wave: the defender at position 6 falls from 100 hp to 0. The same
        // text serves for both waves.
        const std::string wave = Roles("attacker", hero, {0}) + Roles("defender", hero, {6}) + Step(HpFallsTo(6, 0));
        SetReplay(FightType::PVP, {wave, wave});
        Enter(GameStatus::ARENA);
    }
    static SceneObject& Part(const std::string& path) { return *MapManager::Instance()->SceneObj->Require(path); }
};

TEST_F(BattleScenes, TheStartAnimationComesFirstAndTheEndUndoesVariantAndBloom) {
    Open(R"({"components": [{"class": "SetExScene", "ShowObj": "night", "HideObj": "day"},
                            {"class": "StartSceneAni", "ani": "/"},
                            {"class": "AnimationPlayer", "clips": {"intro": "intro.json"}, "defaultClip": "intro"}],
             "children": [{"name": "day"}, {"name": "night", "active": false}]})");
    SceneObject& camera = manager.mainCamera->Object();
    ASSERT_TRUE(camera.Get<PostBloom>()) << "the main camera carries the bloom until a battle ends";
    // The intro clip lasts 2 seconds, so after 1.5 the battle must still be in its start show,
    // with the variant already swapped in.
    StepSeconds(1.5F);
    const size_t components = camera.GetAll().size();
    EXPECT_EQ(renderer.State(), State::StartShow);
    EXPECT_TRUE(Part("night").IsActive());
    EXPECT_FALSE(Part("day").IsActive());

    PlayToEnd();
    StepFixed(2);
    EXPECT_TRUE(Part("day").IsActive());
    EXPECT_FALSE(Part("night").IsActive());
    EXPECT_FALSE(camera.Get<PostBloom>());
    EXPECT_EQ(camera.GetAll().size(), components - 2) << "the bloom's switch goes with it";
}

TEST_F(BattleScenes, ASequenceAdvancesOnceForEachChangeAndStopsAtItsEnd) {
    Open(R"({"components": [{"class": "SceneObjList", "ObjList": ["a", "b"]}], "children": [
               {"name": "a", "components": [{"class": "ChangeScene", "startDelay": 10}]},
               {"name": "b", "active": false, "components": [{"class": "ChangeScene"}]}]})");
    StepFixed(5);
    EXPECT_FALSE(Part("b").IsActive());
    // 25 steps in all outlast the delay of 10. "b" has a ChangeScene too, but nothing follows it
    // in the list, so it has to stay shown.
    StepFixed(20);
    EXPECT_FALSE(Part("a").IsActive());
    EXPECT_TRUE(Part("b").IsActive());
}

TEST_F(BattleScenes, LayersAndGroundFollowTheCameraUntilASkipTakesItsRig) {
    Open(R"({"components": [{"class": "MapMove"}], "children": [{"name": "Layer_far_-0.5"},
        {"name": "ground", "components": [{"class": "MeshRenderer", "materials": ["m.json"]}, {"class": "GroundUVMove"}]},
        {"name": "road", "components": [{"class": "MeshRenderer", "materials": ["m.json"]},
                                        {"class": "GroundUVMoveMapAlpha", "ChangeSpeed": 512}]}]})");
    StepUntil(State::Waiting);
    renderer.rig.MainCameraRoot->SetPosition({2048, 0, 0});
    StepFrames();
    EXPECT_FLOAT_EQ(Part("Layer_far_-0.5").Position().x, manager.mainCamera->Object().Position().x * -0.5F);
    // With the root at x = 2048 the ground's offset is 2048 / 1024 = 2, while the road's
    // ChangeSpeed of 512 gives 2048 / 512 = 4.
    EXPECT_EQ(Part("ground").Require<Renderer>()->OwnMaterial()->GetOffset(mainTexture), Vec2(2, 0));
    EXPECT_EQ(Part("road").Require<Renderer>()->OwnMaterial()->GetVector("_TexTrans").z, 4);

    // Capturing starts before the skip, so an error logged by a behaviour that still follows the
    // camera is caught in the three frames after it.
    const LogCapture log;
    renderer.JumpFight();
    StepFrames(3);
    EXPECT_EQ(Part("ground").Position().x, 2048);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace lantern
