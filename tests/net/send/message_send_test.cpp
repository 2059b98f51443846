/*
 * Calls the send methods against a loopback server and compares what arrives with the expected
 * command id and body bytes. Sender and connection are shared instances, so each test first
 * connects the client to its own server. One request is sent and received before the next, which
 * ties a wrong byte to its call.
 */
#include "net/send/message_send.h"

#include "net/tcp_connect.h"
#include "support/base/errors.h"
#include "support/base/hex.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

TEST(MessageSend, PutsEachArgumentInItsFieldUnderTheRightId) {
    LoopbackPeer server;
    server.ConnectClient();
    auto& send = MessageSend::Instance();
    // Arguments of 0 or "" are missing from the body, as in the shop request, where only 1009
    // remains. Zeros inside a list stay, so {0, 2} gives 1800 and 1802. The value 1LL << 35 needs
    // six varint bytes and would be lost in a 32-bit field. The last row sends a ready-made body,
    // whose explicit zero 1000 must pass unchanged.
    const std::tuple<std::function<void()>, int, const char*> cases[] = {
        {[&] { send.SendPing(); }, 100006, ""},
        {[&] { send.SendPBDunMoneyHomeRequset(); }, 107001, ""},
        {[&] { send.SendPBLeagueBossFightHomeRequest(); }, 11806, ""},
        {[&] { send.SendPBShopHomeRequest(9, 0); }, 110001, "1009"},
        {[&] { send.SendPBProfilesRequest(1, "a", 2); }, 100024, "10011a01612002"},
        {[&] { send.SendCollectInfo(4, 7, "a"); }, 100027, "180420072a0161"},
        {[&] { send.SendPBGuildListRequest(1, 2, "a"); }, 111002, "10011802220161"},
        {[&] { send.SendPBFirstPayRequest(1, 2, 3); }, 113016, "100118022003"},
        {[&] {
             send.SendPBActDailyOperationRequest(5, {0, 2});
         },
         113003, "100518001802"},
        {[&] { send.SendPBMoleActivityOperationRequest(1, 2, 1LL << 35, 4, 5); }, 113020,
         "1001180220808080808001"
         "28043005"},
        {[&] { send.SendChat(3, "a", 0); }, 109001, "1003220161"},
        {[&] { send.Send(102004, FromHex("1000")); }, 102004, "1000"},
    };
    for (const auto& [request, cmd, body] : cases) {
        request();
        EXPECT_EQ(server.Receive(), (Envelope{cmd, FromHex(body)})) << cmd;
    }
}

TEST(MessageSend, RefusesAVoiceLineThatIsTooLongAndKeepsTheConnection) {
    LoopbackPeer server;
    server.ConnectClient();
    // 50,000 bytes exceed what one payload may hold. The refusal has to come before any byte is
    // written, or the peer would be left inside a broken frame.
    EXPECT_ERROR(MessageSend::Instance().SendChat(1, "", 0, std::string(50'000, 'x')), "too long");
    EXPECT_TRUE(server.IsQuiet());
    EXPECT_EQ(TcpConnect::Instance().CurNetState, NetState::WORKING);
}

}  // namespace
}  // namespace lantern
