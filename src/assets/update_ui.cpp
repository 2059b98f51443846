// The modes of the update screen. The version check and the patch are in update_ui_version.cpp.

#include "assets/update_ui.h"

#include "assets/patch.h"
#include "assets/update_texts.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "platform/device/reachability.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/buttons.h"
#include "platform/widgets/text/label.h"

namespace lantern {
namespace {

// Counted in fixed steps, and only while the mode is `Offline`.
constexpr int stepsBetweenNetworkChecks = 10;
constexpr int secondsUntilLogOut = 60;

}  // namespace

REGISTER_COMPONENT(UpdateUI);

void UpdateUI::OnCreate() {
    screen_ = Resources::TemplateRoot("Update/UpdateUI")->Copy(Object());
    screen_->Require("Fail/ComfirmBtn")->GetOrAdd<ClickListener>()->onClick = [this](Ref<SceneObject>) {
        // Calls a copy, because the callbacks lead to `Show`, which clears `confirmed_` and would
        // destroy the function while it runs.
        if (const auto confirmed = confirmed_) confirmed();
    };
    Close();
}

void UpdateUI::OnFixedStep() {
    // The counter is not reset on entering the mode, so the first check comes after one to ten
    // steps.
    if (mode_ != UpdateType::Offline || ++offlineSteps_ % stepsBetweenNetworkChecks != 0) return;
    if (!Reachability::Instance().CanReach(TcpConnect::Instance().settings.loginHost)) return;
    Show(UpdateType::None);
    // The callback is taken out before it runs, so it runs once and may itself open the offline
    // mode with a new one. `Show` has left the screen active; closing it is up to the callback.
    if (const auto resume = std::exchange(backOnline_, nullptr)) resume();
}

// `Show` comes first because it stops the tasks and clears the button of the previous mode; what
// the new mode starts or asks has to follow it. The callback is used by `NetDrop` and `Offline`
// alone and dropped otherwise.
void UpdateUI::OpenUpdate(UpdateType type, Connectcallback callback) {
    Show(type);
    switch (type) {
        case UpdateType::None: break;
        case UpdateType::Update: StartTask(Download(StoredVersion())); break;
        case UpdateType::UpdateFail: Ask(TextOf(UpdateText::DownloadFailed), [this] { CheckVersion(); }); break;
        case UpdateType::VerFail: Ask(TextOf(UpdateText::ServerUnreachable), [this] { CheckVersion(); }); break;
        case UpdateType::NetDrop: Ask(TextOf(UpdateText::ConnectionLost), [=, this] { Reconnect(callback); }); break;
        case UpdateType::ReDown:
            Ask(TextOf(UpdateText::DownloadAgain), [this] {
                Show(UpdateType::Update);
                // Starts from the package's version instead of the stored one, so the patch covers
                // everything since the package.
                StartTask(Download(GameManager::Instance().version));
            });
            break;
        case UpdateType::Offline:
            backOnline_ = std::move(callback);
            // Without a callback the button is hidden, and only `OnFixedStep` leads out of this
            // mode.
            Ask(TextOf(UpdateText::NoNetwork), nullptr);
            break;
        case UpdateType::ConstraintOffline:
            Ask(serverText_.empty() ? TextOf(UpdateText::ForcedOffline) : serverText_, [this] { LogOut(); });
            // The button and the countdown both end in `LogOut`; a press closes the screen, which
            // stops the countdown.
            StartTask(CountDownToLogOut());
            break;
    }
}

void UpdateUI::ShowLoadFailure(const std::string& cause, Connectcallback retry) {
    LogError("the game cannot load: {}", cause);
    Show(UpdateType::UpdateFail);
    // Set after `Show`, which clears it.
    loadFailure_ = cause;
    Ask(TextOf(UpdateText::ContentDamaged) + '\n' + cause, [this, retry] {
        Close();
        retry();
    });
}

void UpdateUI::Close() {
    // `Show` also activates the screen, so hiding it must come second.
    Show(UpdateType::None);
    screen_->SetActive(false);
}

void UpdateUI::SetShowInfo(const std::string& top, const std::string& bottom) {
    SetLabel("TopInfo", top);
    SetLabel("BottomInfo", bottom);
}

// Every change of mode passes through here and ends the previous mode's tasks, so a countdown or a
// version deadline cannot strike later. `backOnline_` is left alone, since `OnFixedStep` calls
// this before it takes that callback.
void UpdateUI::Show(UpdateType mode) {
    StopAllTasks();
    mode_ = mode;
    confirmed_ = nullptr;
    loadFailure_.clear();
    screen_->SetActive(true);
    screen_->Require("Progress")->SetActive(true);
    screen_->Require("Fail")->SetActive(false);
    SetLabel("Fail/Countdown", "");
}

// Swaps the progress half of the screen for the message half. Call it after `Show`, which would
// undo it.
void UpdateUI::Ask(const std::string& text, Connectcallback confirmed) {
    confirmed_ = std::move(confirmed);
    SetLabel("Fail/Text", text);
    screen_->Require("Progress")->SetActive(false);
    screen_->Require("Fail")->SetActive(true);
    screen_->Require("Fail/ComfirmBtn")->SetActive(confirmed_ != nullptr);
}

void UpdateUI::SetLabel(const char* path, const std::string& text) {
    screen_->Require(path)->Require<Label>()->text = text;
}

void UpdateUI::Reconnect(const Connectcallback& callback) {
    // When the request cannot be sent, the message and its button stay, so the player can press
    // again.
    if (!MessageSend::Instance().SendReLoginRequest()) return;
    Close();
    // `callback` lives in the closure that `Close` has just dropped from `confirmed_`; the copy
    // held by the click handler keeps it valid.
    if (callback) callback();
}

// Shows "01 : 00", then "00 : 59" and so on, and logs out a second after "00 : 01". Unscaled
// seconds keep it independent of the game's time scale.
Task UpdateUI::CountDownToLogOut() {
    for (int left = secondsUntilLogOut; left > 0; --left) {
        SetLabel("Fail/Countdown", fmt::format("{:02} : {:02}", left / 60, left % 60));
        co_await UnscaledSeconds(1);
    }
    LogOut();
}

void UpdateUI::LogOut() {
    Close();
    GameManager::Instance().LogOut();
}

}  // namespace lantern
