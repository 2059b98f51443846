/*
 * Looks up heroes in the session's bag, orders hero ids for the windows and groups them by camp.
 * `GetBagHeroInfo` stores three dictionaries in the bag, for the team, the other owned heroes and
 * those not owned, and `GetBagHeroInfoByType` sorts and returns what the last such call stored.
 * After a change of team or ownership the rebuild has to run before the lists are read.
 * `SortHeroList` is the comparison behind both the camp lists and `GetBagHeroInfoQuilty`.
 */
#include "data/heroes.h"

#include <array>
#include <tuple>

#include "base/sort.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {
namespace {

Held<HeroInfo> ExistingHero(int hid) {
    return Session()->bagInfo->heroInfoDic.At(hid);
}

/// Hero ids under their camp and under `allCamps`.
struct ByCamp {
    OrderedMap<int, List<int>> ids;

    ByCamp() {
        // Each camp gets its list up front, so that `Add` finds one and a camp without heroes
        // reads as empty.
        for (int camp = 0; camp <= allCamps; ++camp) ids.Set(camp, {});
    }
    void Add(const HeroInfo& hero) {
        ids.At(allCamps).Add(hero.hid);
        ids.At(hero.configHero->camp).Add(hero.hid);
    }
};

}  // namespace

Held<HeroInfo> GetHeroInfo(int hid) {
    return Session()->bagInfo->GetHeroInfo(hid);
}

int GetHeroStar(int hid) {
    return Session()->bagInfo->GetHeroStar(hid);
}

HeldMap<int, HeroFateInfo> GetHeroFateInfo(int heroHid) {
    const auto hero = ExistingHero(heroHid);
    hero->UpdateHeroFateInfo();
    return hero->heroFateInfoDic;
}

HeldList<HeroFateInfo> GetHeroFataInfoatt(int heroHid) {
    auto fates = GetHeroFateInfo(heroHid).Values();
    SortBy(fates, [](const auto& fate) { return fate->configFate->group; });
    return fates;
}

Held<const ConfigSkill> GetHeroSkillinfo(int skillgroup, int awakegroup, int awakelevel, int typenum) {
    const auto awakenings = DataManager::GetHeroAwake(awakegroup);
    if (!awakenings) throw Error("there is no awakening group {}", awakegroup);
    int raised = 0;
    for (const auto& row : *awakenings) {
        // The gains of the awakenings up to `awakelevel` add up: rows at 1, 2 and 3 that each give
        // 1 make 2 for `awakelevel` 2. A `typenum` other than `normalAttack` counts `spellAdd`.
        if (row->awake <= awakelevel) raised += typenum == normalAttack ? row->skillAdd : row->spellAdd;
    }
    return DataManager::GetSkill(skillgroup, raised);
}

int SortHeroList(int heroid1, int heroid2) {
    const auto first = ExistingHero(heroid1);
    const auto second = ExistingHero(heroid2);
    // With a lead hero on either side the lower id decides alone, and the checks below do not run.
    if (first->configHero->id <= IDMAX_LEAD || second->configHero->id <= IDMAX_LEAD) return heroid1 < heroid2 ? -1 : 1;

    // The difference is -1 when only the first hero passes the check and 1 when only the second
    // does; 0 leaves the decision to the next check.
    const auto ableFirst = [&](bool (HeroInfo::*check)() const) { return (*second.*check)() - (*first.*check)(); };
    for (const auto check : {&HeroInfo::IsCanStar, &HeroInfo::HeroFlyUp, &HeroInfo::IsCanAwake}) {
        if (const int order = ableFirst(check)) return order;
    }
    if (!first->haveThisHero) {
        if (const int order = ableFirst(&HeroInfo::HasChipsToCombine)) return order;
    }
    if (heroid1 == heroid2) return 0;
    // The greater pair comes first: quality 4 with id 10 goes before quality 3 with id 99.
    return std::tie(first->configHero->quality, heroid1) > std::tie(second->configHero->quality, heroid2) ? -1 : 1;
}

List<int> GetBagHeroInfoQuilty(const List<int>& heroid) {
    OrderedMap<int, List<int>> byQuality;
    // Filled from the highest quality down, because the loop below joins the groups in this order.
    for (int quality = GameData::qualityCount - 1; quality >= 0; --quality) byQuality.Set(quality, {});
    for (int id : heroid) byQuality.At(ExistingHero(id)->configHero->quality).Add(id);

    List<int> sorted;
    for (auto& [quality, ids] : byQuality) {
        Sort(ids, SortHeroList);
        sorted.AddRange(ids);
    }
    return sorted;
}

List<int> SortheroInfoTable(const List<int>& ids) {
    const auto rank = [](int id) {
        const auto hero = ExistingHero(id);
        return std::array{hero->configHero->quality, hero->Level(), hero->Exp(), hero->Star(), id};
    };
    auto sorted = ids.Clone();
    Sort(sorted, [&](int a, int b) { return rank(b) <=> rank(a); });
    return sorted;
}

void GetBagHeroInfo() {
    ByCamp inTeam, owned, notOwned;
    for (const auto& position : GetTeamInfo(Session()->CurrentTeamIndex)->list) {
        if (position->hid() > 0) inTeam.Add(*ExistingHero(position->hid()));
    }

    const auto bag = Session()->bagInfo;
    int ownedCount = 1;  // the player's lead hero
    int notOwnedCount = 0;
    for (const auto& hero : bag->heroInfoDic.Values()) {
        if (CheckHeroIsLead(hero->configHero->id) || hero->configHero->isOpen == 0) continue;
        if (hero->haveThisHero) {
            ++ownedCount;
            // A hero in the team counts as owned but is listed under the team alone.
            if (!inTeam.ids.At(allCamps).Contains(hero->hid)) owned.Add(*hero);
        } else {
            ++notOwnedCount;
            notOwned.Add(*hero);
        }
    }

    bag->teamHeroDic = inTeam.ids;
    bag->haveHeroDic = owned.ids;
    bag->notHaveHeroDic = notOwned.ids;
    bag->heroCount = ownedCount + notOwnedCount;
    bag->haveHeroCount = ownedCount;
    bag->notHaveHeroCount = notOwnedCount;
}

HeroesOfCamp GetBagHeroInfoByType(int type) {
    const auto bag = Session()->bagInfo;
    HeroesOfCamp heroes{bag->teamHeroDic.At(type), bag->haveHeroDic.At(type), bag->notHaveHeroDic.At(type)};
    // The copies share their elements with the bag's lists, so this sorts those lists themselves.
    for (List<int> ids : {heroes.team, heroes.have, heroes.notHave}) Sort(ids, SortHeroList);
    return heroes;
}

}  // namespace lantern::Database
