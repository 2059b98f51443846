#include "server/server.h"

#include "base/log.h"
#include "net/envelope.h"
#include "net/length_limits.h"

namespace lantern::server {
namespace {

/// Whether a connection that has just failed has ended. A client that quits with answers unread resets its connection
/// rather than closing it; once the reset has been reported, the socket reads as closed. A client that is still there
/// has not left, even if it stopped reading.
bool HasEnded(Socket& socket) {
    try {
        return !socket.Receive(1);
    } catch (const Error&) {
        return false;
    }
}

/// Reads from or writes to the peer's connection, after which a failure leaves the connection of no more use. The
/// failure is the client's leaving when the connection has ended, and is thrown otherwise. A frame that cannot be read
/// is always thrown: that is the client's fault, even if it has gone.
void OverConnection(Peer& peer, const std::function<void()>& transfer) {
    try {
        transfer();
    } catch (const LengthError&) {
        peer.broken = true;
        throw;
    } catch (const Error&) {
        peer.broken = true;
        if (!HasEnded(peer.stream.GetSocket())) throw;
    }
}

}  // namespace

void Peer::Send(const google::protobuf::Message& message) {
    if (broken) return;
    const std::string payload = Pack(ToEnvelope(message));
    OverConnection(*this, [&] { stream.Send(payload, std::chrono::seconds(5)); });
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
/// the log-in alone opens and closes a connection for each request, so the log says nothing of it. A request that fails
/// is logged even when its client has left since.
bool Server::Serve(Peer& peer) {
    try {
        while (!peer.broken) {
            std::optional<std::string> payload;
            OverConnection(peer, [&] { payload = peer.stream.Receive(); });
            if (!payload) break;
            Handle(peer, *payload);
        }
        return !peer.broken && !peer.stream.IsClosed();
    } catch (const std::exception& error) {
        LogError("dropping a peer: {}", error.what());
        return false;
    }
}

void Server::Handle(Peer& peer, std::string_view payload) {
    const Envelope request = Unpack(payload);
    const auto handler = handlers_.find(request.cmd);
    if (handler != handlers_.end()) handler->second(peer, request.body);
}

}  // namespace lantern::server
