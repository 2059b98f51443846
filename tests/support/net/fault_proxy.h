#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lantern {

/// A go-between on loopback, for a client and a server that it forwards both ways to, until the test orders a fault.
/// The orders may come from any thread; they apply to the connections that are open when they are given, and return
/// once they have been carried out.
///
///     FaultProxy proxy;
///     PracticeServer server({"--game-port", std::to_string(proxy.Port())});
///     proxy.ForwardTo(server.Port());
///     proxy.Cut();
class FaultProxy {
public:
    FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;
    ~FaultProxy();

    int Port() const { return port_; }
    /// Starts taking connections, each of which it joins to a new one to the port.
    void ForwardTo(int port);

    /// Closes both ends of every connection.
    void Cut();
    /// While stalled it passes nothing on, either way, and closes nothing; new connections are taken, and stall too.
    void Stall(bool stalled);
    /// Sends the bytes to the client, after what the server has sent so far.
    void SendToClient(std::string bytes);
    /// How many connections it has taken so far.
    int Taken() const { return taken_; }

private:
    struct Link;
    void Run(int port);
    void Order(std::function<void(std::vector<Link>&)> order);

    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> stalled_ = false;
    std::atomic<int> taken_ = 0;
    std::mutex mutex_;
    std::condition_variable carriedOut_;
    std::vector<std::function<void(std::vector<Link>&)>> orders_;
    int64_t given_ = 0;
    int64_t carried_ = 0;
    std::thread thread_;
};

}  // namespace lantern
