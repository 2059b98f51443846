// The practice server as clients come and go.

#include <gmock/gmock.h>

#include "app/programs.h"
#include "net/encoding.h"
#include "net/envelope.h"
#include "net/frame_stream.h"
#include "net/messages/login.pb.h"
#include "net/messages/player.pb.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

FrameStream Ask(const PracticeServer& server, const google::protobuf::Message& request) {
    FrameStream client(Socket::Connect("127.0.0.1", server.Port(), 5s));
    client.Send(Pack(ToEnvelope(request)), 5s);
    return client;
}

TEST(ThePracticeServer, LetsClientsLeaveByEitherRoadAndDropsOneThatAsksOutOfTurn) {
    const PracticeServer server;
    {
        // A client that quits with an answer unread resets its connection.
        FrameStream client = Ask(server, protobuf::PBVersionRequest());
        ASSERT_TRUE(client.GetSocket().WaitReadable(5s));
    }
    {
        FrameStream client = Ask(server, protobuf::PBVersionRequest());
        ASSERT_TRUE(client.Receive(5s));
    }
    const FrameStream outOfTurn = Ask(server, protobuf::PBPlayerRequest());
    EXPECT_THAT(server.Log().ReadLine(), StartsWith("error: dropping a peer: the peer's account is absent"));
}

}  // namespace
}  // namespace lantern
