#pragma once

#include <span>

#include "assets/load_manager.h"
#include "core/game_state.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

class IBaseTable;

/// Loads the tables and what else every scene needs, then preloads the cached windows.
class LoadingState : public GameState {
public:
    LoadingState() : GameState(GameStatus::LOADING) {}

    void Enter(GameStatus prev) override;
    void Exit(GameStatus next) override;
    void Update() override;

    static void AddTable(LoadManagerEx& batch);
    static void AddUI(LoadManagerEx& batch);

private:
    LoadManagerEx loader_;
    LoadManagerEx loaderUI_;
    Ref<SceneObject> screen_;
    bool loadingWindows_ = false;
    int framesAtFull_ = 0;
};

/// Registers the tables by name and queues their files.
void QueueTables(LoadManagerEx& batch, std::span<const IBaseTable* const> tables);

/// Whether the batch has failed. The player is told, once, and can try again by entering `retry`.
bool ReportedFailure(const LoadManagerEx& batch, GameStatus retry);

}  // namespace lantern
