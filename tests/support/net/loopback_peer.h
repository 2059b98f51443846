#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/encoding.h"
#include "net/frame_stream.h"

namespace lantern {

/// The server's end of the client's connection, on a real loopback socket and on the test's own thread.
///
///     LoopbackPeer server;
///     server.ConnectClient();
///     server.Deliver(answer);                                   // its handler has run
///     const auto request = server.Expect<protobuf::PBBagRequest>();  // what the handler sent
class LoopbackPeer {
public:
    explicit LoopbackPeer(std::string address = "127.0.0.1");

    const std::string& Address() const { return address_; }
    int Port() const { return listener_.LocalPort(); }

    /// Connects `TcpConnect` to this peer.
    void ConnectClient();

    /// Turns to the next connection that the client has opened. Throws when there is none.
    void Accept();
    /// Whether the client has opened a connection that waits to be accepted.
    bool IsCalled() { return listener_.WaitReadable({}); }

    void Close() { stream_.reset(); }

    void SendBytes(std::string_view bytes);
    void Send(const Envelope& envelope, Packing packing = {}, std::string_view cipherKey = {});

    /// Sends the message and steps the client until it has been dispatched.
    void Deliver(const google::protobuf::Message& message);

    /// The client's next request. Throws when none comes.
    Envelope Receive(std::string_view cipherKey = {});

    /// The client's next request, which must be a `T`.
    template <class T>
    std::shared_ptr<T> Expect() {
        return Decode<T>(BodyOf(CommandOf<T>()));
    }

    /// Whether the client has sent nothing further.
    bool IsQuiet();

    /// Whether the client has closed the connection, with nothing left to read.
    bool SawClose();

private:
    FrameStream& Stream();
    std::string BodyOf(int cmd);

    std::string address_;
    Socket listener_;
    std::optional<FrameStream> stream_;
};

/// Steps `TcpConnect` until `done` holds; false when it never does.
bool PollUntil(const std::function<bool()>& done);

}  // namespace lantern
