#pragma once

// Hero chips, as counts by chip id, and the wish box.

#include "base/describe.h"
#include "base/list.h"
#include "base/ordered_map.h"

namespace lantern::Database {

/// Starts the decomposition anew with the heroes of one quality that have chips, and answers those chips.
OrderedMap<int, int> GetHeroChipDecomposeByQuality(int type);
/// The chips that a rebirth of the hero gives back.
OrderedMap<int, int> GetCostChipByReborn(int heroid);

// The chips for a star are first picked, into `GameData::selectingHeroChipId`, and then confirmed, into
// `GameData::selectHeroChipIdToStarUp`.
/// Picks `num` more, or fewer.
void SelectChipsToHeorStarUp(int chipId, int num);
/// Confirms what is picked.
void SaveChipsToHeorStarUp();
/// How many confirmed chips have this quality.
int GetAllSelectChipNumByQuality(int quality);

/// Whether the hero has begun to fly up and can take the next level. `HeroInfo::HeroFlyUp` has rules of its own.
bool HeroFlyUp(int heroid);

/// By falling stars and quality; 1 for a tie.
int SortEntrust(int heroid1, int heroid2);

/// Hero ids by class.
struct WishBoxHeroes {
    List<int> defense;
    List<int> balanced;
    List<int> attack;
    List<int> auxiliary;
    List<int> all;
};
BOOST_DESCRIBE_STRUCT(WishBoxHeroes, (), (defense, balanced, attack, auxiliary, all))

/// The open heroes of one quality, owned or not, without the lead heroes, in the order of `SortEntrust`.
WishBoxHeroes GetBagHeroInfoForWishBox(int quality);
/// Takes the wish pool of index `type` into the session, and answers the hero's count in it.
int GetBoxWishAllHeroCount(int id, int type);

}  // namespace lantern::Database
