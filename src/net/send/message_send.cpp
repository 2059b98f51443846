/*
 * Hands requests to the one shared TCP connection, first turning a protobuf message into an
 * envelope.
 */
#include "net/send/message_send.h"

#include "net/encoding.h"
#include "net/tcp_connect.h"

namespace lantern {

bool MessageSend::Send(const google::protobuf::Message& request) {
    return TcpConnect::Instance().Send(ToEnvelope(request));
}

bool MessageSend::Send(int cmd, const std::string& body) {
    return TcpConnect::Instance().Send({cmd, body});
}

}  // namespace lantern
