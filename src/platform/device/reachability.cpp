/*
 * Guesses from the local network interfaces whether a host could be reached, without contacting
 * it. An override wins, then a loopback host passes, and otherwise one usable interface is enough.
 */
#include "platform/device/reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <string>

namespace lantern {
namespace {

bool IsThisMachine(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

bool LeadsOutside(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    // Of the three masked flags, up and running must be set and loopback must be clear.
    return hasAddress && (link.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
}

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // not knowing must not keep a player out
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (LeadsOutside(*link)) return true;
    }
    return false;
}

}  // namespace

bool Reachability::CanReach(std::string_view host) const {
    if (override_) return *override_;
    return IsThisMachine(std::string(host)) || HasNetwork();
}

}  // namespace lantern
