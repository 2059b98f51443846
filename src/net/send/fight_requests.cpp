/*
 * Builds the requests that start, end and exit a fight. The end report takes more than its
 * arguments: `FightReport` also collects the send record from `FightRenderer` and the skill uses
 * from `FightManager`, so both must still hold the fight's data when it is called.
 */
#include "base/log.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/fight_renderer.h"
#include "net/messages/fight.pb.h"
#include "net/send/message_send.h"

namespace lantern {
namespace {

protobuf::PBEndFightRequest FightReport(int type, const std::vector<int>& param) {
    protobuf::PBEndFightRequest request;
    request.set_type(type);
    request.mutable_param()->Assign(param.begin(), param.end());
    *request.mutable_data() = FightRenderer::Instance().played.GetSendRecord();
    // One entry per use, in the manager's order; without uses the field stays empty.
    for (const UseSkillInfo& use : FightManager::Instance().SkillUses()) {
        protobuf::PBUseSkillInfo& written = *request.add_skillinfo();
        written.set_skillid(use.skillid);
        written.set_turn(use.turn);
        written.set_round(use.round);
        written.set_count(use.count);
    }
    return request;
}

}  // namespace

void MessageSend::SendPBStartFightRequest(int type, const std::vector<int>& param) {
    protobuf::PBStartFightRequest request;
    request.set_type(type);
    request.mutable_param()->Assign(param.begin(), param.end());
    Send(request);
}

bool MessageSend::SendPBEndFightRequestUseList(int type, const std::vector<int>& param) {
    // The second value is logged, so a shorter list skips the log but is still sent.
    if (param.size() > 1) LogInfo("EndFight:{}", param[1]);
    return Send(FightReport(type, param));
}

// Sends the same report as `SendPBEndFightRequestUseList`, but under another log label and without
// returning the result of `Send`.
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
