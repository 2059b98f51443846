#pragma once

namespace lantern {

/// When to ask the game server again for the session after the connection dropped: at once, then after waits that
/// double from 1 s up to 30 s. A server that takes each connection and closes it would otherwise get a re-login on
/// every other fixed step from each client, and from all of them at once after a restart.
class ReconnectPacing {
public:
    /// Whether an attempt is due at `now`, in seconds of unscaled engine time. When it is, it counts as made.
    bool Due(double now);
    /// The server has answered for the session: the next drop is tried at once again.
    void Reset() { *this = {}; }

private:
    int attempts_ = 0;
    double nextAt_ = 0;
};

}  // namespace lantern
