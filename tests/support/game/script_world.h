#pragma once

#include "support/game/world.h"
#include "support/lua/script_test.h"

namespace lantern {

/// The world with everything bound, for `ExpectValues` and `ExpectScriptErrors`.
class ScriptWorldTest : public WorldTest {
protected:
    ScriptWorldTest() { lua::BindAll(state); }

    lua::State& state = lua::State::Instance();
};

}  // namespace lantern
