#pragma once

#include "core/game_state.h"

namespace lantern {

/// Tells the story of the setting `openingStory`, whose end leads to the city.
class OpenState : public GameState {
public:
    OpenState() : GameState(GameStatus::Open) {}

    void Enter(GameStatus prev) override;
};

}  // namespace lantern
