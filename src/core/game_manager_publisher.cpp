// What the main behaviour tells the publisher SDK, and what it hears from it.

#include "base/text.h"
#include "core/game_manager.h"
#include "core/vx_module.h"
#include "data/session.h"
#include "net/messages/vip.pb.h"
#include "net/send/message_send.h"

namespace lantern {
namespace {

// `LoginOver` accepts platforms 1 to this one. The default `platformType` of 0 is outside the
// range, so a log-in reported there is ignored.
constexpr int lastPlatformWithLogin = 5;

}  // namespace

bool GameManager::HasSdk() const {
    return VxModule::Instance().HasSdk();
}

void GameManager::SendSDKEvent(const std::string& eventName) {
    VxModule::Instance().SendEvent(eventName);
}

void GameManager::SendEnterGame(const std::string& type) {
    VxModule::Instance().EnterGame(type);
}

void GameManager::SendBuyProduct(const protobuf::PBVIPOrderResponse& order) {
    VxModule::Instance().BuyProduct(order.order());
}

void GameManager::ChangePlayerName(const std::string& changeName) {
    VxModule::Instance().ChangeName(changeName);
}

// The text is split at ';' into account, token and one more value for the origin: "a;t;x" logs in
// account "a" with token "t". With fewer than three parts nothing changes; parts after the third
// are ignored.
void GameManager::LoginOver(const std::string& jsonString) {
    const auto parts = Split(jsonString, ';');
    if (platformType < 1 || platformType > lastPlatformWithLogin || parts.size() < 3) return;
    Database::OnEnterGame();
    Session()->account = parts[0];
    Session()->token = parts[1];
    MessageSend::Instance().origin = {.platform = fmt::to_string(platformType), .other = parts[2]};
    // The old connection is dropped first, so the log-in request doesn't go out over it.
    DisconnectServer();
    MessageSend::Instance().SendLoginRequest();
}

}  // namespace lantern
