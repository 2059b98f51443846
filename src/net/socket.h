#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// A non-blocking TCP socket. Failures throw `Error`; none raises a signal.
class Socket {
public:
    using Timeout = std::chrono::milliseconds;

    /// Connects to a host name, an IPv4 or an IPv6 address. The lookup and the connection each get `timeout`.
    static Socket Connect(const std::string& host, int port, Timeout timeout);

    /// Listens on a numeric address; port 0 takes any free one.
    static Socket Listen(const std::string& address, int port);

    Socket(Socket&& other) noexcept;
    Socket& operator=(Socket&& other) noexcept;
    ~Socket();

    /// For a listening socket: the next connection, if one is waiting.
    std::optional<Socket> Accept();

    /// Writes all of `bytes` within `timeout`. After a failure an unknown part of them has gone out.
    void Send(std::string_view bytes, Timeout timeout);

    /// Up to `most` bytes of what has arrived: empty when nothing has, and nothing once the peer has closed.
    std::optional<std::string> Receive(size_t most);

    /// Whether there is something to receive or accept, or the peer has closed, within `timeout`.
    bool WaitReadable(Timeout timeout) const;

    int LocalPort() const;

private:
    explicit Socket(int descriptor);

    int descriptor_;
};

}  // namespace lantern
