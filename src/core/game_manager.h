#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/change_game.h"
#include "core/game_state.h"
#include "core/reconnect_pacing.h"
#include "core/settings.h"
#include "platform/engine/scene/sole_component.h"

namespace protobuf {
class PBVIPOrderResponse;
}

namespace lantern {

class AudioListener;
struct Camera;

/// The main behaviour: it owns the game states and the cameras, and runs the main loop. Tasks that must outlive
/// their starter run on it. `StartClient` (core/start_up.h) sets it going.
class GameManager : public SoleComponent<GameManager>, public GameSettings {
public:
    Ref<Camera> mainCamera;
    /// Draws the windows.
    Ref<Camera> guiCamera;
    Ref<AudioListener> Listener;

    /// The feature scene that `SPECIALUI` shows.
    SpecialUIs nowspecialUI = SpecialUIs::ARMYGROUPTOWER;
    /// The tables have been asked for at least once.
    bool FirstLoading = false;
    /// Set by scripts that ask for the farm only to refresh its record.
    bool GetManorhome = false;
    /// Set by scripts when the player leaves a simulated battle; the next end check clears it and ends the battle.
    bool quitFight = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateStep() override;

    /// Replaces the state of the same status. Until then each is a plain `GameState`.
    void SetState(std::shared_ptr<GameState> state);
    GameState& State(GameStatus status) const;
    /// `PRELOAD` until start-up enters `SPLASH`.
    std::shared_ptr<GameState> CurrentState() const { return current_; }
    GameStatus Status() const { return current_->type; }

    /// Switches at once, and answers whether the state accepted.
    bool ChangeState(GameStatus status);
    /// What `CHANGE`, or `LOADING`, enters when its loading is done.
    void SetChangeStateNext(GameStatus next) { next_ = next; }
    GameStatus NextStatus() const { return next_; }
    /// The way into every state that has assets to load.
    void SwitchThroughChange(GameStatus next);
    void SwitchThroughChange(SpecialUIs scene);

    // The same by number, as scripts call them.
    bool ChangeStateUseIndex(int stateIndex);
    void SetChangeStateNextByIndex(int index);
    void SetChangeStateNextByIndex(int index, int scene);

    /// Ends whatever goes on, drops the connection and the session, and shows the log-in windows.
    void backToLogin();
    /// Through the publisher SDK when there is one, whose answer leads back to the log-in; else directly.
    void LogOut();
    void DisconnectServer();
    /// The game server has accepted a session or re-login request: a later drop is tried again at once.
    void SessionAnswered() { reconnects_.Reset(); }
    /// Fetches an address and shows the answer in a message box: the test payment of builds without the SDK.
    void startEnum(const std::string& url);
    /// Ends the application after this frame.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

    // Templates of figures, from the caches. What the tables lack is shown as the default hero.
    std::string ModelName(int resourceID) const;
    Ref<SceneObject> GetModelResource(int resourceID) const;
    Ref<SceneObject> GetModelPrefab(int roleID) const;
    Ref<SceneObject> GetMonsterPrefab(int monsterID) const;
    Ref<SceneObject> GetPetModelResource(int resourceID) const;

    /// Draws those who take part in a skill over the greyed scene. It is active only then.
    Ref<SceneObject> skillCameraObj;
    /// Copies it from the effect "skillCamera", unless it exists.
    void CreateSkillCameraObj();
    Ref<Camera> SkillCamera() const;
    /// Makes the package's opening battle for the player's role the session's replay. A missing file is logged.
    void GetCreatePlayerFightRecordTurn();
    /// Writes the battle just played to the data directory, as such a file.
    void SaveCreatePlayerFightRecordTurn();

    // The publisher SDK. Without one, the reports do nothing.
    bool HasSdk() const;
    void SendSDKEvent(const std::string& eventName);
    /// "CreateRole", "EnterServer" or "LevelUp".
    void SendEnterGame(const std::string& type);
    void SendBuyProduct(const protobuf::PBVIPOrderResponse& order);
    void ChangePlayerName(const std::string& changeName);
    /// The SDK's log-in result: account, token and an extra value, joined by ';'.
    void LoginOver(const std::string& jsonString);

    bool IsInChangeGame() const { return IsChangeGame(); }
    static constexpr Property isChangeGame{&GameManager::IsInChangeGame};
    static constexpr Property isMob{&GameManager::HasSdk};
    static constexpr Property CurState{&GameManager::CurrentState};

private:
    void CreateCameras();
    void KeepConnectionUp();
    void TellOfBreak() const;

    std::vector<std::shared_ptr<GameState>> states_;
    std::shared_ptr<GameState> current_;
    GameStatus next_ = GameStatus::LOGIN;
    int stepsSincePing_ = 0;
    ReconnectPacing reconnects_;
    bool quitting_ = false;
};
BOOST_DESCRIBE_STRUCT(GameManager, (Component, GameSettings),
                      (mainCamera, guiCamera, Listener, nowspecialUI, FirstLoading, GetManorhome, quitFight,
                       isChangeGame, CurState, ChangeState, SetChangeStateNext, ChangeStateUseIndex,
                       (void(int))SetChangeStateNextByIndex, (void(int, int))SetChangeStateNextByIndex, backToLogin,
                       DisconnectServer, Quit, isMob, GetModelResource, GetModelPrefab, GetMonsterPrefab,
                       GetPetModelResource, skillCameraObj, CreateSkillCameraObj, GetCreatePlayerFightRecordTurn,
                       SendSDKEvent, SendEnterGame, ChangePlayerName))

}  // namespace lantern
