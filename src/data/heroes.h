#pragma once

#include "config/id_range.h"
#include "data/teams.h"
#include "model/hero_info.h"

namespace lantern::Database {

/// Null for an id that is no hero.
Held<HeroInfo> GetHeroInfo(int hid);
int GetHeroStar(int hid);
constexpr bool CheckHeroIsLead(int heroID) {
    return InRange(heroID, IDMIN_HERO, IDMAX_LEAD);
}

/// The hero's fates, resolved anew, by group.
HeldMap<int, HeroFateInfo> GetHeroFateInfo(int heroHid);
/// The same as a list in ascending order of group.
HeldList<HeroFateInfo> GetHeroFataInfoatt(int heroHid);

/// The `typenum` of `GetHeroSkillinfo`.
enum HeroAttack { normalAttack = 1, rageAttack };
/// The level of the skill group that the awakenings have raised it to; null when the group has no such level.
Held<const ConfigSkill> GetHeroSkillinfo(int skillgroup, int awakegroup, int awakelevel, int typenum);

/// Lead heroes first, then those that can be raised or combined, then by falling quality and id.
/// It is not a consistent order for a mix of owned and other heroes.
int SortHeroList(int heroid1, int heroid2);
/// By falling quality, and by `SortHeroList` within a quality.
List<int> GetBagHeroInfoQuilty(const List<int>& heroid);
/// By falling quality, level, experience, stars and id.
List<int> SortheroInfoTable(const List<int>& ids);

/// Rebuilds the bag's hero counts and its hero ids by camp.
void GetBagHeroInfo();

/// The key beside the camps 0 to 3 under which the bag lists the heroes of them all.
inline constexpr int allCamps = 4;

struct HeroesOfCamp {
    List<int> team;
    List<int> have;
    List<int> notHave;
};
BOOST_DESCRIBE_STRUCT(HeroesOfCamp, (), (team, have, notHave))

/// The bag's own lists for the camp, each sorted in place.
HeroesOfCamp GetBagHeroInfoByType(int type);

}  // namespace lantern::Database
