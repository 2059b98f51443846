// The connection to the game server: keeping it up, and leaving it.

#include "core/game_manager.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"

namespace lantern {
namespace {

constexpr int stepsBetweenPings = 601;

}  // namespace

void GameManager::KeepConnectionUp() {
    if (TcpConnect::Instance().CurNetState != NetState::WORKING || Status() < GameStatus::CHANGE) return;
    if (++stepsSincePing_ == stepsBetweenPings) {
        stepsSincePing_ = 0;
        MessageSend::Instance().SendPing();
    }
    // TODO(core): the point timers, the re-login and the net-drop screen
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
