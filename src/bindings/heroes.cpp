/*
 * Publishes heroes, their attribute sums and the bag to Lua. Scripts mostly work on a hero as a
 * plain table, and converting one is costly enough to keep: `CachedTable` stores the result in the
 * hero's `lt` field and hands the same table to later callers. The `lt` property, the bag's
 * `GetHeroLuaTable` and the facade's `GetHeroInfoTable` share that cache. Other getters convert
 * their result anew on each call or return the C++ object itself.
 */
#include "data/heroes.h"

#include "bindings/hero_types.h"
#include "data/session.h"
#include "net/messages/hero.pb.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

/// The hero as a table, which stays the same one until the record changes.
lua::Table CachedTable(const Held<HeroInfo>& hero) {
    // No hero gives a nil table, so lookups can pass their result straight in.
    if (!hero) return nullptr;
    if (!hero->lt) {
        // The conversion reads `lt` too. It finds nil, so a table never holds on to an earlier one.
        const auto table = std::make_shared<lua::Table>();
        // Has to come before the conversion, which reads `lt` through this same function. With the
        // field still null, that read would start another conversion, and so on without end.
        hero->lt = table;
        *table = lua::ToTable(hero);
    }
    // The cast is unchecked and relies on whoever writes `lt` to store a `lua::Table`, as this
    // function and the property's setter do. Since callers share the table, a change a script
    // makes to it is seen by the next one.
    return *std::static_pointer_cast<lua::Table>(hero->lt);
}

void BindSums(lua::State& state) {
    // `ToTable` copies the sums out, so editing the table doesn't change the object.
    lua::Class<AttrValues>(state, "AttrValues")
        .New<>()
        .Method("Add", &AttrValues::Add)
        .Method("Get", &AttrValues::Get)
        .Method("clear", &AttrValues::clear)
        .Method("ToTable", [](const AttrValues& sums) { return lua::ToDict(sums.vals); });
    // `GetValuesList` returns the C++ list. `GetValuesListTable` and `ToTable` are two names for
    // the same conversion of it, both kept for the scripts that call them.
    lua::Class<TypedAttrVals>(state, "TypedAttrVals")
        .New<>()
        .Method("Add", &TypedAttrVals::Add)
        .Method("Get", &TypedAttrVals::Get)
        .Method("clear", &TypedAttrVals::clear)
        .Method("GetValuesList", &TypedAttrVals::GetValuesList)
        .Method("GetValuesListTable", lua::AsTable(&TypedAttrVals::GetValuesList))
        .Method("ToTable", lua::AsTable(&TypedAttrVals::GetValuesList));
}

void BindHero(lua::State& state) {
    // `New` comes in two forms that differ in whether a fate id stands between the row and the
    // flag.
    lua::Class<HeroFateInfo>(state, "HeroFateInfo")
        .Static("New",
                [](Held<const ConfigFate> row, bool active) {
                    // Without an id the entry gets 0: `New(row, true)` holds the row, 0 and true.
                    return Hold(HeroFateInfo{row, 0, active});
                })
        .Static("New", [](Held<const ConfigFate> row, int fateid, bool active) {
            // Here the id is kept: `New(row, 12, true)` holds the row, 12 and true.
            return Hold(HeroFateInfo{row, fateid, active});
        });

    // Assigning nil to `lt` drops the cached table, so the next read converts the hero again;
    // assigning a table makes that one the cache. `AddheroSkillNext` and `GetHeroFlyAttrs` are
    // static in C++ and take an unused hero here so that scripts can call them as methods.
    // `GetHeroSkill` gives the C++ result and `GetHeroSkillList` the same result as a table.
    lua::Class<HeroInfo>(state, "HeroInfo")
        .New<int, Held<const ConfigHero>>()
        .Property("lt", &CachedTable,
                  [](HeroInfo& hero, const lua::Table& table) { hero.lt = table ? Hold(table) : nullptr; })
        .Method("SetHeroInfo", &HeroInfo::SetHeroInfo)
        .Method("GetAttrs", [](const HeroInfo& hero) { return lua::ToTable(hero.attrs); })
        .Method("GetExAttrs", [](const HeroInfo& hero) { return lua::ToTable(hero.exAttrs); })
        .Method("GetHeroInfoTable", [](const HeroInfo& hero) { return lua::ToTable(hero.configHero); })
        .Method("GetheroAwakeAdd", lua::AsTable(&HeroInfo::GetheroAwakeAdd))
        .Method("GetheroStarAdd", lua::AsTable(&HeroInfo::GetheroStarAdd))
        .Method("getCommonSkill", lua::AsTable(&HeroInfo::getCommonSkill))
        .Method("getRageSkill", lua::AsTable(&HeroInfo::getRageSkill))
        .Method("GetskillSpellAdd", [](const HeroInfo& hero) { return hero.skillSpellAdd; })
        .Method("SetupHeroSkill", &HeroInfo::SetupHeroSkill)
        .Method("AddHeroSkill", &HeroInfo::AddHeroSkill)
        .Method("AddheroSkillNext", [](const HeroInfo&, TypedAttrVals& tya,
                                       const ConfigHeroSkill& chs) { HeroInfo::AddheroSkillNext(tya, chs); })
        .Method("GetHeroSkill", &HeroInfo::GetHeroSkill)
        .Method("GetHeroSkillList", lua::AsTable(&HeroInfo::GetHeroSkill))
        .Method("GetHeroSkillNext", lua::AsTable(&HeroInfo::GetHeroSkillNext))
        .Method("GetAddheroSkill", lua::AsTable(&HeroInfo::GetAddheroSkill))
        .Method("GetSpellHeroSkill", lua::AsTable(&HeroInfo::GetSpellHeroSkill))
        .Method("UpdateHeroFateInfo", &HeroInfo::UpdateHeroFateInfo)
        .Method("SetupHeroFateByHeroID", &HeroInfo::SetupHeroFateByHeroID)
        .Method("AddHeroFate", &HeroInfo::AddHeroFate)
        .Method("IsCanLevel", &HeroInfo::IsCanLevel)
        .Method("IsCanStar", &HeroInfo::IsCanStar)
        .Method("IsCanAwake", &HeroInfo::IsCanAwake)
        .Method("IsCanCombine", &HeroInfo::IsCanCombine)
        .Method("HeroFlyUp", &HeroInfo::HeroFlyUp)
        .Method("GetHeroAttrs", lua::AsDict(&HeroInfo::GetHeroAttrs))
        .Method("GetFairPvpHeroAttrs", lua::AsDict(&HeroInfo::GetFairPvpHeroAttrs))
        .Method("GetHeroFlyAttrs",
                [](const HeroInfo&, int heroFlyid, int heroType) {
                    // The hero is not passed on, so the answer depends on the two numbers alone.
                    return lua::ToTable(HeroInfo::GetHeroFlyAttrs(heroFlyid, heroType));
                })
        .Method("GetPercentattrs", [](const HeroInfo& hero) { return lua::ToDict(hero.percentattrs); })
        .Method("SaveAttrCount", &HeroInfo::SaveAttrCount);
}

void BindBag(lua::State& state) {
    // `GetHeroInfo` returns the hero itself, `GetHeroLuaTable` its cached table. Only the first
    // reaches the methods bound above.
    lua::Class<BagInfo>(state, "BagInfo")
        .New<>()
        .Method("CreateHeroInfo", &BagInfo::CreateHeroInfo)
        .Method("SetHeroInfoDic", &BagInfo::SetHeroInfoDic)
        .Method("SetHeroChipInfo", &BagInfo::SetHeroChipInfo)
        .Method("GetHeroLuaTable", [](const BagInfo& bag, int hid) { return CachedTable(bag.GetHeroInfo(hid)); })
        .Method("GetHeroInfo", &BagInfo::GetHeroInfo)
        .Method("GetHeroStar", &BagInfo::GetHeroStar);
}

}  // namespace

SCRIPT_BINDINGS(Heroes) {
    BindSums(state);
    BindHero(state);
    BindBag(state);
    // `Checkhavehero` reads a flag of the entry, so the id must be in the bag's map, and being in
    // the map is not the same as being owned. `GetAllHeroInfoTable` converts the whole map on each
    // call, so asking for one hero by id is the lighter way.
    lua::Facade(state, "Database")
        .Op("GetHeroInfo", &Database::GetHeroInfo)
        .Op("GetHeroStar", &Database::GetHeroStar)
        .Op("GetHeroInfoTable", [](int hid) { return CachedTable(Database::GetHeroInfo(hid)); })
        .Op("GetAllHeroInfoTable", [] { return lua::ToDict(Session()->bagInfo->heroInfoDic); })
        .Op("GetHeroFateInfo", lua::AsDict(&Database::GetHeroFateInfo))
        .Op("GetHeroFataInfoatt", lua::AsTable(&Database::GetHeroFataInfoatt))
        .Op("GetHeroSkillinfo", lua::AsTable(&Database::GetHeroSkillinfo))
        .Op("Checkhavehero", [](int heroid) { return Session()->bagInfo->heroInfoDic.At(heroid)->haveThisHero; })
        .Op("CheckHeroIsLead", &Database::CheckHeroIsLead)
        .Op("SortHeroList", &Database::SortHeroList)
        .Op("GetBagHeroInfo", &Database::GetBagHeroInfo)
        .Op("GetBagHeroInfoByType", lua::AsTable(&Database::GetBagHeroInfoByType))
        .Op("GetBagHeroInfoQuilty", &Database::GetBagHeroInfoQuilty)
        .Op("SortheroInfoTable", lua::AsTable(&Database::SortheroInfoTable))
        .Op("GetHeroSkillList", [] { return lua::ToTable(Session()->heroSkillList); })
        .Op("GetHeroSpecialSkillList", [] { return lua::ToTable(Session()->herospecialSkillList); });
}

}  // namespace lantern
