/*
 * Gives Lua the hero chip operations: decomposition and reborn costs, the choice of chips for a
 * star upgrade, and the heroes of the wish box. The session holds two chip maps, one for the
 * running selection and one for the confirmed choice, and each has its own operations to read one
 * count, remove one chip and clear it.
 */
#include "data/hero_chips.h"

#include "data/session.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(HeroChips) {
    using namespace Database;
    // A function and not a value, so each operation that copies it still reads the session's map
    // at the time of the call.
    const auto picked = [] { return Session()->selectingHeroChipId; };
    const auto confirmed = [] { return Session()->selectHeroChipIdToStarUp; };
    // `GetBagHeroInfoForWishBox` ignores its first argument but keeps its place: a call with 2 and
    // 4 asks for quality 4.
    lua::Facade(state, "Database")
        .Op("GetHeroChipDecomposeByQuality", lua::AsDict(&GetHeroChipDecomposeByQuality))
        .Op("GetCostChipByReborn", lua::AsDict(&GetCostChipByReborn))
        .Op("HeroFlyUp", &HeroFlyUp)

        .Op("SelectChipsToHeorStarUp", &SelectChipsToHeorStarUp)
        .Op("GetSelectingChipNumByID", [=](int chipId) { return picked().ValueOr(chipId); })
        .Op("ClearSingleSelectChipIdToStarUp", [=](int chip) { picked().Remove(chip); })
        .Op("ClearSelectChipIdToStarUp", [=] { picked().Clear(); })
        .Op("SaveChipsToHeorStarUp", &SaveChipsToHeorStarUp)
        .Op("GetHeroChipIdToStarUp", lua::AsDict(confirmed))
        .Op("GetHeroChipNumByID", [=](int chipId) { return confirmed().ValueOr(chipId); })
        .Op("GetAllSelectChipNumByQuality", &GetAllSelectChipNumByQuality)
        .Op("ClearSingleHeroChipIdToStarUp", [=](int chip) { confirmed().Remove(chip); })
        .Op("ClearHeroChipIdToStarUp", [=] { confirmed().Clear(); })

        .Op("SortEntrust", &SortEntrust)
        .Op("GetBagHeroInfoForWishBox",
            [](int /*type*/, int quality) { return lua::ToTable(GetBagHeroInfoForWishBox(quality)); })
        .Op("GetBoxWishAllHeroCount", &GetBoxWishAllHeroCount)
        .Op("GetBoxWishSelectHero", [] { return lua::ToTable(Session()->curSelectWishHero); });
}

}  // namespace lantern
