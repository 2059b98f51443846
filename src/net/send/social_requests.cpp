/*
 * Builds the requests for friends, the guild and chat and passes them to the shared `Send`. Apart
 * from the guild log they keep no state: the arguments go straight in and the result is dropped.
 * The guild log stores a time in the session, from which its next request starts.
 */
#include "data/session.h"
#include "features/common/server_time.h"
#include "net/messages/chat.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/guild_life.pb.h"
#include "net/messages/guild_war.pb.h"
#include "net/send/message_send.h"

namespace lantern {

void MessageSend::SendPBFriendListRequest(int type) {
    protobuf::PBFriendListRequest request;
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBGuildHomeRequest() {
    Send(protobuf::PBGuildHomeRequest());
}

void MessageSend::SendPBGuildListRequest(int gid, int page, const std::string& name) {
    protobuf::PBGuildListRequest request;
    request.set_gid(gid);
    request.set_page(page);
    request.set_name(name);
    Send(request);
}

void MessageSend::SendPBGuildLogRequest() {
    protobuf::PBGuildLogRequest request;
    request.set_from(Session()->guildlogtime);
    // The time moves on only after a successful send, so a failed request is repeated from the
    // same start. With 1000 stored, a failure leaves 1000; a request sent at 1600 makes the next
    // one start from 1600.
    if (Send(request)) Session()->guildlogtime = CommonFunManager::GetSynNowTime();
}

void MessageSend::SendPBGuildAppliesRequest() {
    Send(protobuf::PBGuildAppliesRequest());
}

void MessageSend::SendPBGuildTaskHomeRequest(int type) {
    protobuf::PBGuildTaskHomeRequest request;
    request.set_type(type);
    Send(request);
}

void MessageSend::SendPBGTowerHomeRequest() {
    Send(protobuf::PBGTowerHomeRequest());
}

void MessageSend::SendPBGTowerOpenRequest(int option, int param) {
    protobuf::PBGTowerOpenRequest request;
    request.set_option(option);
    request.set_param(param);
    Send(request);
}

void MessageSend::SendPBGuildPkHomeRequest() {
    Send(protobuf::PBGuildPkHomeRequest());
}

void MessageSend::SendPBGBattleHomeRequest(int apply) {
    protobuf::PBGBattleHomeRequest request;
    request.set_apply(apply);
    Send(request);
}

void MessageSend::SendChat(int chan, const std::string& info, int target, const std::string& sound) {
    protobuf::PBSendChatRequest request;
    request.set_channel(chan);
    request.set_target(target);
    request.set_message(info);
    request.set_sound(sound);
    Send(request);
}

}  // namespace lantern
