/*
 * Builds requests for daily, activity and manor messages: each method fills a local message from
 * its arguments and hands it to `Send`. Arguments go in without a range check, and the methods
 * return nothing, so a caller learns no outcome from them.
 */
#include "net/messages/activity.pb.h"
#include "net/messages/daily.pb.h"
#include "net/messages/manor.pb.h"
#include "net/messages/mole.pb.h"
#include "net/send/message_send.h"

namespace lantern {

void MessageSend::SendPBDailyHomeRequest() {
    Send(protobuf::PBDailyHomeRequest());
}

void MessageSend::SendPBActivityHomeRequest() {
    Send(protobuf::PBActivityHomeRequest());
}

void MessageSend::SendPBActDailyOperationRequest(int aid, const std::vector<int>& param) {
    protobuf::PBActDailyOperationRequest request;
    request.set_aid(aid);
    // Copies the values in order; an empty vector leaves the field empty, and the request is still
    // sent.
    request.mutable_param()->Assign(param.begin(), param.end());
    Send(request);
}

void MessageSend::SendPBWorshipInfoRequest(int type) {
    protobuf::PBWorshipInfoRequest request;
    request.set_type(type);
    Send(request);
}

// Here `type` comes before `aid`, unlike in `SendPBMoleActivityOperationRequest`. Swapped ints
// would compile unnoticed.
void MessageSend::SendPBFirstPayRequest(int type, int aid, int plan) {
    protobuf::PBFirstPayRequest request;
    request.set_type(type);
    request.set_aid(aid);
    request.set_plan(plan);
    Send(request);
}

void MessageSend::SendPBMoleActivityOperationRequest(int aid, int plan, int64_t roundID, int type, int moleID) {
    protobuf::PBMoleActivityOperationRequest request;
    request.set_aid(aid);
    request.set_plan(plan);
    request.set_roundid(roundID);
    request.set_type(type);
    request.set_moleid(moleID);
    Send(request);
}

void MessageSend::SendPBManorHarvestRequest(int type) {
    protobuf::PBManorHarvestRequest request;
    request.set_type(type);
    Send(request);
}

}  // namespace lantern
