// The practice server as clients come and go.

#include <arpa/inet.h>

#include <thread>

#include <gmock/gmock.h>

#include "app/programs.h"
#include "base/error.h"
#include "net/encoding.h"
#include "net/envelope.h"
#include "net/frame_stream.h"
#include "net/messages/chat.pb.h"
#include "net/messages/login.pb.h"
#include "net/messages/player.pb.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

FrameStream Ask(const PracticeServer& server, const google::protobuf::Message& request) {
    FrameStream client(Socket::Connect("127.0.0.1", server.Port(), 5s));
    client.Send(Pack(ToEnvelope(request)), 5s);
    return client;
}

/// Sends `request` and waits for the body of its answer.
std::string Exchange(FrameStream& client, const google::protobuf::Message& request) {
    client.Send(Pack(ToEnvelope(request)), 5s);
    const auto payload = client.Receive(5s);
    if (!payload) throw Error("no answer to {}", request.GetTypeName());
    return Unpack(*payload).body;
}

/// A game connection of a player with a character, whose answers so far have been read.
FrameStream Player(const PracticeServer& server, const std::string& name) {
    protobuf::PBPreLoginRequest logIn;
    logIn.set_username(name);
    logIn.set_password("lantern");
    FrameStream loginServer(Socket::Connect("127.0.0.1", server.Port(), 5s));
    protobuf::PBReLoginRequest session;
    session.set_token(Decode<protobuf::PBPreLoginResponse>(Exchange(loginServer, logIn))->check());
    protobuf::PBCreateRequest creation;
    creation.set_name(name);
    FrameStream game(Socket::Connect("127.0.0.1", server.Port(), 5s));
    Exchange(game, session);
    Exchange(game, creation);
    return game;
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

TEST(ThePracticeServer, SaysNothingOfAListenerThatLeftBeforeAChatReachedIt) {
    const PracticeServer server;
    FrameStream speaker = Player(server, "speaker");
    protobuf::PBSendChatRequest chat;
    chat.set_message("hello");
    const std::string line = Frame(Pack(ToEnvelope(chat)));
    // The server must see the chat before it sees the listener leave, so the listener leaves between two of its polls,
    // which a few tries make sure of.
    for (int tries = 0; tries < 5; ++tries) {
        {
            const FrameStream listener = Player(server, fmt::format("listener{}", tries));
            std::this_thread::sleep_for(10ms);
        }
        // The first line to the closed connection brings back its reset, the next ones find it.
        speaker.GetSocket().Send(line + line + line, 5s);
        for (int echo = 0; echo < 3; ++echo) ASSERT_TRUE(speaker.Receive(5s));
    }

    const FrameStream outOfTurn = Ask(server, protobuf::PBPlayerRequest());
    EXPECT_THAT(server.Log().ReadLine(), StartsWith("error: dropping a peer: the peer's account is absent"));
}

/// A connection that sends a frame header of `length`.
FrameStream Unframed(const PracticeServer& server, uint32_t length) {
    FrameStream client(Socket::Connect("127.0.0.1", server.Port(), 5s));
    const uint32_t header = htonl(length);
    client.GetSocket().Send({reinterpret_cast<const char*>(&header), sizeof header}, 5s);
    return client;
}

TEST(ThePracticeServer, LogsWhatAClientDidWrongEvenWhenItLeftAtOnce) {
    const PracticeServer server;
    { const FrameStream outOfTurn = Ask(server, protobuf::PBPlayerRequest()); }
    { const FrameStream unframed = Unframed(server, 0xFFFFFFFF); }
    const FrameStream staying = Unframed(server, 0x7FFFFFFF);
    // A line that is missing would leave the next read waiting for the last.
    ASSERT_THAT(server.Log().ReadLine(), StartsWith("error: dropping a peer: the peer's account is absent"));
    ASSERT_THAT(server.Log().ReadLine(), HasSubstr("Impossible frame length -1"));
    EXPECT_THAT(server.Log().ReadLine(), HasSubstr("Impossible frame length 2147483647"));
}

}  // namespace
}  // namespace lantern
