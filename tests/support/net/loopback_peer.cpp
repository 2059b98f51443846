/*
 * Plays the server to the client's `TcpConnect` within one test thread: it listens, accepts, and
 * exchanges enveloped messages with it. `ConnectClient` or `Accept` must come before sending or
 * receiving, since `Stream` throws while there is no connection. `Deliver` also steps the client
 * through `PollUntil`, so that the message is handled before it returns.
 */
#include "support/net/loopback_peer.h"

#include <chrono>
#include <thread>

#include "base/error.h"
#include "net/message_dispatcher.h"
#include "net/tcp_connect.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;

constexpr Socket::Timeout patience = 5s;
// `IsQuiet` waits this out in full whenever nothing comes, so it is kept short.
constexpr Socket::Timeout quietSpell = 10ms;

}  // namespace

// `address_` is declared before `listener_`, so it is filled before `Listen` reads it. With port 0
// the system picks a free one.
LoopbackPeer::LoopbackPeer(std::string address)
    : address_(std::move(address)), listener_(Socket::Listen(address_, 0)) {}

void LoopbackPeer::ConnectClient() {
    if (!TcpConnect::Instance().Connect(address_, Port())) throw Error("The client could not connect");
    Accept();
}

void LoopbackPeer::Accept() {
    auto accepted = listener_.WaitReadable(patience) ? listener_.Accept() : std::nullopt;
    if (!accepted) throw Error("The client opened no connection");
    stream_.emplace(std::move(*accepted));
}

void LoopbackPeer::SendBytes(std::string_view bytes) {
    Stream().GetSocket().Send(bytes, patience);
}

void LoopbackPeer::Send(const Envelope& envelope, Packing packing, std::string_view cipherKey) {
    Stream().Send(Pack(envelope, packing, cipherKey), patience);
}

void LoopbackPeer::Deliver(const google::protobuf::Message& message) {
    const Envelope envelope = ToEnvelope(message);
    auto& dispatcher = MessageDispatcher::Instance();

    // Stands in front of the real handler for this one message.
    const auto arrived = std::make_shared<bool>(false);
    const OnMessage handler = dispatcher.GetCallback(envelope.cmd, /*remove=*/true);
    dispatcher.Register(envelope.cmd, [&dispatcher, arrived, handler, cmd = envelope.cmd](NetMessage& received) {
        *arrived = true;
        dispatcher.GetCallback(cmd, /*remove=*/true);
        if (!handler) return;
        // Put back before it runs, so that a handler that removes or replaces its own entry has
        // the last word.
        dispatcher.Register(cmd, handler);
        handler(received);
    });

    Send(envelope);
    if (!PollUntil([&] { return *arrived; })) throw Error("Command {} never reached the client", envelope.cmd);
}

Envelope LoopbackPeer::Receive(std::string_view cipherKey) {
    const auto payload = Stream().Receive(patience);
    if (!payload) throw Error("The client sent no request");
    return Unpack(*payload, cipherKey);
}

bool LoopbackPeer::IsQuiet() {
    return !Stream().Receive(quietSpell);
}

// Both halves count: an empty `Receive` alone may only mean that the time ran out.
bool LoopbackPeer::SawClose() {
    return !Stream().Receive(patience) && Stream().IsClosed();
}

FrameStream& LoopbackPeer::Stream() {
    if (!stream_) throw Error("The peer has no connection");
    return *stream_;
}

std::string LoopbackPeer::BodyOf(int cmd) {
    Envelope request = Receive();
    if (request.cmd != cmd) throw Error("Expected request {}, but the client sent {}", cmd, request.cmd);
    return std::move(request.body);
}

bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        TcpConnect::Instance().Update();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace lantern
