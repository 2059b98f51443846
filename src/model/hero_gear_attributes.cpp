/*
 * Adds what a team position carries to a hero's sums: equipment, its gems, the star total of the
 * set, jewels and pets. The methods look up table rows for the levels and stars in the server's
 * records and add the results to the sums. Nothing is cleared here, so the hero's own part has to
 * run first, and a second call on the same sums would count the gear twice. A piece whose row or
 * level is missing is passed over.
 */
#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "data/pets.h"
#include "data/session.h"
#include "model/attribute_sources.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "model/pet.h"
#include "net/messages/item.pb.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

// Entries of `PBEquipInfo.attrs`.
constexpr int equipLevel = 0;
constexpr int equipStar = 3;

int GemLevels(const HeldList<protobuf::PBEquipInfo>& equips) {
    int total = 0;
    for (const auto& equip : equips) {
        for (int id : equip->gems()) {
            if (const auto gem = id != 0 ? ConfigGem::Find(id) : nullptr) total += gem->level;
        }
    }
    return total;
}

/// The resonance that the gem levels have reached. The table lists its thresholds in ascending order.
ConfigGemResonate::Ptr GemResonance(int allgemlevel) {
    // Keeps the first row of each level, so that neighbouring thresholds differ in the search
    // below. With thresholds 10, 20 and 30, a total of 25 finds the row of 20, a total of 5 finds
    // none, and anything from 30 up finds the last.
    OrderedMap<int, ConfigGemResonate::Ptr> byLevel;
    for (const auto& row : ConfigGemResonate::All()) {
        if (!byLevel.Contains(row->level)) byLevel.Set(row->level, row);
    }
    const auto thresholds = byLevel.Values();
    for (int i = 0; i < thresholds.Count(); ++i) {
        const bool belowNext = !thresholds.HasIndex(i + 1) || allgemlevel < thresholds[i + 1]->level;
        if (thresholds[i]->level <= allgemlevel && belowNext) return thresholds[i];
    }
    return nullptr;
}

/// The bonus of each gem slot, counted from 1. The slots before the one being raised have their best.
OrderedMap<int, int> Getaddattrs(int allgemlevel) {
    const auto reached = GemResonance(allgemlevel);
    if (!reached) return {};
    // If the resonance reached is at position 3, slot 3 gets its `addPercent`, slots 2 and 1 get
    // that of the last row in their own lists, and slots from 4 on get nothing.
    OrderedMap<int, int> bonuses{{reached->position, reached->addPercent}};
    for (int slot = reached->position - 1; slot >= 1; --slot) {
        if (const auto rows = DataManager::GetgemResonate(slot)) bonuses.Set(slot, rows->Last()->addPercent);
    }
    return bonuses;
}

/// None for a jewel whose record lacks its star.
ConfigJewelStarUp::Ptr StarRowOf(const Jewelinfo& jewel) {
    const auto star = EntryOf(jewel.attrs, Jewelinfo::starEntry);
    // Without a star, `kind` and then `rows` stay empty, so the function returns before the filter
    // reads `*star`.
    const auto kind = star ? ConfigJewel::Find(jewel.bid) : nullptr;
    const auto rows = kind ? DataManager::getjewelStarUp(kind->starGroup) : std::nullopt;
    if (!rows) return nullptr;
    const auto matches = rows->Where([&](const auto& row) { return row->star == *star; });
    return matches.empty() ? nullptr : matches.Last();
}

/// The row of a pet's star or awakening grade; all zeros at grade 0, and where the record lacks the grade.
template <class T>
T GradeRow(std::shared_ptr<const T> (&find)(int, int), int group, std::optional<int> grade) {
    // The test for a grade above 0 also makes sure that the optional holds a value before it is
    // read.
    const auto row = grade.value_or(0) > 0 ? find(group, *grade) : nullptr;
    return row ? *row : T{};
}

MainAttributes PetAttributes(const PetInfo& pet, int level, const ConfigPet& kind, const ConfigPetAttr& growth) {
    const auto star =
        GradeRow<ConfigPetStar>(DataManager::GetPetStar, kind.starId, EntryOf(pet.attrs, PetInfo::starEntry));
    const auto awakening =
        GradeRow<ConfigPetAwake>(DataManager::GetPetAwake, kind.awakeId, EntryOf(pet.attrs, PetInfo::awakeEntry));
    const auto adds = (MainAttributes::Adds(star) + MainAttributes::Adds(awakening)).values;
    // A pet's growth counts the level itself, not the level less one as for equipment and jewels.
    const auto grown = MainAttributes::Grown(growth, level).values;
    const auto starRates = MainAttributes::Rates(star).values;
    const auto awakeRates = MainAttributes::Rates(awakening).values;

    // Single precision on purpose: its rounding shows in the figures.
    MainAttributes total;
    for (size_t i = 0; i < total.values.size(); ++i) {
        // The two rates are summed, not multiplied, and the fixed additions stay outside the
        // scaling. Rates of 2500 and 2500 give a factor of 1.5, so 100 grown and 50 added make
        // 200.
        const float factor = float(starRates[i]) / 10000 + float(awakeRates[i]) / 10000 + 1;
        total.values[i] = Truncate<int64_t>(std::floor(float(adds[i]) + float(grown[i]) * factor));
    }
    return total;
}

MainAttributes PetCollectionBonus() {
    const int score = Database::GetAllPetPackScore();
    const auto next = ConfigPetScoreAttr::Find(Database::GetPetScoreNextlevel(score));
    MainAttributes bonus;
    if (!next) return bonus;
    // The row found counts only once its score is reached; until then the sum stops at the row
    // before. If row 4 asks for 500, a score of 450 sums the rows up to 3 and a score of 500 those
    // up to 4.
    for (const auto& row : RowsUpTo<ConfigPetScoreAttr>(score < next->score ? next->id - 1 : next->id)) {
        bonus += MainAttributes::Adds(*row);
    }
    return bonus;
}

}  // namespace

void HeroInfo::CalculateEquipattrs(const HeldList<protobuf::PBEquipInfo>& equips) {
    for (const auto& equip : equips) {
        const auto row = ConfigEquipment::Find(equip->bid());
        const auto level = EntryOf(equip->attrs(), equipLevel);
        if (!row || !level) continue;
        // Growth starts from level 1, which adds none. It goes straight to the constants, while
        // the row's single extra attribute below goes to whichever sums its id belongs to.
        MainAttributes::Grown(*row, *level - 1).AddTo(constantattrs);
        SaveAttrCount(row->addId, row->addAttr);
    }
}

void HeroInfo::CalculateGemattrs(const HeldList<protobuf::PBEquipInfo>& equips) {
    // The bonuses depend on the gems of all the pieces together, so they are worked out before any
    // single gem is added.
    const auto bonuses = Getaddattrs(GemLevels(equips));
    for (const auto& equip : equips) {
        for (int slot = 1; int id : equip->gems()) {
            // The slot advances even when it holds no gem. If it moved on only after the check
            // below, gems behind a gap would get the bonus of an earlier slot.
            const int bonus = bonuses.ValueOr(slot++);
            const auto gem = id > 0 ? ConfigGem::Find(id) : nullptr;
            if (!gem) continue;
            for (const auto& [key, value] : gem->attr) SaveAttrCount(key, Attr::Raised(value, bonus));
        }
    }
}

void HeroInfo::CalculateEquipStarupattrs(const HeldList<protobuf::PBEquipInfo>& equips) {
    int64_t stars = 0;
    for (const auto& equip : equips) stars += EntryOf(equip->attrs(), equipStar).value_or(0);
    if (stars == 0) return;
    const auto reached = ConfigEquipResonate::All().Where([&](const auto& row) { return row->level <= stars; });
    if (reached.empty()) return;
    // Only the highest row reached counts; the rows do not add up. `max` needs a list that is not
    // empty, hence the check before it.
    MainAttributes::Of(*std::ranges::max(reached, {}, &ConfigEquipResonate::level)).AddPercentsTo(percentattrs);
}

void HeroInfo::CalculateJewelattrs(const protobuf::PBPositionInfo& position) {
    for (const auto& jewel : Carried(position.jewels(), Session()->bagInfo->allJewelinfodic)) {
        const auto row = StarRowOf(*jewel);
        const auto level = EntryOf(jewel->attrs, Jewelinfo::levelEntry);
        if (!row || !level) continue;
        MainAttributes::Grown(*row, int64_t{*level} - 1).AddTo(constantattrs);
        // The flat id puts the rate among the constants; the plain id would add it to the base
        // values.
        SaveAttrCount(Attr::Flat(Attr::pkAdd), row->pkAdd);
        SaveAttrCount(Attr::Flat(Attr::pkDown), row->pkDown);
    }
}

void HeroInfo::CalculatePetattrs(const protobuf::PBPositionInfo& position) {
    for (const auto& pet : Carried(position.pets(), Session()->petPackInfo->pets)) {
        const auto kind = ConfigPet::Find(pet->id);
        const auto growth = kind ? ConfigPetAttr::Find(kind->attrId) : nullptr;
        const auto level = EntryOf(pet->attrs, PetInfo::levelEntry);
        // `growth` is null when `kind` is, so this one test covers both rows.
        if (!growth || !level) continue;
        // Each pet of the position brings the whole collection's bonus again.
        (PetAttributes(*pet, *level, *kind, *growth) + PetCollectionBonus()).AddTo(constantattrs);
    }
}

}  // namespace lantern
