/*
 * Offers scripts ranks, rewards, costs and tower floors in the table Database, with DataManager
 * answering four of the six entries.
 */
#include "data/rankings.h"

#include "config/rows/server_start.h"
#include "config/rows/shop.h"
#include "config/rows/tower.h"
#include "data/data_manager.h"
#include "net/messages/common.pb.h"
#include "net/messages/mole.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Rankings) {
    // Only GetMiceRank skips the table conversion. Mind the case in GetStowerFloor and
    // GetSTowerReward, as Lua tells the two spellings apart.
    lua::Facade(state, "Database")
        .Op("GetDamRank", lua::AsTable(&Database::GetDamRank))
        .Op("GetMiceRank", &Database::GetMiceRank)
        .Op("GetReward", lua::AsTable(&DataManager::GetReward))
        .Op("GetCost", lua::AsTable(&DataManager::GetCost))
        .Op("GetStowerFloor", lua::AsTable(&DataManager::GetStowerFloor))
        .Op("GetSTowerReward", lua::AsTable(&DataManager::GetSTowerReward));
}

}  // namespace lantern
