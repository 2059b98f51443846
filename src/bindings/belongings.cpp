/*
 * Adds further operations on the player's possessions to the `Database` facade: decomposing
 * jewels, icons, manor skins, purchase limits, and the sums over gear such as gem and star levels.
 * Apart from one rune lookup in the session's bag, each name leads straight to a Database
 * function.
 */
#include "data/belongings.h"

#include "data/gear_sums.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "net/messages/common.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Belongings) {
    using namespace Database;
    // GetRuneinfo reads the same rune map as GetRuneInfoTable of the bag bindings, but with
    // ValueOr instead of At. GemMessage goes through AsDict, not AsTable like the other converted
    // results.
    lua::Facade(state, "Database")
        .Op("IsJewPackFull", &IsJewPackFull)
        .Op("GetallCanDecomposeJewel", lua::AsTable(&GetallCanDecomposeJewel))
        .Op("SortDecomposeJewes", &SortDecomposeJewes)
        .Op("GetRuneinfo", [](int runeid) { return lua::ToTable(Session()->bagInfo->allRuneinfoodic.ValueOr(runeid)); })
        .Op("IsHavePlayerIcon", &IsHavePlayerIcon)
        .Op("SetPlayerNextSpellIcon", &SetPlayerNextSpellIcon)
        .Op("CheckManorskinByid", &CheckManorskinByid)
        .Op("SetManorSkin", &SetManorSkin)
        .Op("GetBuyGoodsMax", lua::AsTable(&GetBuyGoodsMax))

        .Op("GemLevel", &GemLevel)
        .Op("StarUpLevl", &StarUpLevl)
        .Op("RuneStarSum", &RuneStarSum)
        .Op("Star", &Star)
        .Op("EquipLevel", &EquipLevel)
        .Op("GemId", &GemId)
        .Op("Gem", &Gem)
        .Op("GemAtt", &GemAtt)
        .Op("GemMessage", lua::AsDict(&GemMessage))
        .Op("Gems", lua::AsTable(&Gems));
}

}  // namespace lantern
