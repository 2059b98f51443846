/*
 * Adds up the cost of a hero's next fly-up beside what the player holds, merging costs of the same
 * item into one line that IsCovered then checks.
 */
#include "model/fly_up_bill.h"

#include <algorithm>

#include "config/rows/hero_growth.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "net/messages/item.pb.h"

namespace lantern {

FlyUpBill::FlyUpBill(const HeroInfo& hero, const ConfigHeroFlyUp& next, int currency) {
    // A row with fewer than three costs gives an empty term, which the item checks below skip.
    const auto cost = [&](int index) { return next.cost.HasIndex(index) ? next.cost[index] : IntIntTerm{}; };
    const auto player = Session()->player;
    const auto bag = Session()->bagInfo->allPropInfo;
    const auto inBag = [&](int item) { return bag.Contains(item) ? bag.At(item)->num() : 0; };
    const bool isLead = hero.hid <= IDMAX_LEAD;

    if (next.money != 0) Add(Currency::coins, next.money, player->Money(Currency::coins));
    if (!isLead && next.chip != 0) Add(hero.hid, next.chip, hero.heroChipCount);
    if (const auto [item, amount] = cost(0); item != 0) Add(item, amount, player->Money(Currency::flyUp));
    if (const auto [item, amount] = cost(1); item != 0) {
        // Kept apart from the amounts: a cost of 0 would pass as 0 >= 0 although the bag has no
        // such item.
        lacksItem_ = !bag.Contains(item);
        Add(item, amount, inBag(item));
    }
    if (const auto [item, amount] = cost(2); item != 0) {
        Add(item, amount, isLead || next.step == 1 ? player->Money(currency) : inBag(item));
    }
}

// An empty bill counts as covered.
bool FlyUpBill::IsCovered() const {
    return !lacksItem_ &&
           std::ranges::all_of(lines_.Values(), [](const Line& line) { return line.held >= line.amount; });
}

void FlyUpBill::Add(int item, int amount, int held) {
    // Amounts add up but held is overwritten: 100 and then 50 of one item ask for 150 against the
    // last held value.
    auto& line = lines_.FindOrAdd(item);
    line = {.amount = line.amount + amount, .held = held};
}

}  // namespace lantern
