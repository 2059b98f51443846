/*
 * Keeps the session's choices of hero chips for decomposition and for raising stars, and prepares
 * the heroes of the wish box. Chips for a star pass through two maps: picks gather in one, and
 * confirming adds them to the other, which the count by quality reads. Loading a wish pool
 * likewise replaces what the session held of the pool before.
 */
#include "data/hero_chips.h"

#include <algorithm>

#include "base/sort.h"
#include "config/rows/global.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "data/heroes.h"
#include "data/orders.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/fly_up_bill.h"
#include "net/messages/box.pb.h"

namespace lantern::Database {
namespace {

/// The values of `ConfigHero::classes` that the wish box has a page for.
enum HeroClass { defense = 1, balanced = 2, attack = 4, auxiliary = 5 };

constexpr int lastFlyUpStep = 4;

HeldList<HeroInfo> HeroesOfQuality(int quality) {
    return Session()->bagInfo->heroInfoDic.Values().Where(
        [&](const auto& hero) { return hero->configHero->quality == quality; });
}

}  // namespace

// The old selection and filter flags are dropped together with the old candidates, so that no
// choice from an earlier quality carries over.
OrderedMap<int, int> GetHeroChipDecomposeByQuality(int type) {
    const auto session = Session();
    session->canHeroDecompose = List<int>{};
    session->heroDecompose = List<int>{};
    std::fill(session->heroDecFlag.begin(), session->heroDecFlag.end(), false);
    session->nowHeroDecompose =
        InMaterialOrder(HeroesOfQuality(type).Where([](const auto& hero) { return hero->heroChipCount > 0; }));

    OrderedMap<int, int> chips;
    for (const auto& hero : *session->nowHeroDecompose) chips.Set(hero->configHero->chipId, hero->heroChipCount);
    return chips;
}

OrderedMap<int, int> GetCostChipByReborn(int heroid) {
    OrderedMap<int, int> chips;
    // Adds instead of setting, so entries that share a chip id are summed.
    for (const auto& spent : GetHeroInfo(heroid)->costChips) chips.FindOrAdd(spent->key()) += spent->value();
    return chips;
}

// A negative `num` takes picks back. Nothing stops the count at 0 here, so the caller has to keep
// it in range.
void SelectChipsToHeorStarUp(int chipId, int num) {
    Session()->selectingHeroChipId.FindOrAdd(chipId) += num;
}

// Adds to what was confirmed before: 5 confirmed and 3 picked make 8. Clearing the picks
// afterwards keeps a second call from counting them again.
void SaveChipsToHeorStarUp() {
    const auto session = Session();
    for (const auto& [chip, count] : session->selectingHeroChipId) {
        session->selectHeroChipIdToStarUp.FindOrAdd(chip) += count;
    }
    session->selectingHeroChipId.Clear();
}

int GetAllSelectChipNumByQuality(int quality) {
    int sum = 0;
    for (const auto& [chip, count] : Session()->selectHeroChipIdToStarUp) {
        if (ConfigHeroChip::Get(chip)->quality == quality) sum += count;
    }
    return sum;
}

// A `FlyUpId` of 0 means that the hero has not begun, which answers false, as does a quality below
// the global threshold.
bool HeroFlyUp(int heroid) {
    const auto hero = GetHeroInfo(heroid);
    const auto current = hero && hero->FlyUpId() != 0 ? ConfigHeroFlyUp::Find(hero->FlyUpId()) : nullptr;
    if (!current || hero->configHero->quality < FindGlobalParam(flyUpQualityId)) return false;
    // A step's last level is free.
    if (current->level == flyUpLevelsPerStep - 1 && hero->Level() >= current->herolevel) return true;
    // The end of the last step has no level after it, so this is settled before a next row is
    // looked up.
    if (current->level == flyUpLevelsPerStep && current->step == lastFlyUpStep) return false;
    // The next level is the row with the following id, also across steps, so the ids of a hero's
    // rows have to be consecutive.
    const auto next = ConfigHeroFlyUp::Find(current->id + 1);
    return next && FlyUpBill(*hero, *next, Currency::heroCoins).IsCovered();
}

int SortEntrust(int heroid1, int heroid2) {
    // Pairs compare stars first: 5 stars at quality 3 come before 4 stars at quality 5.
    const auto grade = [](int id) { return std::pair(GetHeroInfo(id)->Star(), GetHeroInfo(id)->configHero->quality); };
    return grade(heroid1) > grade(heroid2) ? -1 : 1;
}

WishBoxHeroes GetBagHeroInfoForWishBox(int quality) {
    List<int> all;
    for (const auto& hero : HeroesOfQuality(quality)) {
        if (hero->configHero->isOpen == 1 && !CheckHeroIsLead(hero->hid)) all.Add(hero->hid);
    }
    Sort(all, SortEntrust);
    // Filtering the sorted list keeps its order within each class. A hero of a class without a
    // page appears in `all` alone.
    const auto of = [&](HeroClass wanted) {
        return all.Where([&](int id) { return GetHeroInfo(id)->configHero->classes == wanted; });
    };
    return {of(defense), of(balanced), of(attack), of(auxiliary), all};
}

int GetBoxWishAllHeroCount(int id, int type) {
    const auto session = Session();
    const auto& pool = *Required(session->wishs, "the list of wish pools")[type];
    // Both session collections are emptied first, so that no heroes of another pool mix with this
    // one.
    session->boxWishAllHeros.Clear();
    for (const auto& hero : pool.allheros()) session->boxWishAllHeros.Set(hero.key(), hero.value());
    session->curSelectWishHero.Clear();
    session->curSelectWishHero.AddRange(pool.selectheros());
    return session->boxWishAllHeros.ValueOr(id);
}

}  // namespace lantern::Database
