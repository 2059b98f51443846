/*
 * Builds requests about items, heroes, pets, mail, tasks, shops and the like, and passes each to
 * `Send` at once. A request without arguments goes as a temporary, which lives until `Send`
 * returns; the others are filled in a local message first. No method keeps state or looks at its
 * arguments, so zero and negative numbers are passed on as they come.
 */
#include "net/messages/box.pb.h"
#include "net/messages/equip.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/task.pb.h"
#include "net/messages/team.pb.h"
#include "net/messages/vip.pb.h"
#include "net/send/message_send.h"

namespace lantern {

void MessageSend::SendPBBagRequest(int type) {
    protobuf::PBBagRequest request;
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBJewelDecomposeRequest(const std::vector<int>& ids) {
    protobuf::PBJewelDecomposeRequest request;
    // Keeps the order and any duplicates of `ids`. An empty list does not stop the request, so a
    // caller that wants none sent must check beforehand.
    request.mutable_ids()->Assign(ids.begin(), ids.end());
    Send(request);
}

void MessageSend::SendPBHeroListRequest() {
    Send(protobuf::PBHeroListRequest());
}

void MessageSend::SendPBTeamListRequest(int tid) {
    protobuf::PBTeamListRequest request;
    request.set_tid(tid);
    Send(request);
}

void MessageSend::SendPBPetListRequest() {
    Send(protobuf::PBPetListRequest());
}

void MessageSend::SendPBPetOutputHomeRequest() {
    Send(protobuf::PBPetOutputHomeRequest());
}

void MessageSend::SendPBPetOutputEndRequest() {
    Send(protobuf::PBPetOutputEndRequest());
}

void MessageSend::SendPBMailListRequest() {
    Send(protobuf::PBMailListRequest());
}

void MessageSend::SendPBTaskListRequest(int type) {
    protobuf::PBTaskListRequest request;
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBTitleHomeRequest() {
    Send(protobuf::PBTitleHomeRequest());
}

void MessageSend::SendPBAchieveHomeRequest() {
    Send(protobuf::PBAchieveHomeRequest());
}

void MessageSend::SendPBBoxHomeRequest(int type) {
    protobuf::PBBoxHomeRequest request;
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBSpellHitPlayRequest() {
    Send(protobuf::PBSpellHitPlayRequest());
}

void MessageSend::SendPBConstellationHomeRequest() {
    Send(protobuf::PBConstellationHomeRequest());
}

// Both parameters are ints, so a call with `shop` and `type` swapped still compiles and fills the
// wrong fields.
void MessageSend::SendPBShopHomeRequest(int shop, int type) {
    protobuf::PBShopHomeRequest request;
    request.set_shop(shop);
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBVIPHomeRequest(int ptid) {
    protobuf::PBVIPHomeRequest request;
    request.set_ptid(ptid);
    Send(request);
}

// `operation` is forwarded as given; its meaning is not checked on this side.
void MessageSend::SendPBMoneyPotHomeRequest(int operation) {
    protobuf::PBMoneyPotHomeRequest request;
    request.set_operation(operation);
    Send(request);
}

}  // namespace lantern
