/*
 * Lets Lua create and fill a `ManorInfo`, drive the `ManorManager` of the scene and set the
 * windmill. Answers go in through the `SetPB` methods, and scripts read the result back through
 * getters that convert maps and lists to Lua tables.
 */
#include "config/rows/manor.h"
#include "features/farm/farm_hooks.h"
#include "features/farm/manor_manager.h"
#include "model/manor.h"
#include "net/messages/common.pb.h"
#include "net/messages/manor.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Farm) {
    // The member is `friend_` because `friend` is a C++ keyword, while scripts see the plain name.
    // The quoted names are what scripts call, odd spellings included, so changing one breaks its
    // callers.
    lua::Class<ManorInfo>(state, "ManorInfo")
        .New<>()
        .Field("friend", &ManorInfo::friend_)
        .Method("SetPBManorHomeResponse", &ManorInfo::SetPBManorHomeResponse)
        .Method("SetPBManorOperationResponse", &ManorInfo::SetPBManorOperationResponse)
        .Method("SetPBManorFieldResponse", &ManorInfo::SetPBManorFieldResponse)
        .Method("SetPBManorHarvestResponse", &ManorInfo::SetPBManorHarvestResponse)
        .Method("SetPBManorWish", &ManorInfo::SetPBManorWish)
        .Method("GetFiledInfo", [](const ManorInfo& farm) { return lua::ToDict(farm.fields); })
        .Method("GetManorSkills", [](const ManorInfo& farm) { return lua::ToDict(farm.skills); })
        .Method("GetManorSkill", &ManorInfo::GetManorSkill)
        .Method("GetconfigManorSkill", lua::AsTable(&ManorInfo::GetconfigManorSkill))
        .Method("GetFriendListInfo", lua::AsTable(&ManorInfo::GetFriendListInfo))
        .Method("GetFriendIsWish", &ManorInfo::GetFriendIsWish)
        .Method("GetManorCropsCount", &ManorInfo::GetManorCropsCount)
        .Method("SetManorState", &ManorInfo::SetManorState)
        .Method("SetManorCamAni", &ManorInfo::SetManorCamAni)
        .Method("SetFieldState", &ManorInfo::SetFieldState);
    // Reading `State` takes the field directly, but assigning it runs `SetCameraState`, so an
    // assignment in a script is a method call and not a plain store.
    lua::Class<ManorManager>(state, "ManorManager")
        .Instance()
        .Property(
            "State", [](const ManorManager& scene) { return scene.state; }, &ManorManager::SetCameraState);
    lua::Facade(state, "Database").Op("SetWindCar", [](int num) {
        // The windmill may be absent. The number is then dropped, not kept for one that appears
        // later.
        if (const auto windmill = ManorFindWindCar::Instance()) windmill->SetWindCar(num);
    });
}

}  // namespace lantern
