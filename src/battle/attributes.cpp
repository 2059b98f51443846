/*
 * Maps one range of ids onto four arrays: base values, rates, flat additions and skill modifiers.
 * Writes pick their cell through `Find`, whereas `Final` takes a plain attribute id and combines
 * the first three arrays, or reads a modifier directly.
 */
#include "battle/attributes.h"

#include "base/error.h"

namespace lantern {
namespace {

constexpr int lastExtraId = static_cast<int>(FightValue::HEAL_REDUCE);

template <class Store>
auto& Cell(Store& store, int firstId, int id) {
    // Catches the gaps between the stores: 106 is the last rate, so 107 to 199 throw.
    if (id < firstId || id - firstId >= std::ssize(store)) throw Error("there is no attribute {}", id);
    return store[id - firstId];
}

}  // namespace

int* Attributes::Find(FightValue attribute) {
    const int id = static_cast<int>(attribute);
    if (id < firstRateId) return &Cell(basicVals_, 0, id);
    if (id < firstAddedId) return &Cell(rateVals_, firstRateId, id);
    if (id < firstExtraId) return &Cell(addedVals_, firstAddedId, id);
    return id <= lastExtraId ? &Cell(exVals_, firstExtraId, id) : nullptr;
}

void Attributes::Set(FightValue id, int value) {
    if (int* cell = Find(id)) *cell = value;
}

void Attributes::Add(FightValue id, int amount) {
    if (int* cell = Find(id)) *cell += amount;
}

int64_t Attributes::Final(FightValue attribute, int64_t bonus) const {
    const int id = static_cast<int>(attribute);
    // Modifiers have neither rate nor addition. Id 300 itself is not read here and gives -1.
    if (id > firstExtraId && id <= lastExtraId) return Cell(exVals_, firstExtraId, id) + bonus;
    if (id >= firstRateId) return -1;
    // This check also covers `addedVals_[id]` below, since both arrays have the same size.
    const int64_t base = Cell(basicVals_, 0, id);
    // Only ids 0 to 6 have a rate. Id 7 with base 50, addition 30 and bonus 5 gives 85.
    const int64_t rated = id < std::ssize(rateVals_) ? Scaled(base, rateVals_[id]) : base;
    return rated + addedVals_[id] + bonus;
}

void Attributes::clearTmpValue() {
    // The constructor relies on this to give these three arrays their first values; a neutral rate
    // is `fullRate`, not 0.
    rateVals_.fill(fullRate);
    addedVals_.fill(0);
    exVals_.fill(0);
}

}  // namespace lantern
