// The connection to the game server: keeping it up, and leaving it.

#include "assets/moive_manager.h"
#include "assets/update_ui.h"
#include "base/log.h"
#include "city/city.h"
#include "core/game_manager.h"
#include "core/states/opening_states.h"
#include "core/vx_module.h"
#include "data/session.h"
#include "features/common/lost_connection.h"
#include "features/common/server_time.h"
#include "features/guide/guid_manager.h"
#include "model/player_info.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "platform/device/web_request.h"
#include "platform/engine/scene/time.h"
#include "ui/gui_manager.h"
#include "ui/notices/message_box.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr int stepsBetweenPings = 601;

/// Asks again on every step, until an answer has moved the timer on.
void AskForDuePoints() {
    if (!Database::HasSession()) return;
    for (const int type : {PointInfo::stamina, PointInfo::energy}) {
        const auto points = Session()->pointinfos.ValueOr(type);
        if (points && points->nextTime > 0 && CommonFunManager::GetSynNowTime() >= points->nextTime) {
            MessageSend::Instance().SendPBAddPointRequest(type, /*addtype=*/0);
        }
    }
}

void Reconnect(GameStatus status, ReconnectPacing& pacing) {
    const bool updateScreenIsUp = UpdateUI::Existing() && UpdateUI::Existing()->IsOpen();
    if (updateScreenIsUp || IsOpen("WaitingUI") || IsOpen("FightUI") || !Database::HasSession()) return;
    if (status == GameStatus::BATTLE) {
        UpdateUI::Instance().OpenUpdate(UpdateType::NetDrop,
                                        [] { GameManager::Instance().CurrentState()->Reconnected(); });
    } else if (pacing.Due(Time::UnscaledNow()) && !MessageSend::Instance().SendReLoginRequest()) {
        CommonFunManager::DropConnect();
    }
}

Task ShowWebAnswer(std::string url) {
    const auto request = WebRequest::Get(url);
    while (!request.IsDone()) co_await NextFrame();
    GUIManager::Instance().MessageBox(MsgBoxStyle::OK, request.Failed() ? request.Failure() : request.Body(), "");
}

}  // namespace

void GameManager::KeepConnectionUp() {
    const NetState connection = TcpConnect::Instance().CurNetState;
    if (connection == NetState::DROPPED && Status() >= GameStatus::HOME) Reconnect(Status(), reconnects_);
    if (connection != NetState::WORKING || Status() < GameStatus::CHANGE) return;
    if (++stepsSincePing_ == stepsBetweenPings) {
        stepsSincePing_ = 0;
        MessageSend::Instance().SendPing();
    }
    AskForDuePoints();
}

void GameManager::TellOfBreak() const {
    // On the way in, the player waits for the answer to a button. Character creation holds the connection while the
    // player types a name, and its own button tells of a break.
    if (Status() == GameStatus::LOGIN && !IsOpen("CreatePlayerUI")) ShowNote("无法连接服务器");
}

void GameManager::DisconnectServer() {
    TcpConnect::Instance().DropConnect();
}

void GameManager::backToLogin() {
    // Whatever fails on the way out, the player must reach the log-in.
    Guarded("backToLogin", [this] { CurrentState()->Abandon(); });
    City::Instance().RemoveCharacters();
    GuidManager::Instance().ClearGuide();
    Guarded("backToLogin", [] {
        MoiveManager::Instance().Discard();
        if (const auto box = MessageBoxUI::Instance()) box->Object().SetActive(false);
        GUIManager::Instance().RecordClear();
        GUIManager::Instance().CloseAllUI();
    });
    if (Status() == GameStatus::LOGIN) {
        static_cast<LoginState&>(State(GameStatus::LOGIN)).OpenWindows();
    } else {
        SwitchThroughChange(GameStatus::LOGIN);
    }
    DisconnectServer();
    Database::OnExitGame();
}

void GameManager::LogOut() {
    if (HasSdk()) {
        VxModule::Instance().Logout();
    } else {
        backToLogin();
    }
}

void GameManager::startEnum(const std::string& url) {
    StartTask(ShowWebAnswer(url));
}

}  // namespace lantern
