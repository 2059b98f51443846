/*
 * Lets scripts request, read and sort activity data through the `Database` facade. Functions of
 * Database and DataManager are bound directly, and their record results pass through lua::AsTable.
 * Small lambdas cover what is plain session state, such as gift, reward and buy-back records.
 */
#include "data/activities.h"
#include "config/rows/task.h"
#include "data/data_manager.h"
#include "data/event_book.h"
#include "data/orders.h"
#include "data/session.h"
#include "net/messages/activity.pb.h"
#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Activities) {
    // The lambdas call Session() when a script calls them, not when they are bound, so each call
    // reads the session of that moment. SetEventnum is the one lambda here that writes: it stores
    // the number in alleventnum at the given index. The sign-up grid and the server start tasks
    // come from DataManager, although scripts find them under `Database`.
    lua::Facade(state, "Database")
        .Op("SendEventsHomeRequest", &Database::SendEventsHomeRequest)
        .Op("ReceiveEventsHomeRequest", &Database::ReceiveEventsHomeRequest)
        .Op("SetEventnum", [](int eventindex, int num) { Session()->EventBookinfo->alleventnum[eventindex] = num; })
        .Op("GetAllActivityDailyParam", lua::AsTable(&Database::GetAllActivityDailyParam))
        .Op("GetActivityDailyParam", lua::AsTable(&Database::GetActivityDailyParam))
        .Op("GetallActivity", lua::AsTable(&Database::GetallActivity))
        .Op("SortActivity", &Database::SortActivity)
        .Op("GetActivityInfoByid",
            [](const std::string& id) { return lua::ToTable(Session()->activityinfo->allActivityInfodic.ValueOr(id)); })
        .Op("GetActivityGroupID", [](int) { return 0; })  // deliberately 0 for every type
        .Op("GetDailySignUpGrid", lua::AsTable(&DataManager::GetDailySignupGrid))
        .Op("GetOnlineGiftshowReward", [] { return lua::ToTable(Session()->onlineGiftinfo->infos); })
        .Op("GetOnlineGiftReward", [] { return lua::ToTable(Session()->onlineGiftinfo->rewards); })
        .Op("GetMorrowRewardinfo", [] { return lua::ToTable(Session()->morrowRewardinfo->reward); })
        .Op("Getbuybackinfos", [] { return lua::ToTable(Session()->buybackinfos); })
        .Op("CheckBuyBack", &Database::CheckBuyBack)
        .Op("GetServerStartshopinfo", lua::AsTable(&Database::GetServerStartshopinfo))
        .Op("GetServerStartTaskdatas", lua::AsTable(&DataManager::GetServerStartTask))
        .Op("GetServerStartTaskinfo",
            [](int id) { return lua::ToTable(Session()->ServerStartHomeinfo->infosdic.At(id)); });
}

}  // namespace lantern
