/*
 * Checks that a point timer whose time has come sends its request on each fixed step, and stops
 * once nextTime lies ahead.
 */
#include "core/game_manager.h"
#include "net/encoding.h"
#include "net/messages/player.pb.h"
#include "support/engine/frames.h"
#include "support/game/world.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

using PointTimers = WorldTest;

TEST_F(PointTimers, ADueOneAsksOnEveryStepUntilItIsMovedOn) {
    LoopbackPeer server;
    server.ConnectClient();
    GameManager::Instance().ChangeState(GameStatus::HOME);
    session->pointinfos = {{0, Hold(PointInfo{.type = 0})}, {1, Hold(PointInfo{.type = 1, .nextTime = world::now})}};

    // Two steps give two equal requests; the entry of type 0, put without a nextTime, sends none.
    StepFixed(2);
    const auto request = ToEnvelope(*FromText<protobuf::PBAddPointRequest>("type: 1"));
    EXPECT_EQ(server.Receive(), request);
    EXPECT_EQ(server.Receive(), request);

    ++session->pointinfos.At(1)->nextTime;
    StepFixed();
    EXPECT_TRUE(server.IsQuiet());
}

}  // namespace

}  // namespace lantern
