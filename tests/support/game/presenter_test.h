#pragma once

#include <functional>

#include "battle/setup/fight_info.h"
#include "battle/view/fight_renderer.h"
#include "core/game_manager.h"
#include "support/game/fight_test.h"
#include "support/game/windows.h"
#include "support/net/loopback_peer.h"

namespace lantern {

/// A `FightTest` with the least content on which a battle can be shown, through the real states. The battle's windows
/// are recorders.
///
/// The map has three groups, 30 units apart along z. In each the own front row stands at z -2 and the enemy's at z 2,
/// with the back rows 2 further out, and lanes at x -2, 0 and 2.
class PresenterTest : public FightTest {
protected:
    using State = FightRenderer::CurrentFightState;

    // Rows of `ConfigEffectTable`.
    static constexpr int spark = 1;      ///< at the chest, for half a second
    static constexpr int arrow = 2;      ///< flies for 0.3 seconds
    static constexpr int ice = 3;        ///< freezes
    static constexpr int usualRow = 11;  ///< of `ConfigAtkTypeModel`: runs up, and hits at step 4 of 8
    /// Every hit on a model leaves a copy of its child of this name.
    static constexpr const char* hitMark = "mark";

    PresenterTest();

    /// Replaces the map. `settings` are fields of its `MapManager`, as JSON without the braces.
    void SetMap(const std::string& settings, int groups = 3) const;
    /// Makes the session's replay of these `PBRecordTurn`s, in text format.
    void SetReplay(FightType type, const std::vector<std::string>& waves) const;

    /// Through `CHANGE`.
    void Enter(GameStatus status) const;
    /// Throws when it does not hold after five minutes of frames.
    void StepUntil(const std::function<bool()>& holds) const;
    void StepUntil(State state) const;
    void PlayToEnd() const;
    ShowActor& Actor(int position) const { return *renderer.actors.GetActorById(position); }
    /// The active copies of a template.
    static int CountOf(const std::string& name);

    TestWindows windows;
    LoopbackPeer server;
    GameManager& manager = GameManager::Instance();
    FightRenderer& renderer = FightRenderer::Instance();
};

}  // namespace lantern
