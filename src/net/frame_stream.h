#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/frame.h"
#include "net/socket.h"

namespace lantern {

/// Frames over a connected socket, for either end of the connection. After an `Error` the stream is of no more use.
class FrameStream {
public:
    explicit FrameStream(Socket socket) : socket_(std::move(socket)) {}

    void Send(std::string_view payload, Socket::Timeout timeout) { socket_.Send(Frame(payload), timeout); }

    /// Reads, without waiting, one header or one chunk of a payload. A peer that closes inside a frame is an error.
    void ReadChunk();

    /// The payload that `ReadChunk` has completed, if it has.
    std::optional<std::string> Take() { return reader_.Take(); }

    /// Reads on until a payload is whole. Nothing when the peer closes, or stays silent for `patience`.
    std::optional<std::string> Receive(Socket::Timeout patience = {});

    /// Whether the peer has closed, after its last whole frame.
    bool IsClosed() const { return closed_; }

    Socket& GetSocket() { return socket_; }

private:
    Socket socket_;
    FrameReader reader_;
    bool closed_ = false;
};

}  // namespace lantern
