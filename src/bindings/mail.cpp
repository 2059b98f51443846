/*
 * Hands the player's two mail maps, `mails` and `tmails`, to Lua, either whole or one entry at a
 * time.
 */
#include "model/mail.h"
#include "data/session.h"
#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Mail) {
    // Ids are 64-bit and belong to one map, so use the getter that matches the map.
    lua::Facade(state, "Database")
        .Op("GetAllmailsTable", [] { return lua::ToDict(Session()->player->mails); })
        .Op("GetAlltmailsTable", [] { return lua::ToDict(Session()->player->tmails); })
        .Op("GetmailsTable", [](int64_t id) { return lua::ToTable(Session()->player->mails.At(id)); })
        .Op("GettmailsTable", [](int64_t id) { return lua::ToTable(Session()->player->tmails.At(id)); });
}

}  // namespace lantern
