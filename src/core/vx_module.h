#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/publisher_sdk.h"
#include "platform/engine/scene/sole_component.h"

namespace lantern {

/// The bridge to the publisher SDK. Without an SDK, as on the desktop, its calls go nowhere.
class VxModule : public SoleComponent<VxModule> {
public:
    /// Calls `ready` once the SDK reports that it is initialised; at once without one.
    void Start(std::shared_ptr<PublisherSdk> sdk, std::function<void()> ready);
    bool HasSdk() const { return sdk_ != nullptr; }
    /// Hands the SDK's answers to the game.
    void OnFrame() override;

    void Login() { Call(SdkCall::authLogin); }
    void StartGame() { Call(SdkCall::authStartGame); }
    /// The SDK's answer leads back to the log-in.
    void Logout() { Call(SdkCall::authLoginOut); }
    void ChangeName(const std::string& name) { Call(SdkCall::onCreateRoleName, {name}); }
    void SendEvent(const std::string& name) { Call(SdkCall::authSendSDKEvent, {name}); }
    /// Reports the player's role: the type, area, player id, name, level and VIP level, joined by ';'.
    void EnterGame(const std::string& type);
    /// Starts a purchase: the order, then the role as above.
    void BuyProduct(const std::string& order);

private:
    void Call(SdkCall call, const std::vector<std::string>& arguments = {});
    void Receive(const SdkAnswer& answer);

    std::shared_ptr<PublisherSdk> sdk_;
    std::function<void()> ready_;
};
BOOST_DESCRIBE_STRUCT(VxModule, (Component), (Login, StartGame, Logout, ChangeName))

}  // namespace lantern
