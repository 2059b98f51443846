#include "server/server.h"

#include "base/log.h"
#include "net/envelope.h"

namespace lantern::server {
namespace {

/// Whether the connection has ended, after a failure to read from it or to answer it. A client that quits with answers
/// unread resets its connection rather than closing it; once the reset has been reported, the socket reads as closed.
bool HasEnded(Socket& socket) {
    try {
        return !socket.Receive(1);
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

void Peer::Send(const google::protobuf::Message& message) {
    stream.Send(Pack(ToEnvelope(message)), std::chrono::seconds(5));
}

Character& Peer::Player() const {
    return Required(Required(account, "the peer's account").character, "its character");
}

Server::Server(int port) : listener_(Socket::Listen("127.0.0.1", port)) {}

void Server::On(int cmd, std::function<void(Peer&, const std::string&)> handler) {
    handlers_.emplace(cmd, std::move(handler));
}

void Server::Poll() {
    while (auto socket = listener_.Accept()) peers.push_back({FrameStream(std::move(*socket))});
    peers.remove_if([this](Peer& peer) { return !Serve(peer); });
}

/// False when the peer has left, or is dropped for a request that it had no right to make. Leaving is no fault, and
/// the log-in alone opens and closes a connection for each request, so the log says nothing of it.
bool Server::Serve(Peer& peer) {
    try {
        while (const auto payload = peer.stream.Receive()) Handle(peer, *payload);
        return !peer.stream.IsClosed();
    } catch (const std::exception& error) {
        if (!HasEnded(peer.stream.GetSocket())) LogError("dropping a peer: {}", error.what());
        return false;
    }
}

void Server::Handle(Peer& peer, std::string_view payload) {
    const Envelope request = Unpack(payload);
    const auto handler = handlers_.find(request.cmd);
    if (handler != handlers_.end()) handler->second(peer, request.body);
}

}  // namespace lantern::server
