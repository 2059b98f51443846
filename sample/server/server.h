#pragma once

#include <functional>
#include <list>
#include <unordered_map>

#include "net/encoding.h"
#include "net/frame_stream.h"
#include "server/accounts.h"

namespace lantern::server {

/// One connection.
struct Peer {
    FrameStream stream;
    /// Set by the session or the re-login request.
    Account* account = nullptr;
    /// The residents have greeted it in the chat.
    bool welcomed = false;
    /// Its connection has failed, and it is dropped at its next turn.
    bool broken = false;

    /// Sends, unless the connection has failed. Throws when it fails for another reason than the client's leaving.
    void Send(const google::protobuf::Message& message);
    /// Throws for a peer that has not proved itself, or has no character yet.
    Character& Player() const;
};

/// Both the login and the game server, on one loopback port. A request that it does not know gets no answer.
class Server {
public:
    explicit Server(int port);

    int Port() const { return listener_.LocalPort(); }
    /// Accepts, reads and answers what has arrived, without waiting.
    void Poll();

    /// `answer` gets the request and fills in the response, which is then sent.
    template <class Request, class Response>
    void Answer(std::function<void(Peer&, const Request&, Response&)> answer) {
        On(CommandOf<Request>(), [answer](Peer& peer, const std::string& body) {
            Response response;
            answer(peer, *Decode<Request>(body), response);
            peer.Send(response);
        });
    }
    void On(int cmd, std::function<void(Peer&, const std::string& body)> handler);

    Accounts accounts;
    std::list<Peer> peers;

private:
    bool Serve(Peer& peer);
    void Handle(Peer& peer, std::string_view payload);

    Socket listener_;
    std::unordered_map<int, std::function<void(Peer&, const std::string&)>> handlers_;
};

/// The log-in answer sends clients to `gamePort`, or to the server's own port when it is 0.
void ServeLogin(Server& server, int presentation, int gamePort);
void ServePlayer(Server& server);
void ServeTown(Server& server);
void ServeFights(Server& server, uint32_t seed);
void ServePastimes(Server& server);
void ServeOutings(Server& server);

}  // namespace lantern::server
