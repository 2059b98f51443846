/*
 * Spawns particle systems from JSON on a test stage, steps time by hand and checks the outcome,
 * either on the system itself or in the pixels of a drawn frame. The fixture seeds the random
 * generator before each test, so the same draws come again on every run. The tests go from the
 * number of particles through stopping and motion to the shapes that particles start from.
 */
#include "platform/engine/particles/particle_system.h"

#include "platform/engine/render/stage.h"
#include "platform/engine/scene/random.h"

namespace lantern {
namespace {

struct Particles : Stage {
    Particles() { Random::Seed(1); }

    // The fields follow a comma, so they must hold at least one JSON member, without braces around
    // them.
    static Ref<ParticleSystem> System(const std::string& fields) {
        return Spawn(R"({"components": [{"class": "ParticleSystem", "materials": ["m.json"], )" + fields + "}]}",
                     {{"m.json", R"({"shader": "Lantern/Alpha"})"}})
            ->Require<ParticleSystem>();
    }
};

TEST_F(Particles, EmissionFollowsRateBurstsAndLimits) {
    const std::pair<std::string, size_t> cases[] = {
        {R"("rate": 10)", 25},
        {R"("rate": 10, "loop": false)", 10},
        {R"("rate": 10, "startDelay": 2)", 5},
        {R"("rate": 1e30, "mostParticles": 7)", 7},
        {R"("rate": 10, "emitting": false)", 0},
        {R"("rate": 10, "playAutomatically": false)", 0},
        {R"("rate": 0, "bursts": [{"time": 0, "count": 4}, {"time": 0.75, "count": 1}])", 14},
        {R"("rate": 0, "loop": false, "duration": 0, "bursts": [{"count": 4}])", 4}};
    for (const auto& [fields, count] : cases) {
        const auto system = System(fields + R"(, "lifetime": 9)");
        StepFrames(10, 0.25);
        EXPECT_EQ(system->Particles().size(), count) << fields;
    }
}

TEST_F(Particles, StoppingReachesChildrenAndLetsParticlesLiveOut) {
    const auto parent = System(R"("lifetime": 1)");
    const auto child = parent->Object().Copy(parent->Object())->Require<ParticleSystem>();
    StepSeconds(0.5);
    parent->Stop();
    // The last particles are born at about 0.5 s and live for 1 s, so the child still plays at 1 s
    // and is done by 1.6 s.
    StepSeconds(0.5);
    EXPECT_TRUE(child->IsPlaying());
    StepSeconds(0.6F);
    EXPECT_FALSE(parent->IsPlaying() || child->IsPlaying());
    parent->Play(Children::Excluded);
    EXPECT_TRUE(parent->IsPlaying() && !child->IsPlaying());
}

TEST_F(Particles, TheyFallChangeOverLifeAndFaceTheCamera) {
    const auto system = System(R"("rate": 0, "loop": false, "bursts": [{"count": 1}], "speed": 0, "gravity": 4,
        "lifetime": 2, "size": 0.5, "sizeMultiplier": 2, "sizeOverLife": [[0, 1], [1, 3]],
        "colorOverLife": [[0, "#FF0000"], [1, "#0000FF"]])");
    system->Object().SetEuler({30, 90, 0});
    // This is 1 s, half of the lifetime: the fall is 4 / 2 = 2 units, the size 0.5 * 2 * 2 = 2
    // units or 20 pixels, and the colour halfway from red to blue.
    StepFrames(30);
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {0, -2, 0}), IsColor({0.5, 0, 0.5}));
    EXPECT_EQ(CountPixels(picture, IsColor({0.5, 0, 0.5})), 20 * 20);
}

TEST_F(Particles, InWorldSpaceTheyStayBehind) {
    for (const bool worldSpace : {false, true}) {
        const auto system = System(R"("rate": 0, "bursts": [{"count": 1}], "speed": 0, "color": "#00FF00")");
        system->worldSpace = worldSpace;
        StepFrames();
        system->Object().SetPosition({2, 0, 0});
        const Image picture = DrawFrame();
        EXPECT_THAT(Seen(picture, {worldSpace ? 0 : 2, 0, 0}), IsColor(green));
        EXPECT_EQ(CountPixels(picture, IsColor(green)), 10 * 10);
        // Hides this system, so that the next round counts only its own pixels.
        system->Object().SetActive(false);
    }
}

TEST_F(Particles, EachShapeKeepsThemWithinItsBounds) {
    Screen::SetSize(640, 320);
    // The cone's limit of 0.93 lies just under the cosine of 20 degrees, 0.94. On the circle of
    // radius 0.5, twice the position must be the outward direction.
    const std::pair<std::string, bool (*)(Vec3, Vec3)> cases[] = {
        {R"("shape": "Cone", "angle": 20)", [](Vec3 at, Vec3 way) { return at.y == 0 && way.y > 0.93F; }},
        {R"("shape": "Sphere")", [](Vec3 at, Vec3 way) { return glm::dot(Normalized(at), way) > 0.99F; }},
        {R"("shape": "Box", "boxSize": [1, 0, 0])", [](Vec3 at, Vec3 way) { return at.z == 0 && way == axisUp; }},
        {R"("shape": "Circle")", [](Vec3 at, Vec3 way) { return glm::distance(at * 2.0F, way) < 0.01F; }}};
    float x = -10;
    for (const auto& [fields, fits] : cases) {
        const auto system = System(fields + R"(, "radius": 0.5, "rate": 150, "size": [0.1, 0.2], "speed": [1, 2],
            "spin": 200, "colorOverLife": [[0, "#FFFF80"], [0.6, "#FF6000"], [1, "#FF000000"]])");
        system->Object().SetPosition({x += 4, 0, 0});
        for (int i = 0; i < 100; ++i) {
            const auto [position, direction] = system->Emitter::Draw();
            EXPECT_TRUE(fits(position, direction) && glm::length(position) < 0.501F) << fields;
        }
    }
    StepSeconds(1);
    EXPECT_LT(CountPixels(DrawFrame(), IsColor(Color::black)), 640 * 320 - 4000);
}

}  // namespace
}  // namespace lantern
