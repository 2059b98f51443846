// What the client does when the game server keeps closing the connection.

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "net/messages/player.pb.h"
#include "net/net_message.h"
#include "net/socket.h"
#include "net/tcp_connect.h"
#include "support/engine/frames.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

/// A game server that takes each connection and closes it at once, as one does that cannot serve.
class RefusingServer {
public:
    int Port() const { return listener_.LocalPort(); }

    /// Takes and closes what has come in, and answers the engine times of all the connections so far.
    const std::vector<double>& Refuse() {
        while (listener_.WaitReadable({})) {
            if (!listener_.Accept()) break;
            arrivals_.push_back(Time::UnscaledNow());
        }
        return arrivals_;
    }

private:
    Socket listener_ = Socket::Listen("127.0.0.1", 0);
    std::vector<double> arrivals_;
};

class Reconnection : public HandlerTest {
protected:
    /// Puts the player in the city, with the connection to `port` just dropped.
    void EnterCityAndDrop(int port) {
        session->session = "127.0.0.1";
        session->port = port;
        GameManager::Instance().ChangeState(GameStatus::HOME);
        TcpConnect::Instance().DropConnect();
    }

    /// Steps the client frame by frame while `server` refuses it.
    static const std::vector<double>& RefuseFor(float seconds, RefusingServer& server) {
        const double end = Time::UnscaledNow() + seconds;
        while (Time::UnscaledNow() < end) {
            StepFrames();
            server.Refuse();
        }
        return server.Refuse();
    }

    LogCapture log;
};

TEST_F(Reconnection, ARefusingServerIsTriedAtOnceAndThenAfterWaitsThatDoubleUpToHalfAMinuteDrawnAboutTheirLength) {
    RefusingServer server;
    EnterCityAndDrop(server.Port());
    const double start = Time::UnscaledNow();
    const auto& arrivals = RefuseFor(200, server);
    ASSERT_GE(arrivals.size(), 8U);
    EXPECT_NEAR(arrivals[0], start, 0.1);
    // A frame or a fixed step may pass between the time an attempt is due and its connection.
    constexpr double late = 0.1;
    for (size_t i = 1; i < arrivals.size(); ++i) {
        const double wait = std::min(1 << (i - 1), 30);
        EXPECT_GE(arrivals[i] - arrivals[i - 1], 0.5 * wait - late) << "attempt " << i;
        EXPECT_LE(arrivals[i] - arrivals[i - 1], 1.5 * wait + late) << "attempt " << i;
    }
    // The drop, then one line for each attempt at most.
    EXPECT_LE(std::ranges::count(log.all, '\n'), arrivals.size() + 1) << log.all;
}

TEST_F(Reconnection, AnAnswerToTheReLoginMakesTheNextDropTriedAtOnce) {
    RefusingServer refusing;
    EnterCityAndDrop(refusing.Port());
    EXPECT_GE(RefuseFor(4, refusing).size(), 2);

    session->port = server.Port();
    StepSeconds(12);  // past the longest the next wait can be
    server.Accept();
    EXPECT_TRUE(server.Expect<protobuf::PBReLoginRequest>());
    server.Deliver(*FromText<protobuf::PBReLoginResponse>(R"(token: "new")"));
    EXPECT_EQ(session->token, "new");

    session->port = refusing.Port();
    server.Close();
    const auto before = refusing.Refuse().size();
    EXPECT_EQ(RefuseFor(0.5F, refusing).size(), before + 1);
}

TEST_F(Reconnection, ARefusedReLoginIsTriedAgainOnlyAfterTheWait) {
    EnterCityAndDrop(server.Port());
    StepSeconds(0.1F);
    server.Accept();
    EXPECT_TRUE(server.Expect<protobuf::PBReLoginRequest>());
    server.Deliver(*FromText<protobuf::PBReLoginResponse>(R"(result: "expired")"));
    server.Close();  // as a server does after it has refused

    StepSeconds(0.35F);  // the shortest wait is half a second
    EXPECT_FALSE(server.IsCalled());
    StepSeconds(1.2F);  // and the longest one and a half
    EXPECT_TRUE(server.IsCalled());
}

}  // namespace
}  // namespace lantern
