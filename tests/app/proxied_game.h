#pragma once

#include <string>

#include "app/programs.h"
#include "support/net/fault_proxy.h"

namespace lantern {

/// The practice server behind a proxy, through which every connection of one installation of the client goes.
class ProxiedGame {
public:
    ProxiedGame() { proxy.ForwardTo(server.Port()); }

    /// Plays a scenario in which `fault(order)` has the proxy carry out the order, and waits until it has. The orders
    /// are "cut", "stall", "flow", "garble", and "push NAME FIELDS", which sends the client the message of that name
    /// with the fields in text form, as if the server had sent it.
    testing::AssertionResult Plays(const std::string& code);

    const DrivenClient& Client() const { return client; }

private:
    void Carry(const std::string& order);

    FaultProxy proxy;
    const PracticeServer server{{"--game-port", std::to_string(proxy.Port())}};
    const DrivenClient client{proxy.Port()};
    const TempFolder signals;
};

}  // namespace lantern
