/*
 * Passes the game's calls to the publisher SDK and brings its answers back. OnFrame takes waiting
 * answers until none is left, and Receive turns the method names it knows into game actions and
 * ignores others.
 */
#include "core/vx_module.h"

#include "base/text.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "model/player_info.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

// Needs a session with a player. A name "a;b" is sent as "a,b", which keeps the count of fields at
// six.
std::string RoleString(const std::string& first) {
    const auto session = Session();
    const PlayerInfo& player = *session->player;
    // The player chose the name; it must not add a field.
    return fmt::format("{};{};{};{};{};{}", first, session->select, player.pid, ReplaceAll(player.name, ";", ","),
                       player.level, player.vip);
}

}  // namespace

REGISTER_COMPONENT(VxModule);

void VxModule::Start(std::shared_ptr<PublisherSdk> sdk, std::function<void()> ready) {
    sdk_ = std::move(sdk);
    if (!sdk_) return ready();
    // Stored before the call, so that the answer finds it.
    ready_ = std::move(ready);
    Call(SdkCall::applicationStartup);
}

void VxModule::OnFrame() {
    while (const auto answer = sdk_ ? sdk_->TakeAnswer() : std::nullopt) Receive(*answer);
}

void VxModule::Receive(const SdkAnswer& answer) {
    GameManager& game = GameManager::Instance();
    // The exchange empties `ready_` before running it, so a repeated answer does not start the
    // game twice.
    if (answer.method == "OnVxApplicationLoaded" && ready_) std::exchange(ready_, nullptr)();
    if (answer.method == "_OnLogin") game.LoginOver(answer.argument);
    if (answer.method == "_OnLogout") game.backToLogin();
    if (answer.method == "_OnExit") game.Quit();
}

void VxModule::EnterGame(const std::string& type) {
    // Tested here as well as in Call, because RoleString would need a session even without an SDK.
    if (sdk_) Call(SdkCall::playerEnterGame, {RoleString(type)});
}

void VxModule::BuyProduct(const std::string& order) {
    if (sdk_) Call(SdkCall::iapBuyProduct, {RoleString(order)});
}

void VxModule::Call(SdkCall call, const std::vector<std::string>& arguments) {
    if (sdk_) sdk_->Call(call, arguments);
}

}  // namespace lantern
