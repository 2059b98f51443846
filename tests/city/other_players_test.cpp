/*
 * Tests the other players shown in the city: those in ScenePlayeractives wander between points,
 * those in ScenePlayershows stand frozen in slots. ShowOtherPlayers builds them from the session's
 * lists, which therefore have to be filled before it is called.
 */
#include <set>

#include "city/city_test.h"
#include "city/scene_player_manager.h"
#include "config/rows/play.h"

namespace lantern {
namespace {

using testing::ElementsAre;

Held<ScenePlayerInfo> Other(int pid, std::string name, int role = town::knight, int ride = 0) {
    return Hold(ScenePlayerInfo{.pid = pid, .name = std::move(name), .role = role, .ride = ride});
}

TEST_F(CityTest, OtherPlayersWanderBetweenNeighbouringPoints) {
    Settle();
    session->ScenePlayeractives = {Other(world::playerId, "Ada"), Other(1, "Nobody", 0),
                                   Other(2, "Bob$3", town::knight, town::fox), Other(3, "Unknown", 999)};
    City::Instance().ShowOtherPlayers();
    StepFrames(2 * framesToLoad);
    EXPECT_EQ(control->ScenePlayer->ChildCount(), 2);
    // The 2 is Bob's place in the list counted from 0, not his pid; in the tap test below he has
    // pid 2 but is playerRole1.
    const auto bob = control->ScenePlayer->Require("playerRole2")->Require<SceneplayerManager>();
    EXPECT_EQ(PlateOf(bob->Player), "Bob$3");
    EXPECT_EQ(PlateOf(bob->PetNPC), "Bob$3's Fox");

    std::set<int> strides;
    for (int second = 0; second < 90; ++second) {
        const int from = bob->scenePoint;
        StepSeconds(1);
        // Sampled once a second: 0 is a second without a change of point and 1 a step to a
        // neighbour. A 2 would mean that a point was skipped.
        strides.insert(std::abs(bob->scenePoint - from));
        if (bob->playerisRun) continue;
        EXPECT_LT(glm::distance(bob->playerObj->Position(), bob->positions[bob->scenePoint]->Position()), 1.6);
    }
    EXPECT_THAT(strides, ElementsAre(0, 1));
}

TEST_F(CityTest, ShowPlayersFreezeOnTheSlotOfTheirIndex) {
    Settle();
    // The list index picks slot a, b or c. Nobody has the role 0, so b keeps its empty marker, and
    // the fourth player goes beyond the three slots.
    session->ScenePlayershows = {Other(1, "Alice$12"), Other(2, "Nobody", 0), Other(3, "Cy"), Other(4, "Too many")};
    City::Instance().ShowOtherPlayers();
    StepFrames(framesToLoad);
    const auto alice = control->showplayer->Require("a/playerShow0")->Require<SceneplayerManager>();
    EXPECT_EQ(PlateOf(alice->Player), "Alice");
    EXPECT_FALSE(alice->Player->roleAni->IsPlaying());
    EXPECT_GE(alice->playerObj->Require("skin")->LocalPosition().y, 1) << "in the pose of its idle clip";
    EXPECT_TRUE(control->showplayer->Find("c/playerShow2"));
    EXPECT_TRUE(control->showplayer->Require("b/empty")->IsActive());
    EXPECT_FALSE(control->showplayer->Require("c/empty")->IsActive());
}

TEST_F(CityTest, ATapAsksForTheProfileOfWhoeverIsTapped) {
    PutRows<ConfigSystemOpen>({{.id = 16}});
    Settle();
    session->ScenePlayeractives = {Other(1, "Nobody", 0), Other(2, "Bob")};
    City::Instance().ShowOtherPlayers();
    StepFrames(framesToLoad);
    // With the list emptied, the pid and name in the request cannot come from it, only from what
    // was kept when the figure was built.
    session->ScenePlayeractives.Clear();
    const auto tapAt = [&](Vec3 offset) {
        control->ScenePlayer->Require("playerRole1/agent")->SetPosition(Place() + offset);
        Hands::Click(control->bindCamera->WorldToScreen(Place() + offset + axisUp));
        return TakeRequests();
    };
    // This offset is about 6.7 units away on the ground, the next one about 2.2.
    EXPECT_THAT(tapAt({3, 0, -6}), ElementsAre()) << "out of reach";
    EXPECT_THAT(tapAt({2, 0, -1}), ElementsAre(testing::ContainsRegex("PBProfilesRequest.*pid: 2.*Bob")));
    EXPECT_TRUE(session->ShowPlayerDetailsFlag);
    windows.OpenRecorder("PlayerDetailInfoUI");
    EXPECT_THAT(tapAt({2, 0, -1}), ElementsAre());
}

}  // namespace
}  // namespace lantern
