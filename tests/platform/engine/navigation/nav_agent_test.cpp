/*
 * Walks agents over small navigation meshes and compares where they end with distances known from
 * the blocks. The fixture's yard holds a surface, a floor and a house, all made of box colliders.
 * A test places an agent, gives it a destination or a direct move and steps frames. Agents keep
 * their distance from walls and rims, so expected points lie a little short of the edges.
 */
#include "platform/engine/navigation/nav_agent.h"

#include "platform/engine/navigation/nav_surface.h"
#include "platform/engine/physics/box_collider.h"
#include "support/base/errors.h"
#include "support/engine/archives.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

/// A floor of 20 by 20 at height 0, with a house of 4 by 8 in its middle.
struct Navigation : testing::Test {
    Navigation() {
        yard->Add<NavSurface>();
        // A centre at −0.5 and a thickness of 1 put the top of the floor at 0. The house spans 2
        // to each side in x and 4 in z.
        Block({0, -0.5F, 0}, {20, 1, 20});
        Block({0, 2, 0}, {4, 4, 8});
    }

    SceneObject& Block(Vec3 position, Vec3 size) const {
        // Blocks are children of the yard, so destroying the yard takes all the ground away.
        const auto block = SceneObject::Create("block", yard);
        block->SetPosition(position);
        block->Add<BoxCollider>()->size = size;
        return *block;
    }
    static NavAgent& AgentAt(Vec3 position) {
        const auto object = SceneObject::Create("agent");
        object->SetPosition(position);
        return *object->Add<NavAgent>();
    }
    static float Gap(const NavAgent& agent, Vec3 point) { return glm::distance(agent.Object().Position(), point); }
    // Slightly larger than the house, so an agent that scrapes along the wall counts as inside;
    // height is ignored.
    static bool InHouse(Vec3 point) { return std::abs(point.x) < 2.2F && std::abs(point.z) < 4.2F; }

    Ref<SceneObject> yard = SceneObject::Create("yard");
};

TEST_F(Navigation, WalksRoundAnObstacleAtItsSpeed) {
    NavAgent& agent = AgentAt({-7, 0, 0});
    agent.speed = 6;
    ASSERT_TRUE(agent.SetDestination({7, 0, 0}));
    EXPECT_GT(std::abs(agent.SteeringTarget().z), 4) << "the first corner lies beside the house";
    int frames = 0;
    // The frame limit ends the loop when an agent gets stuck.
    for (; agent.HasPath() && frames < 300; ++frames) {
        const Vec3 before = agent.Object().Position();
        StepFrames();
        ASSERT_FALSE(InHouse(agent.Object().Position()));
        // At speed 6 and 30 frames a second a step is 0.2. A way of 18 then takes 3 s, or the 90
        // frames expected below.
        ASSERT_LT(Gap(agent, before), 0.21F);
    }
    EXPECT_LT(Gap(agent, {7, 0, 0}), 0.1F);
    EXPECT_NEAR(frames, 18 * 5, 4) << "a way of 18 units";
    EXPECT_GT(agent.Object().Forward().x, 0.5F);
}

TEST_F(Navigation, CannotLeaveTheMesh) {
    NavAgent& agent = AgentAt({-7, 0, 0});
    agent.Move({12, 3, 0});
    EXPECT_LT(Gap(agent, {-2.7F, 0, 0}), 0.3F) << "a move ends at the wall";
    agent.Move({-50, 0, 2});
    EXPECT_LT(Gap(agent, {-9.2F, 0, 2}), 0.3F) << "and slides along the rim";

    // Far off the mesh, so the agent goes to the nearest point of the rim instead.
    agent.SetDestination({-5, 0, 60});
    StepSeconds(4);
    EXPECT_LT(Gap(agent, {-5, 0, 9.2F}), 0.3F);
    agent.SetDestination({0, 4, 0});
    StepSeconds(6);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_NEAR(agent.Object().Position().y, 0, 0.1) << "no way leads onto the roof";

    agent.Object().SetPosition({1, 0, 0});
    StepFrames();
    EXPECT_LT(Gap(agent, {2.7F, 0, 0}), 0.3F) << "put into the house, it comes out";
    EXPECT_ERROR(agent.Move({NAN, 0, 0}), "not a number");
}

TEST_F(Navigation, ClimbsARampAndKeepsItsBaseOffset) {
    // At z = 3 the ramp's top is near 1 + 3 · tan 14° + 0.05 = 1.8, and the base offset of 1 lifts
    // the object to 2.8. The ramp's low end dips below the floor, so there is no step to climb.
    Block({6, 1, 0}, {4, 0.1F, 10}).SetEuler({-14, 0, 0});
    NavAgent& agent = AgentAt({6, 0, -8});
    agent.baseOffset = 1;
    agent.SetDestination({6, 1.8F, 3});
    StepSeconds(5);
    EXPECT_LT(Gap(agent, {6, 2.8F, 3}), 0.2F);
}

TEST_F(Navigation, WalksOnAMirroredMeshOfAnotherSurface) {
    // The negative scale turns the triangles' winding round, yet the plane must stay walkable. It
    // reaches from x = 80 to 120, and the agent's radius of 1 keeps it near 118.8.
    Spawn(R"({"localPosition": [100, 6, 0], "localScale": [-40, 1, 40], "components": [
        {"class": "MeshCollider", "mesh": "plane"}, {"class": "NavSurface", "settings": {"agentRadius": 1}}]})");
    NavAgent& agent = AgentAt({110, 0, 0});
    agent.SetDestination({130, 6, 0});
    StepSeconds(4);
    EXPECT_LT(Gap(agent, {118.8F, 6, 0}), 0.3F);
}

TEST_F(Navigation, StopsAndStartsAsTheCityAsks) {
    NavAgent& agent = AgentAt({-7, 0, -7});
    agent.stoppingDistance = 2;
    agent.SetDestination({-7, 0, 7});
    agent.Stop();
    StepSeconds(1);
    EXPECT_LT(Gap(agent, {-7, 0, -7}), 0.1F);
    // A new destination ends the stop; the agent then halts 2 short of it, at z = 5.
    agent.SetDestination({-7, 0, 7});
    StepSeconds(5);
    EXPECT_LT(Gap(agent, {-7, 0, 5}), 0.1F);

    agent.SetDestination({-7, 0, -7});
    agent.SetEnabled(false);
    // While disabled, the agent neither accepts a destination nor corrects its object's height, so
    // the position stays exactly as set.
    agent.Object().SetPosition({7, -0.4F, 7});
    StepFrames();
    EXPECT_FALSE(agent.SetDestination({0, 0, 7}));
    EXPECT_EQ(agent.Object().Position(), Vec3(7, -0.4F, 7));
    agent.SetEnabled(true);
    StepSeconds(1);
    EXPECT_LT(Gap(agent, {7, 0, 7}), 0.1F) << "it is on the ground again, and has forgotten its way";
}

TEST_F(Navigation, TheLessImportantAgentGivesWay) {
    NavAgent& player = AgentAt({-7, 0, 0});
    // The lower number matters more: the passer walks round, and the player must not be pushed
    // aside.
    player.avoidancePriority = 0;
    NavAgent& passer = AgentAt({-7, 0, -5});
    passer.SetDestination({-7, 0, 5});
    for (int frame = 0; frame < 150; ++frame) {
        StepFrames();
        ASSERT_GT(Gap(passer, player.Object().Position()), 0.7F);
    }
    EXPECT_LT(Gap(player, {-7, 0, 0}), 0.1F);
    EXPECT_LT(Gap(passer, {-7, 0, 5}), 0.1F);
}

TEST_F(Navigation, WithoutGroundTheAgentStandsAndTheFramesGoOn) {
    NavAgent& agent = AgentAt({-7, 0, 0});
    agent.SetDestination({7, 0, 0});
    yard->DestroyNow();
    const LogCapture log;
    SceneObject::Create("void")->Add<NavSurface>();
    StepFrames(5);
    // Exactly one error, although five frames were stepped.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("void: there is no ground")));
    EXPECT_FALSE(agent.HasPath() || agent.SetDestination({7, 0, 0}));
    EXPECT_LT(Gap(agent, {-7, 0, 0}), 0.1F);
}

}  // namespace
}  // namespace lantern
