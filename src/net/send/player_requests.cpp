/*
 * Builds requests about the player, the main city and the guide from the arguments and passes them
 * to the shared `Send`. Its result is dropped, so a caller cannot tell whether a request went out.
 */
#include "data/session.h"
#include "net/messages/player.pb.h"
#include "net/send/message_send.h"

namespace lantern {

void MessageSend::SendPing() {
    Send(protobuf::PBPingRequest());
}

void MessageSend::SendPBAddPointRequest(int type, int addtype) {
    protobuf::PBAddPointRequest request;
    request.set_type(type);
    request.set_addtype(addtype);
    Send(request);
}

void MessageSend::SendPBProfilesRequest(int pid, const std::string& name, int type) {
    protobuf::PBProfilesRequest request;
    request.set_pid(pid);
    request.set_name(name);
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBMainCityRequest(int type) {
    protobuf::PBMainCityRequest request;
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPlayerGuide(int guidid) {
    // Set before sending and kept even when nothing goes out. `player` must already exist.
    Session()->player->guide = guidid;
    protobuf::PBNewPlayerGuideRequest request;
    request.set_guide_point(guidid);
    Send(request);
}

void MessageSend::SendCollectInfo(int type, int data, const std::string& info) {
    protobuf::PBSendCollectInfo request;
    request.set_type(type);
    request.set_data(data);
    request.set_info(info);
    Send(request);
}

}  // namespace lantern
