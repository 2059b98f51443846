/*
 * Builds requests for dungeons, the arena, mines, darts and other contests, and passes each to
 * `Send`. They depend on nothing but their arguments, except for `SendPBRefreshDartRequest`, which
 * also changes the session.
 */
#include "data/session.h"
#include "model/dart.h"
#include "net/messages/dart.pb.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/fairyland.pb.h"
#include "net/messages/god_fight.pb.h"
#include "net/messages/league.pb.h"
#include "net/messages/mine.pb.h"
#include "net/messages/ore.pb.h"
#include "net/messages/play.pb.h"
#include "net/messages/pvp.pb.h"
#include "net/send/message_send.h"

namespace lantern {

void MessageSend::SendPBDungeonsRequest(int type, int exType) {
    protobuf::PBDungeonsRequest request;
    request.set_type(type);
    request.set_extype(exType);
    Send(request);
}

void MessageSend::SendPBDunMoneyHomeRequset() {
    Send(protobuf::PBDunMoneyHomeRequset());
}

void MessageSend::SendPBArenaHomeRequest() {
    Send(protobuf::PBArenaHomeRequest());
}

// Two ints in a row: `cost` goes first, and a swapped call would compile.
void MessageSend::SendPBEncourageRequest(int cost, int play) {
    protobuf::PBEncourageRequest request;
    request.set_cost(cost);
    request.set_play(play);
    Send(request);
}

void MessageSend::SendPBMineHomeRequest() {
    Send(protobuf::PBMineHomeRequest());
}

void MessageSend::SendPBVisionalHomeRequest(int reset) {
    protobuf::PBVisionalHomeRequest request;
    request.set_reset(reset);
    Send(request);
}

void MessageSend::SendPBOreHomeRequest() {
    Send(protobuf::PBOreHomeRequest());
}

void MessageSend::SendPBFindOreRequest() {
    Send(protobuf::PBFindOreRequest());
}

void MessageSend::SendPBDartHomeRequest() {
    Send(protobuf::PBDartHomeRequest());
}

void MessageSend::SendPBRefreshDartRequest(int type) {
    constexpr int straightToTopGrade = 1;
    // Type 1 raises the flag before the request goes out, so it is already set when `Send` runs,
    // whatever comes of the sending. `dartHomeInfo` must therefore exist for type 1. Other types
    // leave the flag as it was; they do not clear it.
    if (type == straightToTopGrade) Session()->dartHomeInfo->SetFlag(true);
    protobuf::PBRefreshDartRequest request;
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBSinglePkRequest() {
    Send(protobuf::PBSinglePkRequest());
}

void MessageSend::SendPBGodFightHomeRequest() {
    Send(protobuf::PBGodFightHomeRequest());
}

void MessageSend::SendPBXLHomeRequest() {
    Send(protobuf::PBXLHomeRequest());
}

void MessageSend::SendPBLeagueBossFightHomeRequest() {
    Send(protobuf::PBLeagueBossFightHomeRequest());
}

}  // namespace lantern
