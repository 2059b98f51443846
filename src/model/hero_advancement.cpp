/*
 * Tells whether the player can take a step of growth with a hero right now: level, star,
 * awakening, combining chips or flying up. The checks read the hero's current grades and what the
 * session holds, and change neither. Stars and awakening pass a shared gate first, which tests the
 * feature, ownership and the caps of the quality. Costs are compared with the stock only after the
 * grades allow the step.
 */
#include <algorithm>

#include "config/rows/global.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/player.h"
#include "data/items.h"
#include "data/session.h"
#include "features/common/features.h"
#include "features/common/open_checks.h"
#include "model/bag_info.h"
#include "model/fly_up_bill.h"
#include "model/hero_info.h"
#include "net/messages/box.pb.h"
#include "net/messages/item.pb.h"

namespace lantern {
namespace {

// Rows of ConfigGlobal.
constexpr int expPerItemId = 1001;
constexpr int flyUpAwakeningId = 54003;

constexpr int firstFlyUpId = 1001;

int Money(int currency) {
    return Session()->player->Money(currency);
}

/// The caps of the hero's quality, or null when the feature is not for this hero yet.
ConfigHeroQuality::Ptr CapsIfOpen(const HeroInfo& hero, int feature) {
    if (!ConfigSystemOpen::Find(feature) || !CommonFunManager::OpenUIbyID(feature)) return nullptr;
    if (hero.configHero->quality <= 0 || !hero.haveThisHero) return nullptr;
    return ConfigHeroQuality::Find(hero.configHero->quality);
}

// The limit comes from the row before the constellation's level: at level 4, row 3 decides, and
// with a `starLimit` of 5 there a hero of 5 stars is held back. Level 1 uses row 1 once a stage
// has begun, and sets no limit before that.
bool ConstellationCapsAt(int star) {
    const auto constellation = Session()->constellation;
    const bool firstBegun = constellation->level() == 1 && constellation->stage() > 0;
    if (constellation->level() <= 1 && !firstBegun) return false;
    const auto row = ConfigConstellation::Find(firstBegun ? 1 : constellation->level() - 1);
    return row && star >= row->starLimit;
}

/// The last row whose column holds the value, or else a row that asks for nothing.
template <class T>
T LastWith(const List<std::shared_ptr<const T>>& rows, int T::*column, int value) {
    const auto matches = rows.Where([&](const auto& row) { return *row.*column == value; });
    return matches.empty() ? T{} : *matches.Last();
}

}  // namespace

bool HeroInfo::IsCanLevel() const {
    if (configHero->quality <= 0 || !haveThisHero || Level() >= Session()->player->level) return false;
    const auto next = ConfigLevelUp::Find(Level() + 1);
    const auto expPerItem = FindGlobalParam(expPerItemId);
    // Quality 2 reads column 0 and quality 4 reads column 2. Quality 1 would give -1, so the index
    // is checked before use.
    const int column = configHero->quality - lowestLevellingQuality;
    if (!next || !expPerItem || !next->exp.HasIndex(column)) return false;
    // Widened to 64 bits because the product could overflow an int. With 1000 needed, 400 gained
    // and 50 per item, 12 items suffice.
    return int64_t{next->exp[column]} - Exp() <= int64_t{Money(Currency::heroExp)} * *expPerItem;
}

bool HeroInfo::IsCanStar() const {
    const auto caps = CapsIfOpen(*this, Feature::heroStars);
    if (!caps || Star() >= caps->starMax || ConstellationCapsAt(Star())) return false;
    const auto next = LastWith(GetheroStarAdd(), &ConfigHeroStar::level, Star() + 1);
    return heroChipCount >= next.costChip && Money(Currency::coins) >= next.costCoin;
}

bool HeroInfo::IsCanAwake() const {
    const auto caps = CapsIfOpen(*this, Feature::heroAwakening);
    if (!caps || Awake() >= caps->awakeMax) return false;
    const auto next = LastWith(GetheroAwakeAdd(), &ConfigHeroAwake::awake, Awake() + 1);
    if (Level() < next.level || Money(Currency::coins) < next.costCoin) return false;
    // Each item must be covered by its own stock; an empty cost list passes.
    return std::ranges::all_of(next.cost,
                               [](const auto& cost) { return Database::GetItemCount(cost.key) >= cost.value; });
}

bool HeroInfo::HasChipsToCombine() const {
    return configHeroChip && heroChipCount >= configHeroChip->need;
}

bool HeroInfo::IsCanCombine() const {
    return !haveThisHero && HasChipsToCombine();
}

bool HeroInfo::HeroFlyUp() const {
    const auto feature = ConfigSystemOpen::Find(Feature::heroFlyUp);
    if (!feature || Level() < feature->open) return false;
    const auto first = ConfigHeroFlyUp::Find(firstFlyUpId);
    const auto quality = FindGlobalParam(flyUpQualityId);
    const auto awakening = FindGlobalParam(flyUpAwakeningId);
    const auto steps = FindGlobalParam(flyUpStepsId);
    if (!first || !quality || !awakening || !steps) return false;
    // Id 0 means that the hero has not flown up yet. This first step depends on grades alone, and
    // no bill is drawn up.
    if (FlyUpId() == 0) return Awake() >= *awakening && configHero->quality >= *quality && Level() >= first->herolevel;

    const auto current = ConfigHeroFlyUp::Find(FlyUpId());
    if (!current) return false;
    // A step's last level is free.
    if (current->level == flyUpLevelsPerStep - 1 && Level() >= current->herolevel) return true;
    // Level 6 of the last step ends the path. On an earlier step it leads on to the next id.
    if (current->level == flyUpLevelsPerStep && current->step == *steps) return false;
    const auto next = ConfigHeroFlyUp::Find(FlyUpId() + 1);
    if (!next) return false;
    const FlyUpBill bill(*this, *next, Currency::coins);
    // An empty bill answers false, just like one that the player cannot pay.
    return !bill.IsEmpty() && bill.IsCovered() && Level() >= next->herolevel;
}

}  // namespace lantern
