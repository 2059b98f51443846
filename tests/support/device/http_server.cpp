/*
 * Runs a small HTTP or HTTPS server on the loopback address inside the test process, with answers
 * set by path. One thread accepts connections and starts another for each, which reads a request,
 * records its target, waits while the server is held, and writes one answer. `mutex_` guards the
 * answers and the recorded requests. The lists of sockets and threads belong to the accepting
 * thread until the destructor has joined it.
 */
#include "support/device/http_server.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "base/checked.h"
#include "base/text.h"

namespace lantern {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::shared_ptr<SSL_CTX> SelfSignedTls(const std::filesystem::path& certificateFile) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, so a client that is given the written file can verify the
    // server with it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, as the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());

    std::shared_ptr<SSL_CTX> tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(tls.get(), certificate.get());
    SSL_CTX_use_PrivateKey(tls.get(), key.get());
    return tls;
}

// With `cutShort` the length claims one byte more than is sent: the body "abc" goes out with
// length 4, so the client sees the connection end too early.
std::string Wire(const HttpAnswer& answer) {
    const std::string location = answer.location.empty() ? "" : fmt::format("Location: {}\r\n", answer.location);
    return fmt::format("HTTP/1.1 {} Answer\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", answer.status,
                       location, answer.body.size() + (answer.cutShort ? 1 : 0), answer.body);
}

}  // namespace

HttpServer::HttpServer() {
    Listen();
}

HttpServer::HttpServer(const std::filesystem::path& certificateFile) : tls_(SelfSignedTls(certificateFile)) {
    Listen();
}

HttpServer::~HttpServer() {
    // Releases the conversations that wait in `AnswerTo`; joining them would hang otherwise.
    Hold(false);
    // Makes the blocked `accept4` fail, which ends the accepting loop. After the join, the two
    // lists no longer change.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    // Wakes conversations still reading from a client that sent no full request.
    for (const int socket : sockets_) shutdown(socket, SHUT_RDWR);
    for (std::thread& conversation : conversations_) conversation.join();
    // Closed only after the joins, so that no running thread uses a number the system has given
    // out again.
    for (const int socket : sockets_) close(socket);
    close(listener_);
}

std::string HttpServer::Address(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", tls_ ? "https" : "http", port_, path);
}

void HttpServer::Serve(const std::string& path, HttpAnswer answer) {
    ServeWith(path, [answer = std::move(answer)] { return answer; });
}

void HttpServer::ServeWith(const std::string& path, std::function<HttpAnswer()> answer) {
    const std::lock_guard lock(mutex_);
    answers_.insert_or_assign(path, std::move(answer));
}

void HttpServer::Hold(bool held) {
    held_ = held;
    held_.notify_all();
}

std::vector<std::string> HttpServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void HttpServer::Listen() {
    // A client may hang up before its answer is written; the write then fails instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "127.0.0.1,localhost", /*replace=*/1);
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, so the system picks a free one, which `getsockname` reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* general = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, general, size) != 0 || listen(listener_, SOMAXCONN) != 0) throw Error("no port to listen on");
    getsockname(listener_, general, &size);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] {
        for (int socket = 0; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            sockets_.push_back(socket);
            conversations_.emplace_back(&HttpServer::Converse, this, socket);
        }
    });
}

void HttpServer::Converse(int socket) {
    // Freeing the stream leaves the socket open, because the destructor closes it.
    Owned<BIO> stream(BIO_new_socket(socket, BIO_NOCLOSE), BIO_free_all);
    // `release` hands the socket's BIO to the chain behind the TLS one, and `BIO_free_all` frees
    // both.
    if (tls_) stream.reset(BIO_push(BIO_new_ssl(tls_.get(), /*client=*/0), stream.release()));
    std::string request;
    std::array<char, 1024> chunk{};
    while (!Contains(request, "\r\n\r\n")) {
        const int count = BIO_read(stream.get(), chunk.data(), chunk.size());
        if (count <= 0) return;
        request.append(chunk.data(), count);
    }
    // The second word of the request line is the target: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
    const std::string answer = Wire(AnswerTo(At(Split(request, ' '), 1)));
    BIO_write(stream.get(), answer.data(), static_cast<int>(answer.size()));
    shutdown(socket, SHUT_WR);
}

HttpAnswer HttpServer::AnswerTo(const std::string& target) {
    std::function<HttpAnswer()> answer;
    {
        const std::lock_guard lock(mutex_);
        // Recorded before the wait, so a test can see a request arrive while the server is held.
        requests_.push_back(target);
        // The query is cut off for the lookup: "/a?b=1" finds "/a". Without a '?', the whole
        // target is used.
        const auto found = answers_.find(target.substr(0, target.find('?')));
        if (found != answers_.end()) answer = found->second;
    }
    // Waits and answers outside the lock, with a copy of the function, so that `Serve` and
    // `Requests` are not blocked meanwhile.
    held_.wait(true);
    return answer ? answer() : HttpAnswer{.status = 404};
}

}  // namespace lantern
