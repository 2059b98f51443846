/*
 * Checks what scripts see of the heroes: their figures, the tables built from them, the groups in
 * the bag, their sort orders and what the teams wear. The tests start from the shared script world
 * and change chips, levels or teams. Tables and groups are kept between calls, so they are fetched
 * or built again after a change.
 */
#include "data/heroes.h"
#include "model/bag_info.h"
#include "net/messages/team.pb.h"
#include "support/game/script_world.h"

namespace lantern {
namespace {

class HeroScripts : public ScriptWorldTest {
protected:
    HeroScripts() {
        // Copies what pairs yields into a plain table, so that a list can be compared by value.
        state.Run("function items(list) local t = {} for _, v in pairs(list) do t[#t + 1] = v end return t end");
    }
};

TEST_F(HeroScripts, GetAHerosFiguresAsTables) {
    state.Run("hero = Database.GetHeroInfo(20102)");
    ExpectValues({{"hero:GetAttrs()", "{5, 0, 0, 0, 0}"},
                  {"hero:GetHeroAttrs(2, 0, 0, 0)[1]", "1107"},
                  {"hero:GetPercentattrs()[106]", "0"},
                  {"hero:GetHeroSkillNext()[2].skillName", R"("star")"},
                  {"hero:GetAddheroSkill()[1].val", "10"},
                  {"hero:getRageSkill().id", "201"},
                  {"Database.GetHeroFateInfo(20001)[1].isActive", "true"},
                  {"Database.GetHeroFataInfoatt(20001)[1].fateid", "20101"},
                  {"Database.GetAllHeroInfoTable()[20102] == hero", "true"},
                  {"Database.GetHeroSkillList()", "nil"},
                  {"Database.GetHeroInfo(1)", "nil"},
                  {"Database.GetHeroStar(1)", "0"}});
    // An unknown hero is nil for GetHeroInfo and 0 for GetHeroStar, but an error here, so callers
    // must know that the id exists before they ask for fates.
    ExpectScriptErrors({{"Database.GetHeroFateInfo(1)", "not in the dictionary"}, {"HeroInfo.New(1, nil)", "absent"}});
}

TEST_F(HeroScripts, ShareOneTablePerHeroUntilItChanges) {
    state.Run("before = Database.GetHeroInfoTable(20103)");
    ExpectValues({{"Database.GetHeroInfo(20103).lt == before", "true"}, {"Database.GetHeroInfoTable(1)", "nil"}});
    session->bagInfo->SetHeroChipInfo(world::archer, 11);
    // A table already handed out keeps its 10; the change shows in the one fetched afterwards.
    ExpectValues({{"{before.heroChipCount, Database.GetHeroInfoTable(20103).heroChipCount}", "{10, 11}"},
                  {"Database.GetHeroInfoTable(20103).lt", "nil"}});
}

TEST_F(HeroScripts, ListHeroesByCamp) {
    // The groups do not exist until GetBagHeroInfo has built them, hence the error before the
    // first call.
    ExpectScriptErrors({{"Database.GetBagHeroInfoByType(4)", "not in the dictionary"}});
    state.Run("Database.GetBagHeroInfo(); all, bag = Database.GetBagHeroInfoByType(4), Database.game.bagInfo");
    ExpectValues({{"{items(all.team), items(all.have), items(all.notHave)}", "{{20001, 20101}, {20102}, {20103}}"},
                  {"{bag.heroCount, bag.haveHeroCount, bag.notHaveHeroCount}", "{4, 3, 1}"},
                  {"Database.GetBagHeroInfoByType(2).team.Count", "0"},
                  {"all.have == bag.haveHeroDic[4]", "true"}});

    // The groups are built again for the other team, where 20101 has no place and so moves to
    // have.
    state.Run("Database.game.CurrentTeamIndex = 1; Database.GetBagHeroInfo()");
    ExpectValues({{"items(Database.GetBagHeroInfoByType(4).have)", "{20101, 20102}"}});
}

TEST_F(HeroScripts, OrderHeroesByWhatCanBeDoneWithThem) {
    // A negative answer puts the first hero ahead. The lead compared with itself gives 1, while
    // 20102 gives 0. The two list functions follow other rules: both put 20102 before 20101,
    // against the comparison above. The fraction of 20101.7 is dropped.
    ExpectValues(
        {{"{Database.SortHeroList(20001, 20102), Database.SortHeroList(20001, 20001)}", "{-1, 1}"},
         {"Database.SortHeroList(20102, 20102)", "0"},
         {"Database.SortHeroList(20101, 20102)", "-1"},  // can awaken, against a higher quality
         {"Database.SortHeroList(20103, 20104)", "-1"},  // has the chips, against a higher quality
         {"Database.SortHeroList(20102, 20103)", "-1"},  // chips count only when the first is not owned
         {"items(Database.GetBagHeroInfoQuilty({20103, 20104, 20101, 20102}))", "{20104, 20102, 20101, 20103}"},
         {"Database.SortheroInfoTable({20103, 20101.7, 20001, 20102})", "{20102, 20001, 20101, 20103}"}});

    session->bagInfo->SetHeroChipInfo(world::mage, 10);
    ExpectValues({{"Database.SortHeroList(20101, 20102)", "1"}});  // a star goes before an awakening
    session->player->level = 1;
    ExpectValues({{"Database.SortHeroList(20101, 20103)", "1"}});  // with nothing to do, the higher id
}

TEST_F(HeroScripts, FindWhatTheTeamsWear) {
    session->teamListInfo[1]->list = {
        FromText<protobuf::PBPositionInfo>("hid: 20102 equips: [0, 2] jewels: [12, 0, 11]")};
    // Lookups of a single piece cover the current team: jewel 12 and equipment 2 sit in the second
    // one and are not found. The lists without an argument cover both teams and name a repeated id
    // once, such as jewel 11. Empty slots are dropped for jewels, and for equipment when team 1 is
    // asked for, but the full equipment list keeps a 0.
    ExpectValues({{"Database.GetTeamInfo(0).spells[0]", "1"},
                  {"Database.IsTeamhero(20101).hid", "20101"},
                  {"Database.IsTeamhero(20102)", "nil"},
                  {"{Database.GetTeamJewel(11).hid, Database.GetTeamRune(21).hid, Database.GetTeamEquip(1).hid}",
                   "{20001, 20001, 20001}"},
                  {"Database.GetTeamJewel(12)", "nil"},
                  {"{Database.CheckTeamEquip(2), Database.IsTeampet(60001)}", "{false, true}"},
                  {"Database.GetPlayerJewelinfo(30001).uid", "11"},
                  {"Database.GetAllTeamJewel()", "{11, 12}"},
                  {"Database.GetAllTeamEquip()", "{1, 0, 2}"},
                  {"Database.GetAllTeamEquip(1)", "{2}"}});
    ExpectScriptErrors({{"Database.GetTeamHeroInfo(20102)", "not in the current team"},
                        {"Database.GetTeamInfo(6)", "GetTeamInfo"},
                        {"Database.GetAllTeamEquip(2)", "GetAllTeamEquip"}});

    // GetTeamHeroInfo takes its team from player->team, while the bag groups changed with
    // CurrentTeamIndex.
    session->player->team = 1;
    ExpectValues({{"Database.GetTeamHeroInfo(20102).hid", "20102"}});
}

}  // namespace

}  // namespace lantern
