/*
 * Stores the areas on offer and resolves the chosen number to its entry, so SetAreaList has to run
 * before SetArea.
 */
#include "model/game_login.h"

#include <algorithm>

#include "net/messages/login.pb.h"

namespace lantern {

void LoginFields::SetArea() {
    const auto found = std::ranges::find_if(areaInfo, [&](const auto& area) { return area->area() == select; });
    // Without a match the earlier selArea stays in place.
    if (found != areaInfo.end()) selArea = *found;
}

void LoginFields::SetAreaList(const HeldList<protobuf::PBAreaInfo>& areas) {
    constexpr int firstExclusiveArea = 9901;
    const auto exclusive = areas.Where([](const auto& area) { return area->area() >= firstExclusiveArea; });
    areaInfo = exclusive.empty() ? areas.Clone() : exclusive;
}

}  // namespace lantern
