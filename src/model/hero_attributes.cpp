/*
 * Works out the attributes shown for a hero at given grades, which need not be its current ones.
 * The hero's own part clears the three sums in the record and refills them from the growth tables.
 * For a hero of the team, the usual display then adds the team's part, and `Displayed` folds the
 * base, percent and flat sums into the final figures. Because the sums are members, each
 * computation overwrites the one before, and a caller who needs both must keep the returned
 * values.
 */
#include <utility>

#include "config/rows/global.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "data/heroes.h"
#include "data/session.h"
#include "model/attribute_sources.h"
#include "model/hero_info.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

/// The displayed attributes after the four main ones, in display order, and their base columns.
constexpr std::pair<int, int ConfigHeroAttr::*> rates[] = {
    {7, &ConfigHeroAttr::criInit},    {8, &ConfigHeroAttr::criRes},          {9, &ConfigHeroAttr::miss},
    {10, &ConfigHeroAttr::dodge},     {11, &ConfigHeroAttr::blockRes},       {12, &ConfigHeroAttr::block},
    {25, &ConfigHeroAttr::criDmgAdd}, {26, &ConfigHeroAttr::criDmgDown},     {29, &ConfigHeroAttr::dmgAdd},
    {30, &ConfigHeroAttr::dmgDown},   {Attr::pkAdd, &ConfigHeroAttr::pkAdd}, {Attr::pkDown, &ConfigHeroAttr::pkDown},
    {14, &ConfigHeroAttr::chaosRes},  {16, &ConfigHeroAttr::silentRes},      {18, &ConfigHeroAttr::frozeRes},
    {20, &ConfigHeroAttr::stunRes},   {22, &ConfigHeroAttr::burnRes},        {24, &ConfigHeroAttr::poisonRes},
};

List<ConfigHeroAwake::Ptr> AwakeningsReached(const HeroInfo& hero, int awake) {
    return hero.GetheroAwakeAdd().Where([&](const auto& row) { return row->awake <= awake; });
}

List<ConfigHeroStar::Ptr> StarsReached(const HeroInfo& hero, int star) {
    return hero.GetheroStarAdd().Where([&](const auto& row) { return row->level <= star; });
}

/// The skill of the first level of each fly-up step that the hero has entered.
List<ConfigHeroFlyUpSkill::Ptr> FlyUpSkillsReached(int flyup) {
    List<ConfigHeroFlyUpSkill::Ptr> skills;
    const auto current = flyup != 0 ? ConfigHeroFlyUp::Find(flyup) : nullptr;
    if (!current) return skills;
    // Ids are made of group, type and a running number from 1. Group 2 of type 1 starts at 2101,
    // and its steps begin at 2101, 2107, 2113 and so on. A hero at 2108 has entered two of them.
    const int firstId = current->group * 1000 + current->flytype * 100 + 1;
    const int steps = FindGlobalParam(flyUpStepsId).value_or(0);
    for (int step = 0, id = firstId; step < steps && id <= flyup; ++step, id += flyUpLevelsPerStep) {
        const auto row = ConfigHeroFlyUp::Find(id);
        if (const auto skill = row ? ConfigHeroFlyUpSkill::Find(row->skill) : nullptr) skills.Add(skill);
    }
    return skills;
}

enum class Display { Usual, FairFight };

/// The usual display takes the additions to a main attribute from its own id, that of fair fights from its flat id.
AttrSums Displayed(const HeroInfo& hero, Display display) {
    const auto base = [&](int id) { return hero.baseattrs.ValueOr(id); };
    const auto percent = [&](int id) { return hero.percentattrs.ValueOr(Attr::Percent(id)); };
    const auto flat = [&](int id) { return hero.constantattrs.ValueOr(Attr::Flat(id)); };
    const auto added = [&](int id) { return display == Display::Usual ? hero.constantattrs.ValueOr(id) : flat(id); };

    AttrSums shown;
    // A base of 1000 with a percent sum of 500 and 30 added shows 1080: the rate is in 1/10000,
    // and the addition is not scaled.
    for (int id : {Attr::hp, Attr::attack}) shown.Set(id, Attr::Raised(base(id), percent(id)) + added(id));
    for (int id : {Attr::physicalDefence, Attr::magicDefence}) {
        constexpr int both = Attr::bothDefences;
        // What applies to both defences is stored under an id of its own and has to be joined to
        // each one here: base and percent before the scaling, the flat part after it.
        shown.Set(id, Attr::Raised(base(id) + base(both), percent(id) + percent(both)) + added(id) + flat(both));
    }
    constexpr int unitsPerPercent = 100;
    // Rates are stored in 1/10000 and shown as whole percent. A base of 1250 and a flat 130 show
    // 13, as the division drops the rest.
    for (const auto& [id, column] : rates) shown.Set(id, (base(id) + flat(id)) / unitsPerPercent);
    return shown;
}

}  // namespace

AttrSums HeroInfo::GetHeroAttrs(int level, int awake, int star, int flyup) {
    CalculateOwnattrs(level, awake, star, flyup);
    // Must follow the hero's own part, which clears the sums. A hero outside the team keeps only
    // that part.
    if (const auto position = Database::IsTeamhero(hid)) CalculateTeamattrs(*position);
    return Displayed(*this, Display::Usual);
}

AttrSums HeroInfo::GetFairPvpHeroAttrs(int level, int awake, int star, int flyup) {
    CalculateOwnattrs(level, awake, star, flyup);
    return Displayed(*this, Display::FairFight);
}

// Only hit points and attack take an addition from the skill, from its first two terms. A missing
// row or term counts as zero.
List<int> HeroInfo::GetHeroFlyAttrs(int heroFlyid, int heroType) {
    const auto skill = ConfigHeroFlyUpSkill::Find(heroType != 0 ? 2 : 1);
    const auto bySkill = [&](int index) {
        return skill && skill->addValue.HasIndex(index) ? skill->addValue[index].value : 0;
    };
    const auto found = ConfigHeroFlyUp::Find(heroFlyid);
    const ConfigHeroFlyUp step = found ? *found : ConfigHeroFlyUp{};
    return {bySkill(0) + step.hp, bySkill(1) + step.atk, step.pdef, step.mdef};
}

void HeroInfo::SaveAttrCount(int key, int64_t value) {
    if (key < 0) return;
    // Tested from the highest range down, since an id of 205 would also pass the test for
    // percentages. The key is kept whole: 101 is stored in `percentattrs` as 101, not as 1.
    // Negative ids are dropped above.
    AttrSums& sums = key >= Attr::Flat(0) ? constantattrs : key >= Attr::Percent(0) ? percentattrs : baseattrs;
    sums.FindOrAdd(key) += value;
}

void HeroInfo::SaveAttrCounts(const List<IntIntTerm>& terms) {
    for (const auto& [key, value] : terms) SaveAttrCount(key, value);
}

void HeroInfo::CalculateOwnattrs(int level, int awake, int star, int flyup) {
    baseattrs.Clear();
    percentattrs.Clear();
    constantattrs.Clear();
    Calculatebaseattrs(level, awake, star, flyup);
    Calculatepercentattrs(awake);
    Calculateconstantattrs(awake, star, flyup);
    // Has to come after the base step, which sets the two pk rates outright and would wipe out
    // what this adds.
    CalculatePKAttr(star);
}

void HeroInfo::Calculatebaseattrs(int level, int awake, int star, int flyup) {
    const auto row = ConfigHeroAttr::Find(configHero->attrId);
    if (!row) return;

    // Level 1 is the starting point, so a hero of level 30 has grown 29 times.
    auto grown = MainAttributes::Grown(*row, int64_t{level} - 1);
    for (const auto& awakening : AwakeningsReached(*this, awake)) grown += MainAttributes::Adds(*awakening);
    if (const auto step = flyup != 0 ? ConfigHeroFlyUp::Find(flyup) : nullptr) grown += MainAttributes::Of(*step);

    MainAttributes starRates;
    for (const auto& reached : StarsReached(*this, star)) starRates += MainAttributes::Rates(*reached);
    // Stars scale the growth, the awakenings and the fly-up step together, so those must be summed
    // before this. The row's own fixed additions join afterwards and are not scaled.
    std::ranges::transform(grown.values, starRates.values, grown.values.begin(), Attr::Raised);

    (grown + MainAttributes::Adds(*row)).AddTo(baseattrs);
    baseattrs.Set(Attr::bothDefences, 0);
    for (const auto& [id, column] : rates) baseattrs.Set(id, *row.*column);
}

void HeroInfo::Calculatepercentattrs(int awake) {
    MainAttributes sum;
    for (const auto& awakening : AwakeningsReached(*this, awake)) sum += MainAttributes::Rates(*awakening);
    sum.AddPercentsTo(percentattrs);
    percentattrs.Set(Attr::Percent(Attr::bothDefences), 0);
}

void HeroInfo::Calculateconstantattrs(int awake, int star, int flyup) {
    for (const auto& skill : FlyUpSkillsReached(flyup)) {
        // Key 0 has to be filtered out here, because `SaveAttrCount` drops only negative keys and
        // would count 0 as a base value.
        SaveAttrCounts(skill->addValue.Where([](const auto& term) { return term.key > 0; }));
    }
    // An awakening's addition is a constant, whatever its id says.
    for (const auto& row : AwakeningsReached(*this, awake)) constantattrs.FindOrAdd(row->addAttrId) += row->addAttrNum;

    MainAttributes byStars;
    for (const auto& reached : StarsReached(*this, star)) byStars += MainAttributes::Adds(*reached);
    byStars.AddTo(constantattrs);
    // Adds nothing, but makes sure that the entry exists when no source has filled it.
    constantattrs.FindOrAdd(Attr::Flat(Attr::bothDefences));
}

void HeroInfo::CalculatePKAttr(int star) {
    constexpr int rowsPerQuality = 100;
    const auto chosen = ConfigHero::Find(Session()->heroId);
    // Combines this hero's star with the quality of the hero that the session names: star 3 and
    // quality 5 read row 503.
    const auto bonus = chosen ? ConfigPKAttr::Find(star + rowsPerQuality * chosen->quality) : nullptr;
    if (!bonus) return;
    SaveAttrCount(Attr::pkAdd, bonus->dmgInc);
    SaveAttrCount(Attr::pkDown, bonus->dmgDown);
}

}  // namespace lantern
