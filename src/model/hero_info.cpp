/*
 * Builds a hero's record from its catalogue row and later refreshes it from the server's message.
 * A basic skill that the tables lack is logged and left null, so the record can still be used.
 */
#include "model/hero_info.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "model/from_message.h"
#include "net/messages/hero.pb.h"

namespace lantern {

HeroInfo::HeroInfo(int heroID, Held<const ConfigHero> cfh)
    : hid(heroID), configHero(std::move(cfh)), heroattck(Hold(ConfigSkill{})), herospell(Hold(ConfigSkill{})) {
    if (configHero->chipId > 0) configHeroChip = ConfigHeroChip::Find(configHero->chipId);
    // Runs while `attrs` still has its initial values, so the special skills start out at those
    // grades.
    GetHeroSkill();

    commonSkill = DataManager::GetSkill(configHero->attckId, 0);
    if (!commonSkill) LogError("SKILL GROUP ERROR:{},{} level:1", hid, configHero->attckId);
    rageSkill = DataManager::GetSkill(configHero->spellId, 0);
    if (!rageSkill) LogError("RAGE SKILL GROUP ERROR:{},{}", hid, configHero->spellId);
}

void HeroInfo::SetHeroInfo(const protobuf::PBHeroInfo& pbhi) {
    haveThisHero = true;
    // `Level` and its companions index this list directly, so the message has to bring all five
    // entries.
    attrs = ToList(pbhi.attrs());
    exAttrs = ToList(pbhi.exattrs());
    costChips = Kept(pbhi.costchips());
}

List<ConfigHeroAwake::Ptr> HeroInfo::GetheroAwakeAdd() const {
    return DataManager::GetHeroAwake(configHero->awakeId).value_or(List<ConfigHeroAwake::Ptr>());
}

List<ConfigHeroStar::Ptr> HeroInfo::GetheroStarAdd() const {
    return DataManager::GetHerostar(configHero->starId).value_or(List<ConfigHeroStar::Ptr>());
}

}  // namespace lantern
