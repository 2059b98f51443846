/*
 * Keeps the one connection together with its state, sends packed envelopes on it, and reads and
 * dispatches incoming ones from the frame step. Failures to connect, send or read become a state
 * change and a result, while an over-long request throws. Sending and receiving both check stream
 * and state first, so either one can take the connection out of use.
 */
#include "net/tcp_connect.h"

#include <exception>

#include "base/log.h"
#include "net/length_limits.h"
#include "net/message_dispatcher.h"

namespace lantern {

bool TcpConnect::Connect(const std::string& host, int port, const Connectcallback& connected) {
    // The old connection goes first, so a failed attempt leaves none at all.
    stream_.reset();
    if (!Guarded("Connect Error", [&] { stream_.emplace(Socket::Connect(host, port, settings.timeout)); })) {
        CurNetState = NetState::EXCETPION;
        return false;
    }
    CurNetState = NetState::WORKING;
    // The state is already `WORKING`, so the callback can send.
    if (connected) connected();
    return true;
}

void TcpConnect::DropConnect() {
    stream_.reset();
    CurNetState = NetState::DROPPED;
}

bool TcpConnect::Send(const Envelope& envelope, Packing packing) {
    const std::string payload = Pack(envelope, packing, settings.cipherKey);
    // Checked before the connection, so an over-long request throws even when offline.
    if (payload.size() > maxSentPayload) {
        throw Error("Request {} is too long to send: {} bytes, of at most {}", envelope.cmd, payload.size(),
                    maxSentPayload);
    }
    if (!IsWorking()) {
        LogWarning("Request {} is not sent: there is no connection", envelope.cmd);
        return false;
    }
    try {
        stream_->Send(payload, settings.timeout);
        return true;
    } catch (const Error& error) {
        LogError("Request {} is not sent: {}", envelope.cmd, error.what());
        DropConnect();
        return false;
    }
}

bool TcpConnect::Update() {
    if (ReceiveSocket()) return true;
    if (!IsWorking()) return false;
    const auto payload = stream_->Take();
    // The handler may have dropped or replaced the connection, so the second read checks it anew.
    return payload && (AnalyzeProtocol(*payload) || ReceiveSocket());
}

bool TcpConnect::ReceiveSocket() {
    if (!IsWorking()) return false;
    if (Guarded("ReceiveSocket Error", [&] { stream_->ReadChunk(); }) && !stream_->IsClosed()) return false;
    DropConnect();
    return true;
}

bool TcpConnect::AnalyzeProtocol(std::string_view payload) {
    // Stays empty when unpacking fails, and the log then names no command.
    std::optional<int> cmd;
    try {
        Envelope envelope = Unpack(payload, settings.cipherKey);
        cmd = envelope.cmd;
        MessageDispatcher::Instance().Dispatch(envelope.cmd, std::move(envelope.body));
    } catch (const LengthError& error) {
        LogError("{}: {}", handlerError, error.what());
        // A length error costs the connection; other failures cost only this message.
        DropConnect();
        return true;
    } catch (const std::exception& error) {
        LogError("{}: {}{}", handlerError, error.what(), cmd ? fmt::format(" (command {})", *cmd) : "");
    }
    return false;
}

}  // namespace lantern
