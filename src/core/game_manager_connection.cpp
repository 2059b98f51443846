// The connection to the game server: keeping it up, and leaving it.

#include "core/game_manager.h"
#include "data/session.h"
#include "features/common/server_time.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"

namespace lantern {
namespace {

constexpr int stepsBetweenPings = 601;

/// Asks again on every step, until an answer has moved the timer on.
void AskForDuePoints() {
    if (!Database::HasSession()) return;
    for (int type : {PointInfo::stamina, PointInfo::energy}) {
        const auto timer = Session()->pointinfos.ValueOr(type);
        if (timer && timer->nextTime > 0 && CommonFunManager::GetSynNowTime() >= timer->nextTime) {
            MessageSend::Instance().SendPBAddPointRequest(type, /*addtype=*/0);
        }
    }
}

}  // namespace

void GameManager::KeepConnectionUp() {
    if (TcpConnect::Instance().CurNetState != NetState::WORKING || Status() < GameStatus::CHANGE) return;
    if (++stepsSincePing_ == stepsBetweenPings) {
        stepsSincePing_ = 0;
        MessageSend::Instance().SendPing();
    }
    AskForDuePoints();
    // TODO(core): the re-login and the net-drop screen
}

void GameManager::DisconnectServer() {
    TcpConnect::Instance().DropConnect();
}

void GameManager::backToLogin() {
    // TODO(core): the windows and the session
    if (Status() != GameStatus::LOGIN) SwitchThroughChange(GameStatus::LOGIN);
    DisconnectServer();
}

}  // namespace lantern
