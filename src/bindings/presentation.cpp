/*
 * Exposes the shared Presentation settings to scripts, along with helpers for ids, numbers and
 * bits, all in the table CommonFunManager. The settings are bound by member pointer through
 * FieldOfInstance, so a script uses them as variables of the table and names no object. The
 * helpers are ordinary functions.
 */
#include "features/common/presentation.h"

#include "bindings/singleton_field.h"
#include "features/common/numbers.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Presentation) {
    using namespace CommonFunManager;
    // Several names lead to one function: GetIDTypeEx is GetIDType, BinarySwitch is GetIntValue,
    // and SetBinarySwitch is SetIntValue, so a change to one of these functions reaches both
    // names. The two spellings of getbitnum are separate entries, since Lua names are case
    // sensitive: the lower-case one gives the native result, the capitalised one a Lua table.
    lua::Facade(state, "CommonFunManager")
        .Variable("bundleStr", FieldOfInstance(&Presentation::bundleStr))
        .Variable("modelRotation", FieldOfInstance(&Presentation::modelRotation))
        .Variable("modelPositionOffset", FieldOfInstance(&Presentation::modelPositionOffset))
        .Variable("AnimSpeed", FieldOfInstance(&Presentation::AnimSpeed))
        .Variable("ActName", FieldOfInstance(&Presentation::ActName))
        .Variable("AtkAnimName", FieldOfInstance(&Presentation::AtkAnimName))
        .Variable("ShowRoleLightPos", FieldOfInstance(&Presentation::ShowRoleLightPos))
        .Variable("CampSpriteName", FieldOfInstance(&Presentation::CampSpriteName))
        .Variable("ClassesSpriteName", FieldOfInstance(&Presentation::ClassesSpriteName))
        .Variable("CardBg1", FieldOfInstance(&Presentation::CardBg1))
        .Variable("CardBg2", FieldOfInstance(&Presentation::CardBg2))
        .Variable("CardBg3", FieldOfInstance(&Presentation::CardBg3))
        .Op("IsIconToChange", &IsIconToChange)
        .Op("IsPlayerModelToChange", &IsPlayerModelToChange)
        .Op("GetConfigLoadingTipsByID", &GetConfigLoadingTipsByID)

        .Op("CheckIsPlayer", &CheckIsPlayer)
        .Op("CheckHeroMonster", &CheckHeroMonster)
        .Op("GetIDType", &GetIDType)
        .Op("GetIDTypeEx", &GetIDType)
        .Op("GetIntValue", &GetIntValue)
        .Op("BinarySwitch", &GetIntValue)
        .Op("SetIntValue", &SetIntValue)
        .Op("SetBinarySwitch", &SetIntValue)
        .Op("getbitnum", &getbitnum)
        .Op("Getbitnum", lua::AsTable(&getbitnum))
        .Op("GetTenThousandNum", &GetTenThousandNum)
        .Op("GetFriendRelationInfo", lua::AsTable(&GetFriendRelationInfo))
        .Op("CheckVitEnough", &CheckVitEnough);
}

}  // namespace lantern
