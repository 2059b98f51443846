#pragma once

#include "base/ref.h"
#include "core/game_state.h"

namespace lantern {

class SceneObject;

/// Shows the feature scene `GameManager::nowspecialUI` and opens its window.
class SpecialUIState : public GameState {
public:
    SpecialUIState() : GameState(GameStatus::SPECIALUI) {}

    void QueueAssets(LoadManagerEx& batch) override;
    void Enter(GameStatus prev) override;
    void Exit(GameStatus next) override;

private:
    /// `nowspecialUI` may name the next scene already when this one is left.
    SpecialUIs shown_ = SpecialUIs::DART;
    Ref<SceneObject> scene_;
};

}  // namespace lantern
