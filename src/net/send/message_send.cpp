#include "net/send/message_send.h"

#include "net/encoding.h"
#include "net/tcp_connect.h"

namespace lantern {

void MessageSend::Send(const google::protobuf::Message& request) {
    TcpConnect::Instance().Send(ToEnvelope(request));
}

void MessageSend::Send(int cmd, const std::string& body) {
    TcpConnect::Instance().Send({cmd, body});
}

}  // namespace lantern
