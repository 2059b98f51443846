#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace lantern {

struct HttpTransfer;

/// A fetch that runs beside the frames and never blocks one. Poll it every frame:
///
///     const auto request = WebRequest::Get(address);
///     while (!request.IsDone()) co_await NextFrame();
///     if (!request.Failed()) Use(request.Body());
///
/// It is a handle; dropping the last copy cancels the fetch. Failures are answers, not exceptions.
class WebRequest {
public:
    /// An HTTP GET. Only http and https are fetched, https with its certificate checked. An answer that is cut
    /// short, stalls, or has a status other than 2xx is a failure. Beyond 50 at once, requests wait their turn.
    static WebRequest Get(const std::string& address);
    /// A file of the application package. No address can name one, so a server cannot make us read a file.
    static WebRequest GetFile(const std::filesystem::path& path);

    /// Moves all running requests on, and answers whether this one has ended.
    bool IsDone() const;
    bool Failed() const { return !Failure().empty(); }
    /// Says what went wrong and with which address; "" while nothing has.
    const std::string& Failure() const;
    /// Throws unless the request has ended well.
    const std::string& Body() const;
    /// From 0 to 1; stays 0 until the end when the server announces no length.
    float Progress() const;

private:
    explicit WebRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

    std::shared_ptr<HttpTransfer> transfer_;
};

}  // namespace lantern
