/*
 * Lets scripts report progress to the player guide, start or skip it, and ask which guide group is
 * current.
 */
#include "data/session.h"
#include "features/common/navigation.h"
#include "features/guide/goals.h"
#include "features/guide/guid_manager.h"
#include "model/player_info.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Guide) {
    lua::Enum<GuidFinType>(state, "GuidFinType");
    // `NextGuid` takes the type as a plain number and casts it without a check, so scripts should
    // pass a value of `GuidFinType`.
    lua::Facade(state, "CommonFunManager")
        .Op("NextGuid", [](int checkType,
                           const std::string& checkName) { TellGuide(static_cast<GuidFinType>(checkType), checkName); })
        .Op("SetGuidValue", [](const std::string& info) { TellGuide(info); })
        .Op("CheckGuidStart",
            [] {
                // Away from the home state the request is dropped, not put off until later.
                if (CommonFunManager::IsHomeState()) GuidManager::Instance().CheckGuidStart();
            })
        .Op("JumpGuild", [] { GuidManager::Instance().JumpGuild(); })
        .Op("CheckGuidState", &CommonFunManager::CheckGuidState);
    // Unlike `GetCurrentGuideID`, it also names a group that is only pending.
    lua::Facade(state, "Database").Op("GetNowGuide", [] {
        // A step in hand wins over the player's record: a step of group 7 gives 7 even if `guide`
        // is 5, and without a step the answer is 5.
        const auto step = GuidManager::Instance().MNowGuidInfo();
        return step ? step->group : Session()->player->guide;
    });
}

}  // namespace lantern
