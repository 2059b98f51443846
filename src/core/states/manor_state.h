#pragma once

#include "base/ref.h"
#include "core/game_state.h"

namespace lantern {

class SceneObject;

/// The farm that the session shows, in the scene of its theme.
class Manorstate : public GameState {
public:
    Manorstate() : GameState(GameStatus::MANOR) {}

    void QueueAssets(LoadManagerEx& batch) override;
    void Enter(GameStatus prev) override;
    void Exit(GameStatus next) override;

private:
    Ref<SceneObject> mapGameObj;
};

}  // namespace lantern
