/*
 * Gives HTTP fetches and local file reads one handle over a shared HttpTransfer. Get queues a
 * transfer with HttpClient, which fills it in during Poll; GetFile reads at once and returns a
 * finished one.
 */
#include "platform/device/web_request.h"

#include "base/error.h"
#include "platform/device/files.h"
#include "platform/device/http_client.h"
#include "platform/device/web_address.h"

namespace lantern {

WebRequest WebRequest::Get(const std::string& address) {
    auto transfer = std::make_shared<HttpTransfer>(address);
    if (IsWebAddress(address)) {
        HttpClient::Instance().Add(transfer);
    } else {
        // Fail also marks the transfer done, so the caller meets a refused address as an ordinary
        // failed request.
        transfer->Fail("only http and https addresses are fetched");
    }
    return WebRequest(std::move(transfer));
}

WebRequest WebRequest::GetFile(const std::filesystem::path& path) {
    auto transfer = std::make_shared<HttpTransfer>(path.string());
    try {
        transfer->body = ReadFile(path);
    } catch (const Error& error) {
        transfer->failure = error.what();
    }
    transfer->done = true;
    return WebRequest(std::move(transfer));
}

bool WebRequest::IsDone() const {
    // Any unfinished request that is asked drives all the others too; a finished one costs no
    // poll.
    if (!transfer_->done) HttpClient::Instance().Poll();
    return transfer_->done;
}

const std::string& WebRequest::Failure() const {
    return transfer_->failure;
}

const std::string& WebRequest::Body() const {
    // Checked before Failed, because an unfinished request has no failure yet and would hand out a
    // partial body.
    if (!transfer_->done) throw Error("{}: the answer is not complete yet", transfer_->ShownAddress());
    if (Failed()) throw Error("{}", Failure());
    return transfer_->body;
}

float WebRequest::Progress() const {
    return transfer_->done ? 1 : transfer_->progress;
}

}  // namespace lantern
