/*
 * Publishes hero decomposition and reborn queries to Lua. Heroes are handed over here, which is
 * why `hero_types.h` is included.
 */
#include "data/hero_decomposition.h"
#include "bindings/hero_types.h"
#include "data/session.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(HeroDecomposition) {
    // `GetHeroDecompose` and `GetheroDecompose` differ only in one capital, and Lua tells them
    // apart: the first calls the C++ function, the second converts the session's list.
    lua::Facade(state, "Database")
        .Op("GetHeroDecompose", lua::AsTable(&Database::GetHeroDecompose))
        .Op("GetheroDecompose", [] { return lua::ToTable(Session()->heroDecompose); })
        .Op("GetNowDecompose", lua::AsTable(&Database::GetNowDecompose))
        .Op("SetNowDecompose", &Database::SetNowDecompose)
        .Op("SetDecomposeBool", lua::AsTable(&Database::SetDecomposeBool))
        .Op("GetHeroDecCount", lua::AsTable(&Database::GetHeroDecCount))
        .Op("GetRebornHeroInfoTable", lua::AsTable(&Database::GetRebornHeroInfoTable));
}

}  // namespace lantern
