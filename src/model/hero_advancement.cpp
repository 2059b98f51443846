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
#include "model/hero_info.h"
#include "net/messages/box.pb.h"
#include "net/messages/item.pb.h"

namespace lantern {
namespace {

// Rows of ConfigGlobal.
constexpr int expPerItemId = 1001;
constexpr int flyUpQualityId = 54002;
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

/// What a fly-up level asks for and what the player holds of it, by item id.
class Bill {
public:
    void Add(int item, int amount, int held) {
        auto& line = lines_.FindOrAdd(item);
        line = {.amount = line.amount + amount, .held = held};
    }
    bool IsPayable() const {
        return !lines_.empty() &&
               std::ranges::all_of(lines_.Values(), [](const Line& line) { return line.held >= line.amount; });
    }

private:
    struct Line {
        int64_t amount = 0;
        int held = 0;
    };
    OrderedMap<int, Line> lines_;
};

bool CanPayFlyUp(const HeroInfo& hero, const ConfigHeroFlyUp& next) {
    const auto cost = [&](int index) { return next.cost.HasIndex(index) ? next.cost[index] : IntIntTerm{}; };
    const auto bag = Session()->bagInfo->allPropInfo;
    const auto inBag = [&](int item) { return bag.Contains(item) ? bag.At(item)->num() : 0; };
    const bool isLead = hero.hid <= IDMAX_LEAD;

    Bill bill;
    if (next.money != 0) bill.Add(Currency::coins, next.money, Money(Currency::coins));
    if (!isLead && next.chip != 0) bill.Add(hero.hid, next.chip, hero.heroChipCount);
    if (const auto [item, amount] = cost(0); item != 0) bill.Add(item, amount, Money(Currency::flyUp));
    if (const auto [item, amount] = cost(1); item != 0) {
        if (!bag.Contains(item)) return false;
        bill.Add(item, amount, inBag(item));
    }
    if (const auto [item, amount] = cost(2); item != 0) {
        bill.Add(item, amount, isLead || next.step == 1 ? Money(Currency::coins) : inBag(item));
    }
    return bill.IsPayable();
}

}  // namespace

bool HeroInfo::IsCanLevel() const {
    if (configHero->quality <= 0 || !haveThisHero || Level() >= Session()->player->level) return false;
    const auto next = ConfigLevelUp::Find(Level() + 1);
    const auto expPerItem = FindGlobalParam(expPerItemId);
    const int column = configHero->quality - lowestLevellingQuality;
    if (!next || !expPerItem || !next->exp.HasIndex(column)) return false;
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
    if (FlyUpId() == 0) return Awake() >= *awakening && configHero->quality >= *quality && Level() >= first->herolevel;

    const auto current = ConfigHeroFlyUp::Find(FlyUpId());
    if (!current) return false;
    // A step's last level is free.
    if (current->level == flyUpLevelsPerStep - 1 && Level() >= current->herolevel) return true;
    if (current->level == flyUpLevelsPerStep && current->step == *steps) return false;
    const auto next = ConfigHeroFlyUp::Find(FlyUpId() + 1);
    return next && CanPayFlyUp(*this, *next) && Level() >= next->herolevel;
}

}  // namespace lantern
