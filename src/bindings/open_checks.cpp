/*
 * Offers scripts the checks of whether something may be opened or played, and the times at which a
 * play ends, through the table CommonFunManager. Entries go straight to the native functions, save
 * where a lambda trims the argument list.
 */
#include "features/common/open_checks.h"

#include "features/common/play_times.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(OpenChecks) {
    using namespace CommonFunManager;
    // OpenUIbyID accepts a second argument and drops it. A function pointer carries no default
    // arguments, so the form of CheckPlayUnlock that takes playID alone needs its own lambda.
    // CheckPlayOpen has several native overloads, and lua::Taking names the parameter list that
    // picks one.
    lua::Facade(state, "CommonFunManager")
        .Op("OpenUIbyID", [](int openUIID, std::optional<bool> /*showTips*/) { return OpenUIbyID(openUIID); })
        .Op("OpenUIbyLevel", &OpenUIbyLevel)
        .Op("CheckTaskDun", &CheckTaskDun)
        .Op("CheckTaskComplete", &CheckTaskComplete)
        .Op("CheckShopOpen", &CheckShopOpen)
        .Op("CheckActivityOpen", &CheckActivityOpen)
        .Op("CheckGuildPost", &CheckGuildPost)
        .Op("CheckGameState", &CheckGameState)
        .Op("CheckPlayUnlock", &CheckPlayUnlock)
        .Op("CheckPlayUnlock", [](int playID) { return CheckPlayUnlock(playID); })

        .Op("CheckPlayOpenThisDay", &CheckPlayOpenThisDay)
        .Op("CheckPlayOpen", lua::Taking<int, int, const ConfigPlay::Ptr&>(&CheckPlayOpen))
        .Op("CheckPlayOpen", [](int playID, int checkType) { return CheckPlayOpen(playID, checkType); })
        .Op("CheckPlayOpen", lua::Taking<std::string_view, int>(&CheckPlayOpen))
        .Op("Checkplayisapply", &Checkplayisapply)
        .Op("GetPlayEndTime", &GetPlayEndTime)
        .Op("GetPlayOverTime", lua::Taking<std::string_view, int>(&GetPlayOverTime))
        .Op("GetPlayOverTime", lua::Taking<int>(&GetPlayOverTime))
        .Op("GetPlayApplyOverTime", &GetPlayApplyOverTime);
}

}  // namespace lantern
