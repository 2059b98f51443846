/*
 * Moves HTTP downloads through one libcurl multi handle, and only while Poll runs. Add queues a
 * transfer as a weak pointer; StartWaiting turns it into a Running, which owns the curl handle and
 * shares the HttpTransfer with whoever asked for it. Receive fills the body during
 * curl_multi_perform, then FinishEnded records the outcome and drops what is over. The transfer's
 * done flag tells the asker that body and failure are settled.
 */
#include "platform/device/http_client.h"

#include <cstdlib>

#include "base/error.h"
#include "base/math.h"
#include "base/text.h"

namespace lantern {
namespace {

constexpr size_t maxAtOnce = 50;
constexpr size_t maxBodySize = size_t{1} << 30;
constexpr long connectSeconds = 15;
constexpr long stallSeconds = 30;
constexpr long maxRedirects = 5;
/// Large, because the sockets are read only once a frame.
constexpr long receiveBufferSize = 512L * 1024;

void Configure(CURL* easy, const std::string& address) {
    const bool secure = ToLower(address).starts_with("https:");
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A fetch that starts on https cannot be redirected down to http; one that starts on http may
    // go to either.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    // Under one byte a second for 30 seconds ends the transfer; one that keeps moving has no limit
    // on its total time.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, receiveBufferSize);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) curl_easy_setopt(easy, CURLOPT_CAINFO, authorities);
}

}  // namespace

void HttpTransfer::Fail(std::string_view reason) {
    failure = fmt::format("{}: {}", ShownAddress(), reason);
    body = {};
    done = true;
}

struct HttpClient::Running {
    Running(CURLM* multi, std::shared_ptr<HttpTransfer> transfer) : multi(multi), transfer(std::move(transfer)) {
        Configure(easy, this->transfer->address);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) this->transfer->Fail("the request cannot be started");
    }
    ~Running() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    static size_t Receive(char* bytes, size_t /*itemSize*/, size_t count, void* self) {
        const auto& running = *static_cast<Running*>(self);
        HttpTransfer& transfer = *running.transfer;
        // A return value other than the count makes libcurl end the transfer with an error, so
        // Finish calls Fail, which drops the partial body.
        if (transfer.body.size() + count > maxBodySize) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        curl_off_t length = 0;
        curl_easy_getinfo(running.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server announces none, and then progress stays as it is. 300
        // of 1200 bytes give 0.25.
        if (length > 0)
            transfer.progress = Clamp01(static_cast<float>(transfer.body.size()) / static_cast<float>(length));
        return count;
    }

    // To libcurl an answer such as 404 is a success, so the status is checked apart: 204 / 100 is
    // 2 and passes, 304 / 100 is 3 and fails.
    void Finish(CURLcode result) const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            transfer->Fail(curl_easy_strerror(result));
        } else if (status / 100 != 2) {
            transfer->Fail(fmt::format("the server answered with status {}", status));
        }
        transfer->done = true;
    }

    // A count of 1 means that only this Running still holds the transfer: the asker has dropped
    // it, which cancels the fetch.
    bool IsOver() const { return transfer->done || transfer.use_count() == 1; }

    CURLM* multi;
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = curl_easy_init();
};

HttpClient::HttpClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw Error("the HTTP library cannot be started");
}

HttpClient::~HttpClient() {
    // The curl handles must leave the multi handle before its cleanup; as a member, the list would
    // be destroyed only after this body.
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpClient::Add(const std::shared_ptr<HttpTransfer>& transfer) {
    waiting_.push_back(transfer);
    Poll();
}

void HttpClient::Poll() {
    StartWaiting();
    int unfinished = 0;
    curl_multi_perform(multi_, &unfinished);
    FinishEnded();
}

void HttpClient::StartWaiting() {
    for (; !waiting_.empty() && running_.size() < maxAtOnce; waiting_.pop_front()) {
        // A transfer dropped while it waited no longer locks, and leaves the queue without taking
        // a place.
        if (auto transfer = waiting_.front().lock()) running_.emplace_back(multi_, std::move(transfer));
    }
}

void HttpClient::FinishEnded() {
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &unread)) {
        for (const Running& running : running_) {
            if (running.easy == message->easy_handle) running.Finish(message->data.result);
        }
    }
    // Removal comes after the loop because taking a handle out of the multi handle invalidates its
    // message.
    running_.remove_if([](const Running& running) { return running.IsOver(); });
}

}  // namespace lantern
