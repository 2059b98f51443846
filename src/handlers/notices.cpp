// What the server announces unasked.

#include "assets/update_ui.h"
#include "data/red_points.h"
#include "handlers/steps.h"
#include "model/red_enum.h"
#include "net/messages/login.pb.h"
#include "net/messages/player.pb.h"
#include "net/tcp_connect.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr int forcedOffline = 0;

/// The buttons that the main menu hides, whose red points its own sums up.
constexpr std::array behindMainMenu = {RedEnum::Achievered, RedEnum::TITLE, RedEnum::FaZhenUI,
                                       RedEnum::MainConstellationBtn, RedEnum::GemUIInlayTab};

void ReceivePBRedPointNotice(NetMessage& message) {
    const auto push = message.To<PBRedPointNotice>();
    const auto session = Session();
    for (const int key : push->index()) {
        // The server may push the same key again, and this check keeps the list free of
        // duplicates.
        if (!session->ServerRedList.Contains(key)) session->ServerRedList.Add(key);
        Database::SetRedbool(key, true);
        // Worked out again after each key, once that key's own flag is set, so a push for FaZhenUI
        // turns GRID on at once. If GRID itself is pushed, this sum overrides the value set just
        // before.
        Database::SetRedbool(RedEnum::GRID, std::ranges::any_of(behindMainMenu, Database::GetRedbool));
        if (key == RedEnum::VipTab) session->IsJudgeVipRed = true;
        if (key == RedEnum::FRIEND) session->IsJudgeFriendRed = true;
    }
}

void ReceiveSystemMessageResponse(NetMessage& message) {
    const auto push = message.To<PBSystemMessageResponse>();
    // Messages of any other type are ignored.
    if (push->type() != forcedOffline) return;
    TcpConnect::Instance().CurNetState = NetState::NONE;  // a dropped connection would be made anew
    // The text is handed over before the panel opens, so it is there when the panel appears.
    UpdateUI::Instance().ShowSeverText(push->result());
    UpdateUI::Instance().OpenUpdate(UpdateType::ConstraintOffline);
}

void ReceivePBScriptResponse(NetMessage& message) {
    const auto answer = message.To<PBScriptResponse>();
    // Scripts may have set no callback, in which case the answer is dropped.
    if (const auto& onResponse = LuaPlusManager::Instance().onResponse) onResponse.Call(answer->code(), answer->text());
}

void ReceivePBNewPlayerGuideResponse(NetMessage& message) {
    // Nothing follows an accepted answer, so the result of the check is not needed.
    Refused(*message.To<PBNewPlayerGuideResponse>());
}

void ReceivePBKickSession(NetMessage& message) {
    message.To<PBKickSession>();
}

// The table turns this function's name, exactly as spelled, into the one scripts know it by, so
// renaming the function changes that name too.
void ReveivePBSystemMessage(NetMessage& message) {
    message.To<PBSystemMessage>();
}

const HandlerTable handlers = {
    HANDLER(PBRedPointNotice, ReceivePBRedPointNotice),
    HANDLER(PBSystemMessageResponse, ReceiveSystemMessageResponse),
    HANDLER(PBScriptResponse, ReceivePBScriptResponse),
    HANDLER(PBNewPlayerGuideResponse, ReceivePBNewPlayerGuideResponse),
    HANDLER(PBKickSession, ReceivePBKickSession),
    HANDLER(PBSystemMessage, ReveivePBSystemMessage),
};

}  // namespace
}  // namespace lantern
