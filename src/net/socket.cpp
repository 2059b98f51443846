/*
 * Wraps a non-blocking TCP socket, using `poll` with a deadline wherever a call has to wait.
 * Connecting resolves the host to a list of addresses and tries them in turn, while listening
 * takes the first numeric match. Each `Socket` owns its descriptor, so a failed attempt is closed
 * when it goes out of scope. Receiving and accepting do not wait; a caller that wants to block
 * waits for readability first.
 */
#include "net/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include "base/error.h"

namespace lantern {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int maxPort = 65535;
// Given to `accept4` as well as `socket`, because on Linux an accepted socket does not inherit
// these flags from the listener.
constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// Has room for IPv4 and IPv6 alike. `size` starts as the whole buffer, which `getsockname` needs
// as input; a looked-up address brings its real length.
struct Address {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&storage); }
};

/// Empty when the host is unknown.
std::vector<Address> LookUp(const std::string& host, int port, int flags) {
    // The socket type keeps the resolver from listing an address once for each type it knows.
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {};
    std::vector<Address> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        Address& address = addresses.emplace_back(Address{.size = entry->ai_addrlen});
        std::memcpy(&address.storage, entry->ai_addr, entry->ai_addrlen);
    }
    freeaddrinfo(found);
    return addresses;
}

/// The resolver cannot be given a time limit, so a name is looked up on a thread that can be left behind.
std::vector<Address> Resolve(const std::string& host, int port, Socket::Timeout timeout) {
    // A literal address needs no name server, so it is answered here without a thread.
    if (auto numeric = LookUp(host, port, AI_NUMERICHOST); !numeric.empty()) return numeric;

    // The task holds copies of host and port because its thread may outlive this call. Its future,
    // unlike one from `std::async`, does not block when destroyed, so a timeout is reported at
    // once.
    std::packaged_task lookup([host, port] { return LookUp(host, port, 0); });
    auto answer = lookup.get_future();
    std::thread(std::move(lookup)).detach();
    if (answer.wait_for(timeout) != std::future_status::ready) throw Error("Looking up \"{}\" timed out", host);
    auto addresses = answer.get();
    if (addresses.empty()) throw Error("Unknown host \"{}\"", host);
    return addresses;
}

void CheckPort(int port) {
    // Zero passes, since listening uses it to ask for a free port.
    if (port < 0 || port > maxPort) throw Error("{} is not a port", port);
}

bool ShouldRetry() {
    return errno == EAGAIN || errno == EINTR;
}

bool WaitFor(int descriptor, short event, Steady::time_point deadline) {
    pollfd entry{.fd = descriptor, .events = event};
    for (;;) {
        // Rounded up, so 0.4 ms left waits 1 ms instead of giving up early. The floor of 0 matters
        // because a negative timeout makes `poll` wait without end.
        const auto left = std::max(std::chrono::ceil<Socket::Timeout>(deadline - Steady::now()), Socket::Timeout{0});
        const int ready = poll(&entry, 1, static_cast<int>(left.count()));
        // Errors and hang-ups count as ready too, since `poll` reports them unasked; the caller
        // learns the cause from its next socket call.
        if (ready >= 0) return ready > 0;
        // After a signal the loop works out the remaining time afresh, so interruptions do not
        // lengthen the wait.
        if (errno != EINTR) throw Error("Cannot wait for the socket: {}", std::strerror(errno));
    }
}

void Enable(int descriptor, int level, int option) {
    const int on = 1;
    // The result is ignored because the socket still works without the option.
    setsockopt(descriptor, level, option, &on, sizeof on);
}

/// 0, or the error number.
int ConnectBefore(int descriptor, Address& address, Steady::time_point deadline) {
    if (connect(descriptor, address.Raw(), address.size) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    if (!WaitFor(descriptor, POLLOUT, deadline)) return ETIMEDOUT;
    int failure = 0;
    socklen_t size = sizeof failure;
    // Being writable only means that the attempt has ended; `SO_ERROR` tells whether it succeeded.
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &failure, &size) == 0 ? failure : errno;
}

}  // namespace

Socket::Socket(int descriptor) : descriptor_(descriptor) {}

// -1 marks a socket that owns nothing, which the destructor skips.
Socket::Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

Socket& Socket::operator=(Socket&& other) noexcept {
    // The old descriptor passes to `other`, whose destructor closes it. Assigning a socket to
    // itself changes nothing.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

Socket::~Socket() {
    if (descriptor_ >= 0) close(descriptor_);
}

Socket Socket::Connect(const std::string& host, int port, Timeout timeout) {
    CheckPort(port);
    std::vector<Address> addresses = Resolve(host, port, timeout);
    // Starts after the lookup, so with a 5 s timeout the whole call can take about 10 s.
    const auto deadline = Steady::now() + timeout;
    // Divides the remaining time among the addresses left. With 6 s and three addresses the first
    // gets 2 s; if it fails at once, the second gets 6 / 2 = 3 s.
    auto untried = std::ssize(addresses);
    int failure = 0;
    for (Address& address : addresses) {
        // An address that stays silent must leave time for the others.
        const auto share = (deadline - Steady::now()) / untried--;
        Socket result(socket(address.storage.ss_family, SOCK_STREAM | socketFlags, 0));
        failure = result.descriptor_ < 0 ? errno : ConnectBefore(result.descriptor_, address, Steady::now() + share);
        // Leaving this round closes the attempt's descriptor. Only the last address's error
        // reaches the final message.
        if (failure != 0) continue;
        Enable(result.descriptor_, IPPROTO_TCP, TCP_NODELAY);
        return result;
    }
    throw Error("Cannot connect to {} port {}: {}", host, port, std::strerror(failure));
}

Socket Socket::Listen(const std::string& address, int port) {
    CheckPort(port);
    std::vector<Address> found = LookUp(address, port, AI_NUMERICHOST);
    if (found.empty()) throw Error("\"{}\" is not a numeric address", address);
    Address& local = found.front();

    Socket result(socket(local.storage.ss_family, SOCK_STREAM | socketFlags, 0));
    if (result.descriptor_ >= 0) {
        // Has to come before `bind`. It lets a restarted listener take its port again while old
        // connections linger in TIME_WAIT.
        Enable(result.descriptor_, SOL_SOCKET, SO_REUSEADDR);
        if (bind(result.descriptor_, local.Raw(), local.size) == 0 && listen(result.descriptor_, SOMAXCONN) == 0) {
            return result;
        }
    }
    throw Error("Cannot listen on {} port {}: {}", address, port, std::strerror(errno));
}

std::optional<Socket> Socket::Accept() {
    const int accepted = accept4(descriptor_, nullptr, nullptr, socketFlags);
    if (accepted < 0) {
        // ECONNABORTED means that the peer gave up while queued, which is no fault of the
        // listener.
        if (ShouldRetry() || errno == ECONNABORTED) return std::nullopt;
        throw Error("Cannot accept a connection: {}", std::strerror(errno));
    }
    Enable(accepted, IPPROTO_TCP, TCP_NODELAY);
    return Socket(accepted);
}

void Socket::Send(std::string_view bytes, Timeout timeout) {
    const auto deadline = Steady::now() + timeout;
    while (!bytes.empty()) {
        // Without `MSG_NOSIGNAL` a closed peer would raise SIGPIPE, which ends the process by
        // default. The call may take only part: if 4 of 10 bytes go, the next round offers the
        // other 6.
        const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes.remove_prefix(sent);
        } else if (!ShouldRetry()) {
            throw Error("Cannot send: {}", std::strerror(errno));
        } else if (!WaitFor(descriptor_, POLLOUT, deadline)) {
            throw Error("Sending timed out");
        }
    }
}

std::optional<std::string> Socket::Receive(size_t most) {
    std::string bytes(most, '\0');
    // A `recv` of zero bytes would return 0 and look like a closed peer.
    if (most == 0) return bytes;
    const ssize_t count = recv(descriptor_, bytes.data(), most, 0);
    if (count == 0) return std::nullopt;
    if (count < 0 && !ShouldRetry()) throw Error("Cannot receive: {}", std::strerror(errno));
    // With nothing waiting the count is -1, which becomes an empty string.
    bytes.resize(std::max<ssize_t>(count, 0));
    return bytes;
}

bool Socket::WaitReadable(Timeout timeout) const {
    return WaitFor(descriptor_, POLLIN, Steady::now() + timeout);
}

int Socket::LocalPort() const {
    Address local;
    if (getsockname(descriptor_, local.Raw(), &local.size) != 0) throw Error("No local port: {}", std::strerror(errno));
    return ntohs(local.storage.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(local.Raw())->sin6_port
                                                     : reinterpret_cast<sockaddr_in*>(local.Raw())->sin_port);
}

}  // namespace lantern
