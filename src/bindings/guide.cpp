#include "features/common/navigation.h"
#include "features/guide/goals.h"
#include "features/guide/guid_manager.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Guide) {
    lua::Enum<GuidFinType>(state, "GuidFinType");
    lua::Facade(state, "CommonFunManager")
        .Op("NextGuid", [](int checkType,
                           const std::string& checkName) { TellGuide(static_cast<GuidFinType>(checkType), checkName); })
        .Op("SetGuidValue", [](const std::string& info) { TellGuide(info); })
        .Op("CheckGuidStart",
            [] {
                if (CommonFunManager::IsHomeState()) GuidManager::Instance().CheckGuidStart();
            })
        .Op("JumpGuild", [] { GuidManager::Instance().JumpGuild(); })
        .Op("CheckGuidState", &CommonFunManager::CheckGuidState);
}

}  // namespace lantern
