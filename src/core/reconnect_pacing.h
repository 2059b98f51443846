#pragma once

#include <cstdint>
#include <random>

namespace lantern {

/// When to ask the game server again for the session after the connection dropped: at once, then after waits that
/// double from 1 s up to 30 s, each drawn at random between half and one and a half times its length. A server that
/// takes each connection and closes it would otherwise get a re-login on every other fixed step from each client; and
/// the draw keeps the clients that one restart dropped from coming back all in the same second, again and again.
class ReconnectPacing {
public:
    /// Unseeded, each client draws its own waits.
    explicit ReconnectPacing(uint32_t seed = std::random_device()());

    /// Whether an attempt is due at `now`, in seconds of unscaled engine time. When it is, it counts as made.
    bool Due(double now);
    /// The server has answered for the session: the next drop is tried at once again.
    void Reset();

private:
    std::mt19937 bits_;
    int attempts_ = 0;
    double nextAt_ = 0;
};

}  // namespace lantern
