#pragma once

// What the handler cases of the plays, the guild and the activities share.

#include "config/rows/global.h"
#include "features/common/features.h"
#include "support/game/handler_test.h"

namespace lantern {

/// For `HandlerCase::then`: the next replay's fight type, `win` and number of rewards.
inline constexpr const char* keptReplay =
    "{game.CurrentFightType, game.arenaFightResult.win, game.arenaFightResult.rewards.Count}";

/// The main screen then gets no calls from the event book.
inline void LockEventBook() {
    PutRow(ConfigSystemOpen{.id = Feature::eventBook, .open = topLevel});
}

}  // namespace lantern
