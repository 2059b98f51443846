#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/describe.h"
#include "base/singleton.h"
#include "net/envelope.h"
#include "net/frame_stream.h"

namespace lantern {

enum class NetState {
    NONE = 1,  ///< never connected, or put offline by the server
    WORKING = 2,
    DROPPED = 3,    ///< closed by either end; in the game this asks for a re-login
    EXCETPION = 4,  ///< the last attempt to connect failed
};
BOOST_DESCRIBE_ENUM(NetState, NONE, WORKING, DROPPED, EXCETPION)

struct NetSettings {
    std::string loginHost;
    int loginPort = 9801;
    std::string cipherKey;                    ///< 16 bytes; without it an encrypted message is an error
    std::chrono::milliseconds timeout{5000};  ///< for each of: host lookup, connecting, sending
};

/// The client's one connection: to the login server, later to the game server.
class TcpConnect : public Singleton<TcpConnect> {
public:
    using Connectcallback = std::function<void()>;

    NetSettings settings;

    /// Only a `WORKING` connection is polled and sent on. Assigning leaves the socket as it is.
    NetState CurNetState = NetState::NONE;

    /// Replaces the current connection, blocking until the new one is up, then calls `connected`. A failure is logged.
    bool Connect(const std::string& host, int port, const Connectcallback& connected = {});

    /// Closes the socket and forgets what was partly received.
    void DropConnect();

    /// False, with the reason logged, when the connection is down or breaks. Throws when the payload is too long.
    bool Send(const Envelope& envelope, Packing packing = {});

    /// The frame step: reads one header or one chunk of a body, dispatches the message that this completes, and then
    /// reads once more. So at most one message is handled per frame. Never throws. Answers whether the connection broke
    /// or its peer closed it, which is not so when a handler drops it.
    bool Update();

private:
    bool IsWorking() const { return stream_ && CurNetState == NetState::WORKING; }
    /// These answer whether the connection broke.
    bool ReceiveSocket();
    bool AnalyzeProtocol(std::string_view payload);

    std::optional<FrameStream> stream_;
};

}  // namespace lantern
