#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;

namespace lantern {

struct HttpAnswer {
    std::string body;
    int status = 200;
    std::string location;
    /// Announces more bytes than it sends.
    bool cutShort = false;
};

/// A real HTTP server on loopback, with a thread per connection. A path that it does not serve answers 404.
class HttpServer {
public:
    HttpServer();
    /// Speaks https under a self-signed certificate for 127.0.0.1, which it writes to `certificateFile`.
    explicit HttpServer(const std::filesystem::path& certificateFile);
    ~HttpServer();

    int Port() const { return port_; }
    /// `path` starts with '/'.
    std::string Address(std::string_view path = "/") const;

    void Serve(const std::string& path, HttpAnswer answer);
    /// `answer` runs on a thread of the server.
    void ServeWith(const std::string& path, std::function<HttpAnswer()> answer);
    /// While held, requests are recorded but not answered.
    void Hold(bool held);

    /// The targets asked for so far, with their queries.
    std::vector<std::string> Requests() const;

private:
    void Listen();
    void Converse(int socket);
    HttpAnswer AnswerTo(const std::string& target);

    std::shared_ptr<ssl_ctx_st> tls_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> held_ = false;
    mutable std::mutex mutex_;
    std::map<std::string, std::function<HttpAnswer()>> answers_;
    std::vector<std::string> requests_;
    std::vector<int> sockets_;
    std::vector<std::thread> conversations_;
    std::thread acceptor_;
};

}  // namespace lantern
