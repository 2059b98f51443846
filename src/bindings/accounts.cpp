/*
 * Gives scripts the account functions of UserInfo through the `Database` facade, with the user and
 * the list of players handed over as Lua tables.
 */
#include "core/user_info.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Accounts) {
    lua::Facade(state, "Database")
        .Op("GetUser", lua::AsTable(&UserInfo::GetUserInfo))
        .Op("GetList", lua::AsTable(&UserInfo::PlayerTolist))
        .Op("DeleteName", &UserInfo::DeleteName)
        .Op("NameisRegisted", &UserInfo::NameisRegisted)
        .Op("GetLastLoginName", &UserInfo::GetLastLoginName)
        .Op("SaveLastLoginName", &UserInfo::SaveLastLoginName);
}

}  // namespace lantern
