#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene/sole_component.h"

namespace protobuf {
class PBVersionResponse;
}

namespace lantern {

enum class UpdateType { None = -1, Update, UpdateFail, NetDrop, ReDown, VerFail, Offline, ConstraintOffline };
BOOST_DESCRIBE_ENUM(UpdateType, None, Update, UpdateFail, NetDrop, ReDown, VerFail, Offline, ConstraintOffline)

/// The screen that needs nothing but the built-in resources: the version check, the patch, and whatever keeps the game
/// from going on. Its look is the template "Update/UpdateUI", which docs/start-up.md describes.
class UpdateUI : public SoleComponent<UpdateUI> {
public:
    using Connectcallback = std::function<void()>;

    void OnCreate() override;
    void OnFixedStep() override;

    /// `callback` runs when the mode's trouble is over: the network is back, or the player has asked to reconnect.
    void OpenUpdate(UpdateType type, Connectcallback callback = {});
    /// Logs why content could not be loaded and tells the player, whose button runs `retry`.
    void ShowLoadFailure(const std::string& cause, Connectcallback retry);
    void Close();
    bool IsOpen() const { return screen_->IsActive(); }
    UpdateType Mode() const { return mode_; }
    /// What `ShowLoadFailure` shows; "" otherwise.
    const std::string& LoadFailure() const { return loadFailure_; }

    /// The message of the forced-offline mode.
    void ShowSeverText(const std::string& text) { serverText_ = text; }
    /// The lines at the top and the bottom of the screen.
    void SetShowInfo(const std::string& top, const std::string& bottom);

    /// Asks the login server whether this version is current.
    void CheckVersion();
    void VersionResponse(const protobuf::PBVersionResponse& answer);

private:
    void Show(UpdateType mode);
    void Ask(const std::string& text, Connectcallback confirmed);
    void SetLabel(const char* path, const std::string& text);
    Task AwaitVersion();
    Task Download(int fromVersion);
    Task CountDownToLogOut();
    void Reconnect(const Connectcallback& callback);
    void LogOut();

    Ref<SceneObject> screen_;
    UpdateType mode_ = UpdateType::None;
    Connectcallback confirmed_;
    Connectcallback backOnline_;
    std::string serverText_;
    std::string loadFailure_;
    std::string patchAddress_;
    int patchVersion_ = 0;
    int offlineSteps_ = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateUI, (Component), (OpenUpdate, IsOpen, Mode, ShowSeverText))

}  // namespace lantern
