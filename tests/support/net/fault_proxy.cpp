/*
 * Forwards TCP connections on loopback between a client and a server, and carries out the faults
 * that a test asks for. One thread runs the poll loop and alone touches the links, so these need
 * no lock. Other threads queue closures under the mutex, wake the loop through a pipe and wait
 * until a counter shows that theirs has run. The port is open from construction on, so it can be
 * told to a client before `ForwardTo` starts the thread.
 */
#include "support/net/fault_proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "base/error.h"

namespace lantern {
namespace {

constexpr int pollMilliseconds = 50;

sockaddr_in Loopback(int port) {
    return {
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int ConnectTo(int port) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return server;
    close(server);
    return -1;
}

}  // namespace

/// One client's connection and the one to the server that it is joined to.
struct FaultProxy::Link {
    struct Side {
        int socket = -1;
        std::string pending;  // what is yet to be written to it
        bool ended = false;   // it has closed its sending half
    };
    Side client;
    Side server;

    // An end counts only when what that side sent has been written to the other, so the last bytes
    // before a close still arrive.
    bool IsOver() const {
        return client.socket < 0 || (client.ended && server.pending.empty()) ||
               (server.ended && client.pending.empty());
    }
    void Close() {
        for (Side* side : {&client, &server}) {
            if (side->socket >= 0) close(std::exchange(side->socket, -1));
        }
    }
};

FaultProxy::FaultProxy() {
    // Non-blocking, so that the accept loop in `Run` ends when no client waits.
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in address = Loopback(0);
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, general, size) != 0 || listen(listener_, SOMAXCONN) != 0) throw Error("no port to listen on");
    getsockname(listener_, general, &size);
    port_ = ntohs(address.sin_port);
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw Error("there is no pipe for the proxy");
}

FaultProxy::~FaultProxy() {
    // Set before the order, whose wait it ends at once, also when no thread runs. The descriptors
    // are closed after the join, since the loop polls them until then.
    stopping_ = true;
    Order([](std::vector<Link>&) {});
    if (thread_.joinable()) thread_.join();
    for (const int end : {listener_, wake_[0], wake_[1]}) close(end);
}

// To be called once: assigning to a `std::thread` that is still joinable ends the program.
void FaultProxy::ForwardTo(int port) {
    thread_ = std::thread(&FaultProxy::Run, this, port);
}

void FaultProxy::Cut() {
    Order([](std::vector<Link>& links) {
        for (Link& link : links) link.Close();
    });
}

void FaultProxy::Stall(bool stalled) {
    // The flag comes first: the pass that carries out the empty order may still use the old value,
    // but the next one reads the new.
    stalled_ = stalled;
    Order([](std::vector<Link>&) {});
}

void FaultProxy::SendToClient(std::string bytes) {
    Order([bytes = std::move(bytes)](std::vector<Link>& links) {
        for (Link& link : links) link.client.pending += bytes;
    });
}

// An order takes a number and waits until as many have been carried out: with two given before, it
// is the third and waits for `carried_` to reach 3. A write that fails on a full pipe loses
// nothing, since the unread bytes wake the loop as well.
void FaultProxy::Order(std::function<void(std::vector<Link>&)> order) {
    std::unique_lock lock(mutex_);
    orders_.push_back(std::move(order));
    const int64_t number = ++given_;
    [[maybe_unused]] const auto written = write(wake_[1], "!", 1);
    // Bounded, in case the proxy was never started.
    carriedOut_.wait_for(lock, std::chrono::seconds(5), [&] { return carried_ >= number || stopping_; });
}

void FaultProxy::Run(int port) {
    std::vector<Link> links;
    const auto pass = [](Link::Side& from, Link::Side& to) {
        std::array<char, 65536> chunk;
        const ssize_t count = recv(from.socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (count > 0) to.pending.append(chunk.data(), count);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) from.ended = true;
    };
    const auto flush = [](Link::Side& to) {
        const ssize_t count = send(to.socket, to.pending.data(), to.pending.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count > 0) to.pending.erase(0, count);
        if (count < 0 && errno != EAGAIN && errno != EINTR) to.ended = true, to.pending.clear();
    };
    while (!stopping_) {
        const bool stalled = stalled_;
        // Slot 0 is the pipe and slot 1 the listener; link `i` has its client at 2 + 2i and its
        // server at 3 + 2i, so link 3 is at 8 and 9.
        std::vector<pollfd> polled{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const Link& link : links) {
            for (const Link::Side* side : {&link.client, &link.server}) {
                const short reading = stalled || side->ended ? 0 : POLLIN;
                const short writing = !stalled && !side->pending.empty() ? POLLOUT : 0;
                polled.push_back({side->socket, static_cast<short>(reading | writing), 0});
            }
        }
        poll(polled.data(), polled.size(), pollMilliseconds);

        // Drained before the queue is taken: an order that just misses the swap then still has its
        // byte in the pipe to wake the next poll.
        for (char drained[64]; read(wake_[0], drained, sizeof drained) > 0;) {
        }
        std::vector<std::function<void(std::vector<Link>&)>> orders;
        {
            const std::lock_guard lock(mutex_);
            orders.swap(orders_);
        }
        if (!stalled) {
            // Runs before new links are added, as those have no slot in `polled`.
            for (size_t i = 0; i < links.size(); ++i) {
                Link& link = links[i];
                if (link.client.socket < 0) continue;
                if (polled[2 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) pass(link.client, link.server);
                if (polled[3 + 2 * i].revents & (POLLIN | POLLHUP | POLLERR)) pass(link.server, link.client);
                if (!link.server.pending.empty()) flush(link.server);
                if (!link.client.pending.empty()) flush(link.client);
            }
        }
        // A connection that the client has made before an order was given is one that the order applies to, though
        // it may still wait to be taken.
        if ((polled[1].revents & POLLIN) || !orders.empty()) {
            for (int client = 0; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                ++taken_;
                const int server = ConnectTo(port);
                if (server < 0) {
                    close(client);
                } else {
                    links.push_back({.client = {client}, .server = {server}});
                }
            }
        }
        for (const auto& order : orders) order(links);
        {
            // Under the mutex, or a waiter could check its number just before the change and sleep
            // through the notification.
            const std::lock_guard lock(mutex_);
            carried_ += static_cast<int64_t>(orders.size());
        }
        carriedOut_.notify_all();
        // The sockets must be closed before the link is erased, as `Link` has no destructor to do
        // it.
        for (Link& link : links) {
            if (link.IsOver()) link.Close();
        }
        std::erase_if(links, [](const Link& link) { return link.client.socket < 0; });
    }
    for (Link& link : links) link.Close();
}

}  // namespace lantern
