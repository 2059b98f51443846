#pragma once

#include <functional>

#include "battle/view/fight_renderer.h"
#include "support/game/windows.h"

namespace lantern {

/// The packed sample, ready to show the sample's starting team against a dungeon's enemies, as a test scene. The
/// battle's windows are recorders.
class SampleBattle {
public:
    explicit SampleBattle(int dungeonId);

    /// Through `CHANGE`, with this seed.
    void Enter(int seed) const;
    void Leave() const;
    /// Throws when it does not hold after ten minutes of frames.
    static void StepUntil(const std::function<bool()>& holds);

    TestWindows windows;
    FightRenderer& renderer = FightRenderer::Instance();
};

}  // namespace lantern
