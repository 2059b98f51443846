/*
 * Adds four animations to a glTF flag model and checks them as clips, by rendered pixels, by the
 * pose of the tip and by load errors. A list of JSON patch operations extends the model, and a
 * second binary buffer holds the key times and values. The order of the runs in that buffer, the
 * accessor offsets and the accessor indices used by the samplers depend on each other and have to
 * change together. Expected x values have the opposite sign to those in the model, because loading
 * mirrors that axis.
 */
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/stage.h"
#include "support/engine/models.h"

namespace lantern {
namespace {

struct ModelClips : Stage {
    /// The flag with one-second animations: "rest" and "lean" hold its tip, "turn" twists it and "ease" moves it.
    static ArchiveEntries AnimatedFlag(const std::string& moreChanges = "") {
        // The patch appends, so the new accessors get the indices 6 to 10: the shared key times,
        // then the values of "rest", "lean", "turn" and "ease". The buffer holds 2 + 6 + 6 + 8 +
        // 18 = 40 floats, which makes the 160 bytes stated here.
        ArchiveEntries entries = FlagModel(R"([
          {"op": "add", "path": "/buffers/-", "value": {"uri": "moves.bin", "byteLength": 160}},
          {"op": "add", "path": "/bufferViews/-", "value": {"buffer": 1, "byteLength": 160}},
          {"op": "add", "path": "/accessors/-", "value": )" +
                                           Accessor(0, 2, "SCALAR") + R"(},
          {"op": "add", "path": "/accessors/-", "value": )" +
                                           Accessor(2, 2, "VEC3") + R"(},
          {"op": "add", "path": "/accessors/-", "value": )" +
                                           Accessor(8, 2, "VEC3") + R"(},
          {"op": "add", "path": "/accessors/-", "value": )" +
                                           Accessor(14, 2, "VEC4") + R"(},
          {"op": "add", "path": "/accessors/-", "value": )" +
                                           Accessor(22, 6, "VEC3") + R"(},
          {"op": "add", "path": "/animations", "value": [
            {"name": "rest", "extras": {"wrap": "Loop"}, "samplers": [{"input": 6, "output": 7}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]},
            {"name": "lean", "samplers": [{"input": 6, "output": 8, "interpolation": "STEP"}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]},
            {"name": "turn", "samplers": [{"input": 6, "output": 9}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]},
            {"name": "ease", "samplers": [{"input": 6, "output": 10, "interpolation": "CUBICSPLINE"}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}]})" +
                                           moreChanges + "]");
        // One run for each accessor, in the same order. The last quaternion of "turn" is a quarter
        // turn about y with all signs flipped, so a plain blend would go the long way round.
        // "ease" stores an incoming slope, a value and an outgoing slope for each of its two keys.
        const std::vector<float> runs[] = {{0, 1},
                                           {0, 2, 0, 0, 2, 0},
                                           {-4, 2, 0, -4, 2, 0},
                                           {0, 0, 0, 1, 0, -0.7071068F, 0, -0.7071068F},
                                           {0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0}};
        for (const auto& run : runs) {
            entries["models/moves.bin"].append(reinterpret_cast<const char*>(run.data()), run.size() * sizeof(float));
        }
        return entries;
    }

    // Takes its offset in floats, not bytes: Accessor(8, ...) starts at byte 32.
    static std::string Accessor(size_t firstNumber, int count, std::string_view type) {
        return fmt::format(R"({{"bufferView": 2, "byteOffset": {}, "componentType": 5126, "count": {}, "type": "{}"}})",
                           firstNumber * sizeof(float), count, type);
    }
    // Extra changes go behind the last operation of the list, so they must begin with a comma.
    // Coming last, they can also alter what the patch has just added.
    static Ref<SceneObject> SpawnFlag(const std::string& changes = "") {
        return Spawn(R"({"from": "models/flag.gltf"})", AnimatedFlag(changes));
    }
};

TEST_F(ModelClips, ASkinnedPoseLiesBetweenTwoClipsInMidFade) {
    camera->Object().SetPosition({0, 0, 10});
    camera->Object().LookAt({});
    const auto player = SpawnFlag()->Require<AnimationPlayer>();
    // "rest" plays without being asked and loops, so after two seconds there is still a clip to
    // fade from.
    StepSeconds(2);
    EXPECT_THAT(Seen(DrawFrame(), {-0.5, 1.8, 0}), IsColor(red));
    player->CrossFade("lean", 20 * Time::frameTime);
    // About half of the 20 frames have passed, so the tip stands about 2 units along x, between 0
    // and 4.
    StepFrames(9);
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {1.3, 1.8, 0}), IsColor(red));
    EXPECT_THAT(Seen(picture, {-0.3, 0.2, 0}), IsColor(blue));
    // Black at both ends shows one blended pose, not two pictures laid over each other.
    for (const float x : {-0.5F, 3.1F}) EXPECT_THAT(Seen(picture, {x, 1.8, 0}), IsColor(Color::black));
}

TEST_F(ModelClips, RotationsTakeTheShortWayAndSplinesKeepTheirSlopes) {
    const auto flag = SpawnFlag();
    const auto tip = flag->Require("pole/tip");
    flag->Require<AnimationPlayer>()->Play("turn");
    StepFrames(2, 0.25);
    // Half of the quarter turn is 45 degrees, which mirroring makes −45, or 315. The long way
    // round would give 135.
    EXPECT_NEAR(tip->LocalEuler().y, 315, 0.01);
    flag->Require<AnimationPlayer>()->Play("ease");
    StepFrames(2, 0.25);
    // At half time a slope of 8 adds 8 / 8 = 1 to x, and y is halfway from 0 to 4. Mirroring makes
    // x −1; without slopes it would be 0.
    EXPECT_EQ(tip->LocalPosition(), Vec3(-1, 2, 0));
}

TEST_F(ModelClips, OneAnimationIsAClipOfItsOwnAndDamageIsNamed) {
    ArchiveEntries entries = AnimatedFlag();
    // The part after # picks one animation. The file gives the clip its name and its own wrap,
    // while the length still comes from the model.
    entries["wave.json"] = R"({"from": "models/flag.gltf#turn", "wrap": "Hold"})";
    const auto archive = MakeArchive(entries);
    const auto clip = archive->Load<AnimationClip>("wave.json");
    EXPECT_EQ(std::tuple(clip->name, clip->wrap, clip->length), std::tuple("wave", ClipWrap::Hold, 1));
    EXPECT_ERROR(archive->Load<AnimationClip>("models/flag.gltf#fly"), "flag.gltf#fly: the model has no such");
    // In turn: one key time for two values, a wrap that is no word, and a sampler and a node that
    // do not exist.
    for (const char* damage : {R"("/accessors/6/count", "value": 1)", R"("/animations/0/extras/wrap", "value": 3)",
                               R"("/animations/0/channels/0/sampler", "value": 9)",
                               R"("/animations/0/channels/0/target/node", "value": 9)"}) {
        EXPECT_ERROR(SpawnFlag(fmt::format(R"(, {{"op": "replace", "path": {}}})", damage)), "models/flag.gltf");
    }
}

}  // namespace
}  // namespace lantern
