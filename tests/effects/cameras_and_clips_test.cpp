/*
 * Checks behaviours that shake cameras, start and time animation clips, play sounds, and drive
 * bloom and projected shadows. A test builds its objects from JSON templates, advances the world
 * with StepFixed or StepFrames, and then reads the engine component that the behaviour should have
 * changed, or a pixel of a drawn frame. The random seed, the time scale, the GameManager cameras
 * and the device settings are shared by the whole program, so a test has to set them before the
 * steps that depend on them.
 */
#include <set>

#include "core/game_manager.h"
#include "effect_stage.h"
#include "effects/bloom.h"
#include "effects/sound_players.h"
#include "features/common/settings_stores.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/render/projector.h"
#include "support/base/errors.h"
#include "support/engine/sounds.h"

namespace lantern {
namespace {

// Two helpers that sit on top of EffectStage. Unlike With, Playing pairs the behaviour with an
// AnimationPlayer and lists the behaviour first.
struct CamerasAndClips : EffectStage {
    /// An object with the behaviour and a player of the looping clips "one" and "two".
    static Ref<SceneObject> Playing(std::string_view behaviour, std::string_view fields) {
        // Doubled braces are fmt's escape for literal ones. The comma after the class name is
        // fixed, so `fields` must hold at least one member to give well-formed JSON; a case with
        // nothing to set can pass "enabled": true.
        return Spawn(fmt::format(R"({{"components": [{{"class": "{}", {}}},
                         {{"class": "AnimationPlayer", "clips": {{"one": "clip.json", "two": "clip.json"}}}}]}})",
                                 behaviour, fields),
                     {{"clip.json", R"({"wrap": "Loop", "length": 1})"}});
    }
    // Writes into the one CommonSettings instance, so the value holds for later steps until it is
    // written again. The tests step the world afterwards, before they look for an effect.
    static void SetDevice(GlobalSetting::Position position, int value) {
        CommonSettings::Instance().globalSetting->setting[position] = value;
    }
};

// The expected lists are the steps, counted from 1, on which a shake begins. With a DelayTime of 5
// and a Count of 2 the first comes after five idle steps, on 6, and the second five later, on 11.
// A ShakeTime of 2 gives steps 3 and 6, and the time of 7 leaves no room for one on 9.
TEST_F(CamerasAndClips, ShakesComeOnTheirSteps) {
    const auto rig = SceneObject::Create("rig");
    // The shake plays on the camera's parent, not on the camera. The rig starts without a player,
    // so one has to be there by the end of the first step for Require to find it; later cases use
    // the same rig.
    camera->Object().SetParent(rig);
    const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
        {"PlayCamShake", R"("addAni": "clip.json", "Count": 3)", {1, 2, 3}},
        {"PlayCamShake", R"("addAni": "clip.json", "DelayTime": 5, "Count": 2)", {6, 11}},
        {"PlayCamShake", R"("addAni": "clip.json", "StartDelayTime": 2)", {4}},
        {"charactar_AniPlay",
         R"("Ani": ".", "PlayAni": [{"aniType": "AniEnmu_Ani", "time": 7, "ShakeAni": "clip.json", "ShakeTime": 2}])",
         {3, 6}},
    };
    for (const auto& [name, fields, expected] : cases) {
        Playing(name, fields);
        std::vector<int> shaken;
        // Twenty steps go well past the last expected shake, on 11, so a behaviour that failed to
        // stop at its Count would add steps to the list. Objects of earlier cases are not
        // destroyed here, and rely on having finished by then.
        for (int step = 1; step <= 20; ++step) {
            StepFixed();
            if (rig->Require<AnimationPlayer>()->IsPlaying("ani")) shaken.push_back(step);
            // The clip loops, so without this stop a single shake would still be playing on the
            // following steps and be counted again. After it, a step enters the list only if the
            // clip was started anew.
            rig->Require<AnimationPlayer>()->Stop();
        }
        EXPECT_EQ(shaken, expected) << fields;
    }
}

TEST_F(CamerasAndClips, AShakeWithNothingToShakeStaysIdleForGoodAndSaysNothing) {
    const LogCapture log;
    GameManager& game = GameManager::Instance();
    // Leaves PlayCamShakeUI without a camera, as the missing parent does for PlayCamShake.
    game.guiCamera = {};
    // The main camera has no parent to shake.
    Playing("PlayCamShake", R"("addAni": "clip.json")");
    Playing("PlayCamShakeUI", R"("addAni": "clip.json")");
    // Both behaviours run and find no target before the targets are supplied below. Creating the
    // rig sooner would test an ordinary shake instead.
    StepFixed(2);

    const auto rig = SceneObject::Create("rig");
    camera->Object().SetParent(rig);
    game.guiCamera = SceneObject::Create("gui")->Add<Camera>();
    StepFixed(5);
    // Neither target may have been given a player, which shows that the behaviours did not look
    // again once a target existed.
    EXPECT_FALSE(rig->Get<AnimationPlayer>());
    EXPECT_FALSE(game.guiCamera->Object().Get<AnimationPlayer>());
    EXPECT_EQ(log.all, "");
}

// Each case has to reach its clip by the third step, and "two" may not start sooner. PlayModelAni
// gives "one" a PlayTime of 3 and so changes to "two" on step 3, at speed 3. The last case sets no
// speed and expects the default of 1.
TEST_F(CamerasAndClips, PlayersChooseTheirClipAndSpeed) {
    const std::tuple<const char*, const char*, const char*, float> cases[] = {
        {"PlayAni", R"("aniList": ["one"], "PlaySpeed": 2)", "one", 2},
        {"PlayModelAni", R"("aniList": [{"AniName": "one", "PlayTime": 3}, {"AniName": "two", "PlaySpeed": 3}])", "two",
         3},
        {"random_time_playAni", R"("aniName": "two", "AniObj": ["."], "MinDelay": 3, "MaxDelay": 4)", "two", 1},
    };
    for (const auto& [name, fields, clip, speed] : cases) {
        const auto player = Playing(name, fields)->Require<AnimationPlayer>();
        StepFixed(2);
        EXPECT_FALSE(player->IsPlaying("two")) << name;
        StepFixed();
        EXPECT_TRUE(player->IsPlaying(clip)) << name;
        EXPECT_EQ(player->Speed(clip), speed) << name;
    }
}

// The test makes the same random draws as the behaviour and compares the results. It therefore
// fixes the order of the draws: the wait, then z, y and size for the first place, then the same
// three for the second. Another draw between these would shift the numbers that follow.
TEST_F(CamerasAndClips, AJumperDrawsItsWaitThenItsPlaceAndItsNextWaitLast) {
    struct Placing {
        float z, y, size;
    };
    constexpr int seed = 11;
    Random::Seed(seed);
    const int wait = Random::Int(2, 9);
    // Braced initialisers are evaluated from left to right, so z, y and size are drawn in that
    // order. Parentheses would not guarantee it.
    const Placing first{Random::Real(1, 2), Random::Real(3, 4), Random::Real(5, 6)};
    const Placing second{Random::Real(1, 2), Random::Real(3, 4), Random::Real(5, 6)};

    // Going back to the same seed replays the sequence for the object, so nothing that draws may
    // come between this and the spawn.
    Random::Seed(seed);
    const auto object = Spawn(R"({"localPosition": [2, 0, 0], "components": [{"class": "PlayRandAni", "playAni": "/",
        "minTime": 2, "maxTime": 9, "minDisZ": 1, "maxDisZ": 2, "minDisY": 3, "maxDisY": 4, "miniScale": 5, "maxScale": 6},
        {"class": "AnimationPlayer", "clips": {"one": "clip.json"}, "defaultClip": "one", "playAutomatically": false}]})",
                              {{"clip.json", R"({"wrap": "Loop", "length": 1})"}});
    // The template starts x at 2, and both placings expect 4. The second jump must therefore leave
    // x alone and not double it again to 8.
    const auto expectPlaced = [&](const Placing& placing) {
        EXPECT_THAT(object->LocalPosition(), IsNear(Vec3(4, placing.y, placing.z)));
        EXPECT_THAT(object->LocalScale(), IsNear(Vec3(placing.size)));
    };
    // The wait is at least 2, so at least one step runs here. One step before the wait ends, the
    // first place still holds and the clip is silent; the next step moves the object and starts
    // the clip together.
    StepFixed(wait - 1);
    expectPlaced(first);
    EXPECT_FALSE(object->Require<AnimationPlayer>()->IsPlaying("one"));
    StepFixed();
    expectPlaced(second);
    EXPECT_TRUE(object->Require<AnimationPlayer>()->IsPlaying("one"));
}

// Runs forty fixed seeds and gathers the names that were played. If the three are equally likely,
// the chance of missing one is below one in a million, and fixed seeds make the outcome
// repeatable.
TEST_F(CamerasAndClips, ARandomClipIsDrawnAmongTheListedClipsAndThoseOfThePlayer) {
    std::set<std::string> played;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        const auto player = Playing("playRandAniClip", R"("aniClips": ["clip.json"])")->Require<AnimationPlayer>();
        // Gives the player a third name for the data of "one" before the first frame makes the
        // draw. The three outcomes can then be told apart by name although they come from one
        // file.
        player->AddClip("clip", player->Clip("one"));
        StepFrames();
        for (const char* name : {"one", "two", "clip"}) {
            if (player->IsPlaying(name)) played.insert(name);
        }
    }
    EXPECT_EQ(played, (std::set<std::string>{"one", "two", "clip"}));
}

// The expected pair holds the speeds of "one" and "two". FBX_AniClipSpeed names only "two", so
// "one" keeps its 1, while the others change both. Equal bounds of 4 and 4 make the random speed
// certain.
TEST_F(CamerasAndClips, SpeedSettersReachOneClipOrAll) {
    const std::tuple<const char*, const char*, Vec2> cases[] = {
        {"FBX_AniClipSpeed", R"("Anis": [{"AniName": "two", "speed": 3}])", {1, 3}},
        {"AniPlay_GameSpeed", R"("enabled": true)", {0.5, 0.5}},
        {"randomAniSpeed", R"("PlaySpeedMin": 4, "PlaySpeedMax": 4)", {4, 4}},
    };
    for (const auto& [name, fields, speeds] : cases) {
        const auto player = Playing(name, fields)->Require<AnimationPlayer>();
        StepFrames();
        EXPECT_EQ(Vec2(player->Speed("one"), player->Speed("two")), speeds) << name;
    }
}

// The player sits on the child only, so the clip can start only if "ani" is resolved to "model"
// instead of to the object that bears the behaviour.
TEST_F(CamerasAndClips, ATemplateMayNameAnotherObjectsPlayer) {
    const auto object = Spawn(R"({"components": [{"class": "PlayAni", "aniList": ["one"], "ani": "model"}],
        "children": [{"name": "model", "components": [{"class": "AnimationPlayer", "clips": {"one": "clip.json"}}]}]})",
                              {{"clip.json", R"({"length": 1})"}});
    StepFrames();
    EXPECT_TRUE(object->Require("model")->Require<AnimationPlayer>()->IsPlaying("one"));
}

TEST_F(CamerasAndClips, AClipSoundsOnceAtATimeAndOnlyWhileSoundIsOn) {
    const auto sound = [] {
        return Spawn(R"({"components": [{"class": "AudioSource", "clip": "hum.wav", "playOnCreation": false},
                                        {"class": "PlayEffectSound", "audio": "/"}]})",
                     {{"hum.wav", SteadyWav(30)}});
    };
    // Two objects with the same clip: while the first sounds, the second must stay silent.
    const auto first = sound();
    const auto second = sound();
    const auto heard = [&] {
        // The request is made again before each frame, so an earlier refusal cannot be the reason
        // for a later silence.
        second->Require<PlayEffectSound>()->play = true;
        StepFrames();
        return std::pair(first->Require<AudioSource>()->IsPlaying(), second->Require<AudioSource>()->IsPlaying());
    };
    EXPECT_EQ(heard(), std::pair(true, false));
    // With the first source stopped, only the switch can keep the second quiet. Once the switch is
    // back on, the second plays; the first, which was not asked again, does not.
    first->Require<AudioSource>()->Stop();
    SetDevice(GlobalSetting::music, 0);
    EXPECT_EQ(heard(), std::pair(false, false));
    SetDevice(GlobalSetting::music, 1);
    EXPECT_EQ(heard(), std::pair(false, true));
}

TEST_F(CamerasAndClips, ASoundsVolumeFollowsItsCurveInRealTime) {
    const auto object = Spawn(R"({"components": [{"class": "AudioSource", "clip": "hum.wav", "playOnCreation": false},
                                                {"class": "playSound", "VolCurve": [[0, 0], [1, 1]]}]})",
                              {{"hum.wav", SteadyWav(30)}});
    // Scaled time stands still from here, so a volume that still rises must be following real
    // time.
    Time::SetScale(0);
    std::vector<float> volumes;
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1, 0.25);
        volumes.push_back(object->Require<AudioSource>()->Volume());
    }
    // The scale is global, so it is put back once the volumes are taken.
    Time::SetScale(1);
    // It starts in the first frame, and each frame takes the curve where the one before ended.
    EXPECT_TRUE(object->Require<AudioSource>()->IsPlaying());
    // The curve runs straight from (0, 0) to (1, 1), so the volume equals the seconds played:
    // frames of 0.25 give 0, 0.25 and 0.5 after the starting frame.
    EXPECT_THAT(volumes, testing::Pointwise(testing::FloatNear(1e-4), std::vector<float>{0, 0, 0.25F, 0.5F}));
}

// Reads the green at x = 1.2, beside the white quad, where light can come only from the glow.
// Ending with the switch off shows that the glow goes away again.
TEST_F(CamerasAndClips, BloomGlowsWhileTheDeviceAllowsIt) {
    Add("quad", Paint(Color::white));
    camera->Object().Add<PostBloom>();
    // The settings sit on an object of their own and must still reach the PostBloom on the camera.
    // White lies above the threshold of 0.5, so the quad is bright enough to glow.
    Spawn(R"({"components": [{"class": "bloomData", "threshhold": 0.5, "intensity": 1}]})");
    const auto glow = [&](int bloomSwitch) {
        SetDevice(GlobalSetting::bloom, bloomSwitch);
        StepFixed(2);
        return Seen(DrawFrame(), {1.2, 0, 0}).g;
    };
    EXPECT_EQ(glow(0), 0);
    EXPECT_GT(glow(1), 0.05);
    EXPECT_EQ(glow(0), 0);
}

TEST_F(CamerasAndClips, ABloomWhoseShaderCannotServePassesThePictureOn) {
    Add("quad", Paint(Color::white));
    SetDevice(GlobalSetting::bloom, 1);
    const auto bloom = camera->Object().Add<PostBloom>();
    // Replaces the bloom shader with an ordinary drawing shader before the first step, so the
    // effect is enabled with one that cannot do its work.
    bloom->sdrBloom = Shader::Find("Lantern/Alpha");
    StepFixed(2);
    ASSERT_TRUE(bloom->IsEnabled()) << "the device's switch turns it on all the same";
    const Image picture = DrawFrame();
    // The picture must come through unchanged: pure white in the middle and no green beside the
    // quad.
    EXPECT_EQ(Seen(picture, {0, 0, 0}), Color::white);
    EXPECT_EQ(Seen(picture, {1.2, 0, 0}).g, 0);
}

TEST_F(CamerasAndClips, AProjectorWithTheTemplatesCameraSwitchesOffAndOnAgain) {
    const auto projector = Spawn(R"({"components": [
                {"class": "Projector", "orthographic": true, "material": "shadow.json"},
                {"class": "ShadowProjector", "_lightCamera": "light"}],
                "children": [{"name": "light", "components": [{"class": "Camera"}]}]})",
                                 {{"shadow.json", R"({"shader": "Lantern/ShadowProjector"})"}});
    const auto light = projector->Require("light")->Require<Camera>();
    // The second 1 matters: it shows that switching off is not final and that both the light's
    // camera and the projector come back.
    for (const int shadowSwitch : {1, 0, 1}) {
        SetDevice(GlobalSetting::shadows, shadowSwitch);
        StepFixed(2);
        EXPECT_EQ(light->IsEnabled(), shadowSwitch == 1);
        EXPECT_EQ(projector->Require<Projector>()->IsEnabled(), shadowSwitch == 1);
    }
}

TEST_F(CamerasAndClips, TheProjectorCastsAShadowWhileTheDeviceAllowsIt) {
    Add("quad", Paint(Color::white), {0, 0, 1})->Object().SetLocalScale(Vec3(8));
    // The caster is on layer 12, which is the bit 1 << 12 = 4096 given as shadowCasterLayers.
    Add("quad", Paint(red), {2, 0, 0})->Object().SetLayer(12);
    // Mask 1 lets the camera see layer 0 only. The red quad itself stays out of the picture, and
    // what shows at x = 2 is the wall behind it.
    camera->cullingMask = 1;
    Spawn(R"({"localPosition": [0, 0, -5], "components": [
                {"class": "Projector", "orthographic": true, "material": "shadow.json"},
                {"class": "ShadowProjector", "shadowCasterLayers": 4096, "replacementShader": "Lantern/ShadowCaster"}]})",
          {{"shadow.json", R"({"shader": "Lantern/ShadowProjector"})"}});
    // Returns how much darker the wall is behind the caster, at x = 2, than at the mirrored point
    // x = -2. Without a shadow both points show the same white and the difference is exactly 0.
    const auto shade = [&](int shadowSwitch) {
        SetDevice(GlobalSetting::shadows, shadowSwitch);
        StepFixed(2);
        const Image picture = DrawFrame();
        return Seen(picture, {-2, 0, 0}).g - Seen(picture, {2, 0, 0}).g;
    };
    EXPECT_GT(shade(1), 0.2);
    EXPECT_EQ(shade(0), 0);
    EXPECT_GT(shade(1), 0.2);
}

}  // namespace
}  // namespace lantern
