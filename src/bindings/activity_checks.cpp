/*
 * Offers scripts the red-mark checks of activities: one operation for each entry of
 * ActivityChecks(), named by that entry, followed by a fixed set of functions that set marks or
 * answer related questions.
 */
#include "data/activity_checks.h"

#include "data/session.h"
#include "model/activity.h"
#include "net/messages/activity.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(ActivityChecks) {
    using namespace Database;
    lua::Facade database(state, "Database");
    for (const ActivityCheck& check : ActivityChecks()) {
        // The bound function holds a reference to the entry, so the entries must outlive the
        // script state and stay in place. A missing id reaches isRed as an empty string.
        database.Op(check.name,
                    [&check](const std::optional<std::string>& id) { return check.isRed(id.value_or("")); });
    }
    database.Op("ActivitylookRed", &ActivitylookRed)
        .Op("SetActivityMainRed", &SetActivityMainRed)
        .Op("SetActivityRed", &SetActivityRed)
        .Op("SetActivityLook", &SetActivityLook)
        .Op("SetDailyBoonred", &SetDailyBoonred)
        .Op("CheckDayliyBoonisOpen", &CheckDayliyBoonisOpen)
        .Op("CheckOpenServerRed", &CheckOpenServerRed)
        .Op("GetAchieveLevel", &GetAchieveLevel)
        .Op("GetPayLevelUp", [](const List<int64_t>& a) { return lua::ToTable(a); })
        .Op("GetRareHeroState",
            [] { return lua::ToTable(Session()->activityinfo->allActivityInfodic.ValueOr(Session()->IsRareHeroID)); });
}

}  // namespace lantern
