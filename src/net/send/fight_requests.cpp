#include "base/log.h"
#include "net/messages/fight.pb.h"
#include "net/send/message_send.h"

namespace lantern {
namespace {

protobuf::PBEndFightRequest FightReport(int type, const std::vector<int>& param) {
    protobuf::PBEndFightRequest request;
    request.set_type(type);
    request.mutable_param()->Assign(param.begin(), param.end());
    // TODO(battle view): FightRenderer.GetSendRecord() into `data`, FightRenderer.GetSkillRecord() into `skillInfo`
    return request;
}

}  // namespace

void MessageSend::SendPBStartFightRequest(int type, const std::vector<int>& param) {
    protobuf::PBStartFightRequest request;
    request.set_type(type);
    request.mutable_param()->Assign(param.begin(), param.end());
    Send(request);
}

void MessageSend::SendPBEndFightRequestUseList(int type, const std::vector<int>& param) {
    if (param.size() > 1) LogInfo("EndFight:{}", param[1]);
    Send(FightReport(type, param));
}

void MessageSend::SendPBEndFightRequest(int type, const std::vector<int>& param) {
    if (param.size() > 1) LogInfo("EndLuaFight:{}", param[1]);
    Send(FightReport(type, param));
}

void MessageSend::SendPBExitFightRequest(int type) {
    protobuf::PBExitFightRequest request;
    request.set_type(type);
    Send(request);
}

}  // namespace lantern
