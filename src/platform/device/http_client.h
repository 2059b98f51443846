#pragma once

// The workings of `WebRequest`; nobody else needs this header.

#include <curl/curl.h>

#include <deque>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "base/singleton.h"

namespace lantern {

struct HttpTransfer {
    explicit HttpTransfer(std::string address) : address(std::move(address)) {}

    /// Without the query, which may hold what no log should.
    std::string ShownAddress() const { return address.substr(0, address.find('?')); }
    void Fail(std::string_view reason);

    std::string address;
    std::string body;
    std::string failure;
    float progress = 0;
    bool done = false;
};

class HttpClient : public Singleton<HttpClient> {
public:
    HttpClient();
    ~HttpClient();

    void Add(const std::shared_ptr<HttpTransfer>& transfer);
    void Poll();

private:
    struct Running;

    void StartWaiting();
    void FinishEnded();

    CURLM* multi_ = nullptr;
    std::deque<std::weak_ptr<HttpTransfer>> waiting_;
    std::list<Running> running_;
};

}  // namespace lantern
