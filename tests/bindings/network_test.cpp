/*
 * Runs the script side of the network against a loopback server: scripts connect, ping, drop the
 * connection and send requests, and the tests compare the command and body of what arrives.
 */
#include "support/base/hex.h"
#include "support/lua/script_test.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

class NetworkScripts : public ScriptTest {
protected:
    NetworkScripts() {
        lua::BindAll(state);
        state.SetGlobal("port", server.Port());
        state.Run("send, connection = MessageSend.Instance, TcpConnect.Instance");
    }

    LoopbackPeer server;
};

TEST_F(NetworkScripts, ConnectsAndDrops) {
    state.Run("connection:Connect('127.0.0.1', port, TcpConnect.Connectcallback(function() send:SendPing() end))");
    server.Accept();
    EXPECT_EQ(server.Receive().cmd, 100006);
    ExpectValues({{"connection.CurNetState == NetState.WORKING", "true"}});
    state.Run("connection:DropConnect()");
    EXPECT_TRUE(server.SawClose());
}

TEST_F(NetworkScripts, SendsTablesOptionalArgumentsAndBodiesOfItsOwn) {
    server.ConnectClient();
    // The bodies are protobuf bytes in hex. In the first, 10 marks field 2 as a number, once with
    // 3 and once with 4, so 4.9 was cut to 4. A nil list adds nothing, the list given to the exit
    // request is not sent, and the zero byte in the chat data does not end it.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"send:SendPBJewelDecomposeRequest({3, 4.9})", 102013, "10031004"},
        {"send:SendPBActDailyOperationRequest(5, {1})", 113003, "10051801"},
        {"send:SendPBActDailyOperationRequest(5, nil)", 113003, "1005"},
        {"send:SendPBExitFightRequest(1, {7})", 100021, "1001"},
        {"send:SendChat(1, 'a', 0)", 109001, "1001220161"},
        {R"(send:SendChat(1, '', 0, '\0\1'))", 109001, "10012a020001"},
        {"send:Send(102005, pb.encode('protobuf.IntIntEntry', {value = 2}))", 102005, "1002"},
    };
    for (const auto& [code, cmd, body] : cases) {
        state.Run(code);
        EXPECT_EQ(server.Receive(), (Envelope{cmd, FromHex(body)})) << code;
    }
    ExpectScriptErrors({{"send:Send(1, string.rep('x', 50000))", "too long"}});
}

}  // namespace
}  // namespace lantern
