#include "net/messages/fight.pb.h"
#include "net/send/message_send.h"

namespace lantern {

void MessageSend::SendPBStartFightRequest(int type, const std::vector<int>& param) {
    protobuf::PBStartFightRequest request;
    request.set_type(type);
    request.mutable_param()->Assign(param.begin(), param.end());
    Send(request);
}

void MessageSend::SendPBExitFightRequest(int type) {
    protobuf::PBExitFightRequest request;
    request.set_type(type);
    Send(request);
}

}  // namespace lantern
