/*
 * Plays small JSON clips on a spawned object and compares its position, fields, materials and
 * received messages with values worked out by hand. The fixture spawns a root with a player and a
 * Puppet, plus a child "arm" with a renderer. Tests add clips by name, start them and step frames
 * of fixed length. Most slides run along x for one second, so the x position tells which clip is
 * at what time and with what weight.
 */
#include "platform/engine/animation/animation_player.h"

#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/register_component.h"
#include "support/base/errors.h"
#include "support/engine/archives.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// Target for tracks and events. Clips reach its members by name through the description below,
// which leaves out "heard", so only Hear() fills that list.
struct Puppet : Component {
    Color tint = Color::white;
    bool waving = false;
    std::vector<std::string> heard;

    void Hear(const std::string& word) { heard.push_back(word); }
    // Destroys the object that also holds the player, while the player is still handing out
    // events.
    void Quit() { Object().DestroyNow(); }
};
BOOST_DESCRIBE_STRUCT(Puppet, (Component), (tint, waving, Hear, Quit))
REGISTER_COMPONENT(Puppet);

struct Animation : testing::Test {
    Ref<SceneObject> root = Spawn(R"({"components": [{"class": "AnimationPlayer"}, {"class": "Puppet"}],
        "children": [{"name": "arm", "components": [{"class": "MeshRenderer", "materials": ["m.json"]}]}]})",
                                  {{"m.json", R"({"shader": "Lantern/Unlit"})"}});
    Ref<AnimationPlayer> player = root->Require<AnimationPlayer>();
    Ref<Puppet> puppet = root->Require<Puppet>();

    static std::shared_ptr<AnimationClip> Clip(const std::string& json) {
        return MakeArchive({{"clip.json", json}})->Load<AnimationClip>("clip.json");
    }
    /// One second along x.
    void AddSlide(const std::string& name, float from, float to, std::string_view wrap = "Once") {
        player->AddClip(name, Clip(fmt::format(R"({{"wrap": "{}", "tracks": [
            {{"field": "localPosition.x", "keys": [[0, {}], [1, {}]]}}]}})",
                                               wrap, from, to)));
    }
    // Steps whole frames of 0.125 s, so 1.25 s is 10 frames. Eighths are exact in binary, which
    // lets the tests compare floats for equality; a time that is no multiple of 0.125 would be cut
    // short.
    float XAfter(float seconds) const {
        StepFrames(static_cast<int>(seconds * 8), 0.125F);
        return root->LocalPosition().x;
    }
};

TEST_F(Animation, AClipEndsAsItsWrapSays) {
    // After 1.25 s, Once has stopped at 8, Loop is 0.25 s into its second round at 2, and Hold
    // stays at 8 but still counts as playing.
    const std::tuple<const char*, float, bool> cases[] = {{"Once", 8, false}, {"Loop", 2, true}, {"Hold", 8, true}};
    for (const auto& [wrap, x, playing] : cases) {
        AddSlide("slide", 0, 8, wrap);
        player->Play("slide");
        EXPECT_EQ(XAfter(1.25), x) << wrap;
        EXPECT_EQ(player->IsPlaying("slide"), playing) << wrap;
    }
}

TEST_F(Animation, PlayRestartsNothingAndAMissingClipIsHarmless) {
    AddSlide("slide", 0, 8);
    player->Play("slide");
    XAfter(0.25);
    // The slide goes on from 2 to 4; a restart would give 2 again. The unknown names must not
    // disturb it either.
    player->Play("slide");
    player->Play("nothing");
    player->PlayQueued("nothing");
    player->SetSpeed("nothing", 3);
    EXPECT_EQ(XAfter(0.25), 4);
    EXPECT_EQ(player->Length("nothing"), 0);
    player->Stop();
    // Stopping leaves the object where it was, and the next Play() begins at the start, giving 2
    // and not 6.
    EXPECT_EQ(XAfter(0.25), 4);
    player->Play("slide");
    EXPECT_EQ(XAfter(0.25), 2);
    player->RemoveClip("slide");
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Animation, ACrossFadeBlendsAndIsNotDrawnOutByAskingAgain) {
    AddSlide("left", 0, 0, "Loop");
    AddSlide("right", 8, 8, "Loop");
    player->Play("left");
    // Each frame is a quarter of the 0.5 s fade, so x rises by 2 a time. If a repeated request
    // began the fade anew, x would lag behind.
    for (const float x : {2, 4, 6, 8}) {
        player->CrossFade("right", 0.5);
        EXPECT_EQ(XAfter(0.125), x);
    }
    EXPECT_FALSE(player->IsPlaying("left"));
}

TEST_F(Animation, QueuedClipsFollowInTurnAtTheirOwnSpeed) {
    AddSlide("out", 0, 8);
    AddSlide("stand", 16, 24, "Loop");
    player->PlayQueued("out");
    player->CrossFadeQueued("out", 0, 2);
    player->CrossFadeQueued("stand", 0.25);
    player->PlayQueued("out");
    // The second "out" runs at double speed, so 0.25 s brings it to 4. "stand" starts 0.25 s
    // before that clip ends; halfway through the fade they are at 6 and 17, with equal weights.
    EXPECT_EQ(XAfter(1), 8);
    EXPECT_EQ(XAfter(0.25), 4);
    EXPECT_EQ(XAfter(0.125), (6 + 17) / 2.0F);
    // "stand" has run for 3.25 s and is at 18 in its fourth round. Since it loops, the "out"
    // queued behind it gets no turn.
    EXPECT_EQ(XAfter(3.125), 18);
    // Play() also empties the queue, otherwise the waiting "out" would still be playing a second
    // later.
    player->Play("out");
    XAfter(1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Animation, CopiesPlayTheDefaultClipWithSpeedsOfTheirOwn) {
    AddSlide("slide", 0, 8);
    player->defaultClip = "slide";
    const auto fast = root->Copy();
    fast->Require<AnimationPlayer>()->MultiplyAllSpeeds(2);
    // The original appeared before it had a default clip and must be started by hand; the copy
    // starts by itself.
    player->Play();
    EXPECT_EQ(XAfter(0.25), 2);
    EXPECT_EQ(fast->LocalPosition().x, 4);
    // Hiding and showing starts the default clip again: 0.125 s gives 1, where going on would give
    // 3.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(XAfter(0.125), 1);
    Time::SetScale(0);
    EXPECT_EQ(XAfter(0.25), 1);
}

TEST_F(Animation, TracksDrivePosesSwitchesFieldsAndOwnMaterials) {
    player->AddClip("all", Clip(R"({"tracks": [
        {"path": "arm", "field": "localEuler", "keys": [[0, [0, 0, 0]], [1, [0, 360, 0]]]},
        {"path": "arm", "field": "active", "keys": [[0, true], [1, false]]},
        {"path": "arm", "material": "_Color", "keys": [[0, "#000000"], [1, "#FF0000"]]},
        {"path": "arm", "offset": "_MainTex.y", "keys": [[0, 0], [1, 4]]},
        {"path": "tail", "field": "localScale.x", "keys": [[0, 5]]},
        {"class": "Puppet", "field": "tint.a", "interpolation": "Smooth", "keys": [[0, 1], [1, 0]]},
        {"field": "waving", "keys": [[0, false], [0.5, true]]}]})"));
    player->Play("all");
    XAfter(0.75);
    const auto arm = root->Require("arm");
    const auto renderer = arm->Require<MeshRenderer>();
    // Euler angles are blended as plain numbers, so three quarters of 360 is 270; a blend of
    // rotations would see no turn at all.
    EXPECT_EQ(arm->LocalEuler().y, 270);
    EXPECT_TRUE(arm->IsActive() && puppet->waving);
    // Smooth at 0.75 is 3 · 0.5625 − 2 · 0.421875 = 0.84375, and alpha falls from 1 by that much.
    EXPECT_EQ(puppet->tint, (Color{1, 1, 1, 0.15625}));
    EXPECT_EQ(renderer->OwnMaterial()->GetColor(mainColor), (Color{0.75, 0, 0}));
    EXPECT_EQ(renderer->OwnMaterial()->GetOffset(mainTexture), Vec2(0, 3));
    EXPECT_EQ(renderer->SharedMaterial()->GetColor(mainColor), Color::white);
    // With the renderer gone its material tracks have no target, yet the "active" track must still
    // reach its last key.
    renderer->DestroyNow();
    XAfter(0.25);
    EXPECT_FALSE(arm->IsActive());
}

TEST_F(Animation, EventsFireOnceARoundAndMayDestroyThePlayer) {
    player->AddClip("talk", Clip(R"({"wrap": "Loop", "events": [
        {"time": 1, "message": "Hear", "text": "end"}, {"time": 0, "message": "Hear", "text": "start"}]})"));
    player->AddClip("quit", Clip(R"({"events": [{"time": 0, "message": "Quit"}, {"time": 0, "message": "Quit"}]})"));
    player->Play("talk");
    StepSeconds(2.5);
    // The events are listed out of order but fire by time. At each turn of the loop "end" comes
    // before the next "start".
    EXPECT_THAT(puppet->heard, ElementsAre("start", "end", "start", "end", "start"));
    player->Play("quit");
    StepFrames(2);
    EXPECT_FALSE(root);
}

TEST_F(Animation, ADamagedClipIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tracks": [)", ""},
        {R"({"loop": true})", "no such field"},
        {R"({"from": "clip.json"})", "needs itself"},
        {R"({"tracks": [{"keys": []}]})", "needs a field"},
        {R"({"tracks": [{"class": "Puppet", "field": "nose", "keys": []}]})", "Puppet.nose"},
        {R"({"tracks": [{"field": "localScale", "keys": [[0, [1, 1, 1]], [1, 2]]}]})", "3 numbers"},
        {R"({"tracks": [{"field": "localScale", "keys": [[0, [1, 2, 3, 4, 5]]]}]})", "4 numbers"},
        {R"({"events": [{"time": -1, "message": "Hear"}]})", "0 or more"}};
    for (const auto& damaged : cases) {
        EXPECT_ERROR(Clip(damaged.first), "clip.json");
        // The clip is loaded twice because each check looks for one text: first the file's name,
        // then the reason.
        EXPECT_ERROR(Clip(damaged.first), damaged.second);
    }
}

}  // namespace
}  // namespace lantern
