/*
 * Creates and updates the bag's hero records by hero id. Both setters change the existing record
 * in place and reset its `lt` in the same step, so a new setter should keep the two together.
 */
#include "model/bag_info.h"

#include "config/rows/hero.h"
#include "model/hero_info.h"

namespace lantern {

void BagInfo::CreateHeroInfo(const Held<const ConfigHero>& cfh) {
    // Whoever still holds the former record keeps that one and does not see the new.
    heroInfoDic.Set(cfh->id, std::make_shared<HeroInfo>(cfh->id, cfh));
}

void BagInfo::SetHeroInfoDic(int hid, const protobuf::PBHeroInfo& pbhi) {
    if (const auto hero = GetHeroInfo(hid)) {
        hero->SetHeroInfo(pbhi);
        hero->lt.reset();
    }
}

void BagInfo::SetHeroChipInfo(int hid, int chipNum) {
    if (const auto hero = GetHeroInfo(hid)) {
        hero->heroChipCount = chipNum;
        hero->lt.reset();
    }
}

int BagInfo::GetHeroStar(int hid) const {
    const auto hero = GetHeroInfo(hid);
    return hero ? hero->Star() : 0;
}

}  // namespace lantern
