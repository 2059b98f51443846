/*
 * Follows the client from the version check through login to the game server and checks which
 * connection carries each request and which stored values fill it. The fixture points the login
 * settings at a loopback server. Login requests and re-login open a new connection, while requests
 * inside the game reuse the current one. Values pass between the steps through the session object,
 * so the order of calls matters.
 */
#include "data/session.h"
#include "features/common/server_time.h"
#include "model/dart.h"
#include "net/messages/guild.pb.h"
#include "net/messages/login.pb.h"
#include "net/messages/player.pb.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "platform/device/clock.h"
#include "platform/device/identity.h"
#include "platform/device/preferences.h"
#include "support/base/errors.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

using namespace protobuf;

class SessionRequests : public testing::Test {
protected:
    // The members declared below are built before this body runs, so server already has its
    // address and port.
    SessionRequests() {
        TcpConnect::Instance().settings = {.loginHost = server.Address(), .loginPort = server.Port()};
        Preferences::Instance().SetInt("Version", 12);
    }

    // Call it after the request, which is what opens the connection that Accept takes. The text
    // form lists only fields that are set, so an argument of 0 or "" does not appear in it.
    template <class T>
    std::string OnNewConnection() {
        server.Accept();
        return server.Expect<T>()->ShortDebugString();
    }

    LoopbackPeer server;
    MessageSend& send = MessageSend::Instance();
};

TEST_F(SessionRequests, EachRequestToTheLoginServerHasItsOwnConnection) {
    EXPECT_TRUE(send.SendVersionRequest());
    EXPECT_EQ(OnNewConnection<PBVersionRequest>(), "version: 12");
    // The version check has to work before a session exists, and it must not create one.
    EXPECT_FALSE(Database::HasSession());

    send.SendPreRegistRequest("ann", "secret", 0);
    EXPECT_EQ(OnNewConnection<PBPreRegistRequest>(), R"(account: "ann" password: "secret")");

    // Account and password are read back from the session, which shows that the registration
    // request stored them.
    send.SendPreLoginRequest(Session()->account, Session()->password);
    EXPECT_EQ(OnNewConnection<PBPreLoginRequest>(), R"(username: "ann" password: "secret")");

    // The token goes out as check in the login request and as token in the area list request.
    Session()->token = "t";
    send.origin = {.platform = "p", .checkPlatform = "c", .other = "o"};
    send.SendLoginRequest();
    EXPECT_EQ(OnNewConnection<PBLoginRequest>(),
              fmt::format(R"(account: "ann" check: "t" version: 12 other: "o" platform: "p" checkPlatform: "c" )"
                          R"(deviceModel: "{}" deviceId: "{}")",
                          DeviceModel(), DeviceId()));

    send.SendAreaListRequest();
    EXPECT_EQ(OnNewConnection<PBAreaListRequest>(), R"(account: "ann" token: "t")");
}

TEST_F(SessionRequests, TheGameServerIsEnteredWithWhatTheLoginStored) {
    // No login server can be reached at port 0, so the requests below succeed only if they use the
    // address stored in the session.
    TcpConnect::Instance().settings.loginPort = 0;
    Database::OnEnterGame();
    // The cast assigns just the login part of the session and leaves the rest as it was. All
    // numbers differ, so two swapped fields would show in the texts below.
    static_cast<LoginFields&>(*Session()) = {.account = "ann",
                                             .token = "t",
                                             .session = server.Address(),
                                             .sessionId = 1,
                                             .port = server.Port(),
                                             .ssid = 2,
                                             .login = 3,
                                             .select = 4,
                                             .pid = 5,
                                             .game = 6};

    send.SendSessionRequest();
    EXPECT_EQ(OnNewConnection<PBSessionRequest>(), R"(area: 4 account: "ann" login: 3 token: "t")");
    // Creating and loading the player go over the connection that the session request opened,
    // hence Expect without a new Accept.
    send.SendCreateRequest("Wick", 2);
    EXPECT_EQ(server.Expect<PBCreateRequest>()->ShortDebugString(),
              R"(account: "ann" name: "Wick" role: 2 area: 4 login: 3)");
    send.SendPlayerRequest();
    EXPECT_EQ(server.Expect<PBPlayerRequest>()->ShortDebugString(), R"(pid: 5 session: 1 ssid: 2 token: "t")");
    // Re-login dials again, although the earlier connection was not closed here.
    send.SendReLoginRequest();
    EXPECT_EQ(OnNewConnection<PBReLoginRequest>(), R"(token: "t" game: 6)");
}

TEST_F(SessionRequests, AnUnreachableLoginServerIsReportedWithoutThePassword) {
    LogCapture log;
    TcpConnect::Instance().settings.loginPort = 0;
    EXPECT_FALSE(send.SendPreLoginRequest("ann", "secret"));
    // All log levels are searched, not just errors, since the password must not turn up in any of
    // them.
    EXPECT_THAT(log.all, testing::AllOf(testing::HasSubstr("Cannot connect"), Not(testing::HasSubstr("secret"))));
}

TEST_F(SessionRequests, TheGuildLogGoesOnFromTheLastRequestThatWasSent) {
    Database::OnEnterGame();
    // A fixed clock makes the time stored by the first request equal to the one worked out for the
    // loop, which is evaluated once before anything is sent.
    Clock::Instance().SetNow(1'700'000'000'000);
    // This call reaches nobody and so must not move the starting point: the first request sent
    // online still asks from 0, and the second from the time of the first.
    send.SendPBGuildLogRequest();  // offline

    server.ConnectClient();
    for (const int64_t from : {int64_t{0}, CommonFunManager::GetSynNowTime()}) {
        send.SendPBGuildLogRequest();
        EXPECT_EQ(server.Expect<PBGuildLogRequest>()->from(), from);
    }
}

TEST_F(SessionRequests, TheGuideAndTheTopGradeEscortAreNotedAtOnce) {
    Database::OnEnterGame();
    server.ConnectClient();
    send.SendPlayerGuide(7);
    // The server has not answered, so the value can only come from the send call itself.
    EXPECT_EQ(Session()->player->guide, 7);
    EXPECT_EQ(server.Expect<PBNewPlayerGuideRequest>()->guide_point(), 7);

    // Type 0 comes first, so the second pass has to turn the flag from false to true.
    for (const int type : {0, 1}) {
        send.SendPBRefreshDartRequest(type);
        EXPECT_EQ(Session()->dartHomeInfo->jipinFlag, type == 1);
    }
}

}  // namespace
}  // namespace lantern
