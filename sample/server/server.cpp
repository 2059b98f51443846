#include "server/server.h"

#include "base/log.h"
#include "net/envelope.h"

namespace lantern::server {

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

/// False when the peer has gone, or is dropped for a request that it had no right to make.
bool Server::Serve(Peer& peer) {
    const bool wellBehaved = Guarded("dropping a peer", [&] {
        while (const auto payload = peer.stream.Receive()) {
            const Envelope request = Unpack(*payload);
            const auto handler = handlers_.find(request.cmd);
            if (handler != handlers_.end()) handler->second(peer, request.body);
        }
    });
    return wellBehaved && !peer.stream.IsClosed();
}

}  // namespace lantern::server
