#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/describe.h"

namespace lantern {

/// The static calls of the publisher's activity class, under its names: `EnumName` gives the name to call.
BOOST_DEFINE_ENUM_CLASS(SdkCall, applicationStartup, authLogin, authStartGame, onCreateRoleName, playerEnterGame,
                        playerLevelUp, authLoginOut, authSendSDKEvent, iapGetProductInfo, iapBuyProduct,
                        iapWebBuyProduct, openCafeHome, exitDialog)

/// A message from the SDK to the bridge object "VxModule".
struct SdkAnswer {
    /// "OnVxApplicationLoaded", "_OnLogin", "_OnStartGame", "_OnLogout" or "_OnExit".
    std::string method;
    std::string argument;
};

/// What a port implements to log in and pay through a publisher. The desktop client runs without one.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    virtual void Call(SdkCall call, const std::vector<std::string>& arguments) = 0;
    /// The oldest answer not yet taken. The game asks every frame, so answers reach it on its own thread.
    virtual std::optional<SdkAnswer> TakeAnswer() = 0;
};

}  // namespace lantern
