/*
 * Publishes guild member lists, tower friends and guild state checks and setters to Lua.
 */
#include "data/guild.h"

#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Guild) {
    using namespace Database;
    // The two list getters are converted to tables. `SortGuildMember` is bound as it is, so
    // scripts get no converted list from it.
    lua::Facade(state, "Database")
        .Op("GetGuildMemberSortlist", lua::AsTable(&GetGuildMemberSortlist))
        .Op("SortGuildMember", &SortGuildMember)
        .Op("GetTeamTowerFriends", lua::AsTable(&GetTeamTowerFriends))
        .Op("CheckGuildfoodCanOpen", &CheckGuildfoodCanOpen)
        .Op("CheckGuildTowerCanOpen", &CheckGuildTowerCanOpen)
        .Op("SetGuildSalaryRed", &SetGuildSalaryRed)
        .Op("GetskillAddVit", &GetskillAddVit)
        .Op("SetFortState", &SetFortState);
}

}  // namespace lantern
