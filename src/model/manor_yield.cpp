// What a farm's skills are, and what its crops yield.

#include "config/rows/global.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "features/common/server_time.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "model/manor.h"

namespace lantern {
namespace {

enum FarmSkill { materialSkill = 4, coinSkill, specialSkill, allCropsSkill };

constexpr int boostBonusId = 38004;
constexpr int farmerHero = 20106;
/// A yield is cut to a whole number first, and then multiplied by this.
constexpr int yieldUnit = 60;

/// Bonuses are ten-thousandths.
float Fraction(int bonus) {
    return static_cast<float>(bonus) / 10000;
}

List<ConfigManorSkill::Ptr> LevelsOf(int type) {
    if (const auto levels = DataManager::GetManorSkill(type)) return *levels;
    throw Error("no row of ConfigManorSkill has the type {}", type);
}

int ThemeBonus(const ManorInfo& farm) {
    int bonus = 0;
    for (const int theme : farm.themes) bonus += ConfigManorTheme::Get(theme)->add;
    return bonus;
}

int ProduceBonus(const ManorInfo& farm, int item) {
    switch (item) {
        case 1024:
        case 1025:
        case 1026: return farm.GetManorSkill(materialSkill)->param;
        case 1014: return farm.GetManorSkill(specialSkill)->param;
        case 1002: return farm.GetManorSkill(coinSkill)->param;
        default: return 0;
    }
}

int BoostBonus(const ManorInfo& farm) {
    // The boost stops counting at the very moment wuguend is reached.
    return CommonFunManager::GetSynNowTime() < farm.wuguend ? GlobalParam(boostBonusId) : 0;
}

int FarmerBonus() {
    const auto farmer = Session()->bagInfo->GetHeroInfo(farmerHero);
    if (!farmer || !farmer->haveThisHero) return 0;
    int bonus = 0;
    // GetHeroSkill rebuilds the farmer's list first, so only skills unlocked at the current
    // awakening and stars count.
    for (const auto& skill : farmer->GetHeroSkill()) bonus += skill->spParam1;
    return bonus;
}

}  // namespace

Held<const ConfigManorSkill> ManorInfo::GetManorSkill(int type) const {
    const auto learned = GetconfigManorSkill(type);
    // An unlearned skill, or a learned level without a row, falls back to the first row, whose
    // param still enters the yield.
    return learned.empty() ? Held<const ConfigManorSkill>(LevelsOf(type)[0]) : learned[0];
}

HeldList<const ConfigManorSkill> ManorInfo::GetconfigManorSkill(int type) const {
    if (!skills.Contains(type)) return {};
    const auto levels = LevelsOf(type);
    for (int i = 0; i < levels.Count(); ++i) {
        if (levels[i]->level != skills.At(type)) continue;
        // The following row is taken as the next level, so the rows must be in ascending order.
        if (levels.HasIndex(i + 1)) return {levels[i], levels[i + 1]};
        return {levels[i]};
    }
    return {};
}

int ManorInfo::GetManorCropsCount(int cropid, int earthendex) const {
    const auto crop = ConfigManorCrops::Get(cropid);
    // The field's factor is the whole multiplier, without the 1 added below: an upAdd of 10000
    // leaves outNum as it is.
    float yield =
        Fraction(ConfigManorFieldUp::Get(fields.At(earthendex)->level)->upAdd) * static_cast<float>(crop->outNum);
    yield *= Fraction(ThemeBonus(*this)) + 1;
    yield *= Fraction(ProduceBonus(*this, crop->outId)) + 1;
    yield *= Fraction(BoostBonus(*this)) + 1;
    // These two bonuses are summed before multiplying: 1000 and 500 give 1.15, not 1.1 times 1.05.
    yield *= Fraction(GetManorSkill(allCropsSkill)->param + FarmerBonus()) + 1;
    // For example, an outNum of 10 with an upAdd of 10000 and bonuses of 500 for themes, 2000 for
    // the produce, none for the boost and 1500 for the last step comes to 14.49, is cut to 14 and
    // returned as 840.
    return Truncate(yield) * yieldUnit;
}

}  // namespace lantern
