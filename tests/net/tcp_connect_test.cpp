/*
 * Drives the client's connection against a loopback server: connecting, framing, packing, dispatch
 * and the ways a connection ends. A frame is a four-byte length followed by a package, and the
 * client handles frames as Update is called. The fixture's handler collects received texts, and a
 * test can hook one action into the next text to fail, drop or reconnect from inside a handler.
 * Bad content costs one message, whereas an impossible length or a failed transfer drops the
 * connection.
 */
#include "net/tcp_connect.h"

#include "net/length_limits.h"
#include "net/message_dispatcher.h"
#include "net/messages/package.pb.h"
#include "net/messages/player.pb.h"
#include "support/base/errors.h"
#include "support/base/hex.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;
using protobuf::PBScriptResponse;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view testKey = "0123456789abcdef";
constexpr int compressedMark = 0x20000000;
constexpr int encryptedMark = 0x40000000;

Envelope Text(const std::string& text) {
    PBScriptResponse message;
    message.set_text(text);
    return ToEnvelope(message);
}

std::string TextFrame(const std::string& text) {
    return Frame(Pack(Text(text)));
}

// Sets the mark without packing the content to match, which Pack would not do; this is how the
// tests build damaged compressed or encrypted messages.
std::string MarkedFrame(int mark, const std::string& content) {
    protobuf::Package package;
    package.set_cmd(CommandOf<PBScriptResponse>());
    package.set_mark(mark);
    package.set_content(content);
    return Frame(package.SerializeAsString());
}

class Connection : public testing::Test {
protected:
    Connection() {
        MessageDispatcher::Instance().Register(CommandOf<PBScriptResponse>(), [this](NetMessage& message) {
            // Stored before the action runs, so a text still counts when its action throws.
            texts.push_back(message.To<PBScriptResponse>()->text());
            // The action is taken out before it is called, so it runs once and may set another
            // without destroying itself while running.
            if (const auto action = std::exchange(onNextText, {})) action();
        });
        server.ConnectClient();
    }

    bool Await(size_t count) {
        return PollUntil([&] { return texts.size() >= count; });
    }
    bool AwaitDrop() {
        return PollUntil([&] { return client.CurNetState == NetState::DROPPED; });
    }
    // Runs an exact number of updates, for tests that depend on how much one update does or that
    // must show nothing further happens.
    void Step(int frames) {
        while (frames-- > 0) client.Update();
    }

    TcpConnect& client = TcpConnect::Instance();
    LoopbackPeer server;
    std::vector<std::string> texts;
    std::function<void()> onNextText;
};

TEST_F(Connection, WritesALengthAndAPackage) {
    Socket listener = Socket::Listen("127.0.0.1", 0);
    // The callback sends at once, so the connection must be ready for use when it is called.
    ASSERT_TRUE(client.Connect("localhost", listener.LocalPort(), [&] { client.Send({100006, ""}); }));
    auto peer = listener.Accept();
    ASSERT_TRUE(peer && peer->WaitReadable(5s));
    // The length 00000006 is big-endian and counts the package alone, not its own four bytes.
    EXPECT_EQ(peer->Receive(100), FromHex("0000000608a68d061200"));
    EXPECT_TRUE(server.SawClose()) << "the earlier connection is closed";
}

TEST_F(Connection, SpeaksIpv6) {
    // Optional lets the peer be built inside the try block and still live after it; a host without
    // IPv6 skips the test.
    std::optional<LoopbackPeer> six;
    try {
        six.emplace("::1");
    } catch (const Error& error) {
        GTEST_SKIP() << error.what();
    }
    six->ConnectClient();
    six->Send(Text("six"));
    EXPECT_TRUE(Await(1));
}

TEST_F(Connection, AssemblesFramesSplitAtAnyByte) {
    const std::string stream = TextFrame("one") + TextFrame("two");
    // The cuts include those inside the four length bytes, where the client cannot yet know how
    // much to expect.
    for (size_t cut = 1; cut < stream.size(); ++cut) {
        texts.clear();
        server.SendBytes(stream.substr(0, cut));
        // The client has to read the first part alone; without these steps both parts could arrive
        // in one read and the split would go untested.
        Step(5);
        server.SendBytes(stream.substr(cut));
        ASSERT_TRUE(Await(2)) << cut;
        EXPECT_THAT(texts, ElementsAre("one", "two")) << cut;
    }
}

TEST_F(Connection, HandlesJoinedFramesOnePerStep) {
    server.SendBytes(TextFrame("a") + TextFrame("b") + TextFrame("c"));
    ASSERT_TRUE(Await(1));
    // Await stops at the first text, so the count starts at 1 and each single update may add just
    // one more.
    for (const size_t handled : {1, 2, 3}) {
        EXPECT_EQ(texts.size(), handled);
        Step(1);
    }
}

TEST_F(Connection, ReceivesFarMoreThanItMaySend) {
    // The limit on sent payloads must not apply to received ones. The frame goes out in pieces
    // with updates between them, so the client can drain the socket before it fills.
    const std::string text(10 * maxSentPayload, 'x');
    const std::string frame = TextFrame(text);
    for (size_t at = 0; at < frame.size(); at += 10'000) {
        server.SendBytes(frame.substr(at, 10'000));
        Step(2);
    }
    ASSERT_TRUE(Await(1));
    EXPECT_EQ(texts[0], text);
}

TEST_F(Connection, CarriesEveryPackingBothWays) {
    client.settings.cipherKey = testKey;
    const std::string text(200, 'x');
    for (const Packing packing : {Packing{false, false}, {true, false}, {false, true}, {true, true}}) {
        // The client is told nothing about the packing and has to find it in the mark.
        server.Send(Text(text), packing, testKey);
        EXPECT_TRUE(client.Send(Text(text), packing));
        EXPECT_EQ(server.Receive(testKey), Text(text));
    }
    ASSERT_TRUE(Await(4));
    EXPECT_THAT(texts, testing::Each(text));
}

TEST_F(Connection, LogsABadMessageAndGoesOnWithTheNext) {
    const std::tuple<std::string, std::string_view, const char*> cases[] = {
        {Frame(""), testKey, "Malformed protobuf.Package"},
        {Frame("\xff\xff"), testKey, "Malformed protobuf.Package"},
        {MarkedFrame(0, "\x1a\x05"), testKey, "Malformed protobuf.PBScriptResponse"},
        {MarkedFrame(compressedMark, FromHex("450909010000801100")), testKey, "unfilled slot"},
        {MarkedFrame(encryptedMark, std::string(16, 'x')), testKey, "bad padding"},
        {Frame(Pack(Text("secret"), {.encrypt = true}, testKey)), "", "no cipher key"},
    };
    for (const auto& [frame, key, reason] : cases) {
        LogCapture log;
        texts.clear();
        client.settings.cipherKey = key;
        // The message in the middle has a command without a handler. It must not log an error, as
        // exactly one is expected, and the text behind it must still arrive.
        server.SendBytes(frame + Frame(Pack({1, "nobody handles this"})) + TextFrame("next"));
        ASSERT_TRUE(Await(1)) << reason;
        EXPECT_THAT(texts, ElementsAre("next"));
        EXPECT_THAT(log.errors, ElementsAre(testing::AllOf(HasSubstr("AnalyzeProtocol Error"), HasSubstr(reason))));
    }
}

TEST_F(Connection, DropsAPeerThatAnnouncesAnImpossibleLength) {
    // The length is read as signed, so ffffffff is -1, and 16777217 is one more than 2^24. In the
    // last case the frame is short but its compressed block claims that size once unpacked, and
    // this too ends the connection instead of costing one message.
    const std::pair<std::string, const char*> cases[] = {
        {FromHex("ffffffff"), "frame length -1"},
        {FromHex("01000001"), "frame length 16777217"},
        {MarkedFrame(compressedMark, FromHex("470900000001000001")), "claims 16777217 bytes"},
    };
    for (const auto& [bytes, reason] : cases) {
        LogCapture log;
        // Each case ends in a drop, so the next needs a new connection.
        server.ConnectClient();
        server.SendBytes(bytes);
        EXPECT_TRUE(AwaitDrop()) << reason;
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(reason)));
    }
}

TEST_F(Connection, SurvivesAHandlerThatFails) {
    LogCapture log;
    // Not one of the program's own errors: other standard exceptions must be caught as well and
    // logged with the command id.
    onNextText = [] { throw std::out_of_range("no such hero"); };
    server.SendBytes(TextFrame("a") + TextFrame("b"));
    EXPECT_TRUE(Await(2));
    EXPECT_THAT(log.errors, ElementsAre("AnalyzeProtocol Error: no such hero (command 200018)"));
}

TEST_F(Connection, HandlesNothingMoreOnceAHandlerHasDisconnected) {
    onNextText = [&] { client.DropConnect(); };
    server.SendBytes(TextFrame("a") + TextFrame("b"));
    ASSERT_TRUE(AwaitDrop());
    // "b" came with the same bytes and may already be buffered, so these updates give it the
    // chance to be handled wrongly.
    Step(5);
    EXPECT_THAT(texts, ElementsAre("a"));
}

TEST_F(Connection, StartsAfreshWhenAHandlerReconnects) {
    LoopbackPeer gameServer;
    onNextText = [&] { gameServer.ConnectClient(); };
    // "stale" belongs to the old connection. If it stayed in the buffer, it would be handled after
    // "login", or its bytes would be read as the start of the new stream.
    server.SendBytes(TextFrame("login") + TextFrame("stale"));
    ASSERT_TRUE(Await(1));
    gameServer.Send(Text("game"));
    ASSERT_TRUE(Await(2));
    EXPECT_THAT(texts, ElementsAre("login", "game"));
}

TEST_F(Connection, HandlesTheLastWordsOfAPeerThatCloses) {
    server.SendBytes(TextFrame("a") + TextFrame("b"));
    server.Close();
    EXPECT_TRUE(AwaitDrop());
    // One update handles one frame, so the close must wait until the frames already received are
    // used up; AwaitDrop returning before "b" was handled would fail here.
    EXPECT_THAT(texts, ElementsAre("a", "b"));
}

TEST_F(Connection, ForgetsAFrameThatThePeerCutShort) {
    // Cuts inside the length, right after it, and three bytes into the package. Leftovers of any
    // of these would shift the frame boundary of the next connection, which "whole" would reveal.
    for (const size_t sent : {2, 4, 7}) {
        LogCapture log;
        server.SendBytes(TextFrame("lost").substr(0, sent));
        server.Close();
        EXPECT_TRUE(AwaitDrop());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ReceiveSocket Error")));
        server.ConnectClient();
    }
    server.Send(Text("whole"));
    ASSERT_TRUE(Await(1));
    EXPECT_THAT(texts, ElementsAre("whole"));
}

TEST_F(Connection, StaysOfflineWhenPutOfflineThoughThePeerCloses) {
    // Set by hand to stand for a client that is offline on purpose; the close that follows must
    // not overwrite it.
    client.CurNetState = NetState::NONE;
    server.Close();
    Step(5);
    EXPECT_EQ(client.CurNetState, NetState::NONE) << "a drop would start a re-login";
}

TEST_F(Connection, SendsTheLongestPayloadAndRefusesOneByteMore) {
    // Two bytes for command 1, one for the content tag and three for its length, as lengths from
    // 16384 up take three varint bytes.
    constexpr size_t packageOverhead = 6;
    const Envelope longest{1, std::string(40955 - packageOverhead, 'x')};
    // The refusal comes first, and the same connection then has to carry the longest payload
    // intact.
    EXPECT_ERROR(client.Send({1, longest.body + 'x'}), "40956 bytes");
    EXPECT_TRUE(client.Send(longest));
    EXPECT_EQ(server.Receive(), longest);
}

TEST_F(Connection, GivesUpSendingToAPeerThatNeverReadsOrHasGone) {
    client.settings.timeout = 50ms;
    for (const bool gone : {false, true}) {
        LogCapture log;
        server.ConnectClient();
        Step(5);
        EXPECT_EQ(client.CurNetState, NetState::WORKING) << "silence alone is no failure";
        // Sending goes on until it fails, because the system's buffers accept data at first even
        // when nobody reads it. A silent peer ends in the timeout once they are full, a closed one
        // in a send error.
        if (gone) server.Close();
        while (client.Send({1, std::string(40'000, 'x')})) continue;
        EXPECT_EQ(client.CurNetState, NetState::DROPPED);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(gone ? "Cannot send" : "timed out")));
    }
}

TEST_F(Connection, ReportsAServerThatCannotBeReached) {
    // The temporary listener is gone at the end of this statement, which leaves a port number
    // where nobody listens.
    const int closedPort = Socket::Listen("127.0.0.1", 0).LocalPort();
    // Cut to 16 bits, the last port would be that of the running server and the connection would
    // succeed, so it has to be refused and not wrapped.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"127.0.0.1", closedPort, "Cannot connect"},
        {"", 9801, "Unknown host"},
        {"127.0.0.1", 65536 + server.Port(), "not a port"},
    };
    for (const auto& [host, port, reason] : cases) {
        LogCapture log;
        EXPECT_FALSE(client.Connect(host, port, [] { ADD_FAILURE() << "not connected"; }));
        EXPECT_EQ(client.CurNetState, NetState::EXCETPION);
        // The fixture had connected the client before, so a failed attempt must not leave the old
        // connection usable.
        EXPECT_FALSE(client.Send({1, ""}));
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace lantern
