/*
 * Runs Lua snippets against the live game session and compares what scripts see with what the C++
 * objects hold. Data crosses both ways: a test sets a field through `Database.game` and reads it
 * from `session`, or fills `session` and reads it back as a script expression. Script globals set
 * by one `Run` stay visible to later expressions of the same test. Lists of the model count from 0
 * in scripts, while rankings handed over as plain Lua tables count from 1, so the indexes below
 * differ on purpose.
 */
#include "base/text.h"
#include "data/tables.h"
#include "model/guild.h"
#include "model/ranking.h"
#include "model/world_boss.h"
#include "net/messages/activity.pb.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/play.pb.h"
#include "support/game/script_world.h"

namespace lantern {
namespace {

using namespace protobuf;
using SessionScripts = ScriptWorldTest;

// Writes go in through the script and are read from the C++ session, then the other way round, so
// a binding that worked on a copy of the root would fail here.
TEST_F(SessionScripts, ReadAndWriteTheRootLive) {
    state.Run(R"(
        local game = Database.game
        game.CurrentTeamIndex, game.WaitingState, game.player.level = 3, "GetCardUI", 31
        game.RedStateDic[21] = true
        game.showOpenGuideList:Add(4)
        game.EventIdArray = {5, 6}
        Database.ChangSelect(9))");
    EXPECT_EQ(std::tie(session->CurrentTeamIndex, session->WaitingState, session->player->level, session->select),
              std::tuple(3, "GetCardUI", 31, 9));
    // The script added a single 4, so this also requires the list to be empty beforehand.
    EXPECT_EQ(session->showOpenGuideList, List{4});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(session->EventIdArray, (List{5, 6}));

    // The first entry reads through a getter what the script wrote through the field
    // `RedStateDic`, so both must lead to the same dictionary.
    ExpectValues({{"Database.game:GetRedStateDic()[21]", "true"},
                  {"Database.game:HaveBoxDungeonIndex()", "{3, 6, 9}"},
                  {"Database.game.boxes", "nil"},
                  {"Database.game.manorinfo[1].friend", "0"},
                  {"Database.game.killstarFightResult.win", "3"},
                  {"Database.game.teamListInfo[0].list[1].hid", "20101"},
                  {"Database.game:CheckDunOver(102)", "true"},
                  {"Database.GetPlayerInfo().CurTaskID", "10"},
                  {"Database.GetPlayerVITMax()", "131"}});

    // The expected 13 is the first argument, and the expected 6 matches the last entry of the
    // table argument.
    state.Run("Database.game:SaveAreanFightResult(13, 1, 2, 3, {4, 5, 6})");
    ExpectValues({{"Database.game.arenaFightResult.enemyGroupID", "6"}, {"Database.game.CurrentFightTypeEnum", "13"}});
}

// Assigning a field to itself needs a bound getter and a bound setter that accepts what the getter
// returned, including nil for an absent value. An empty error text means that the script ran
// through.
TEST_F(SessionScripts, SeeEveryFieldOfTheRoot) {
    // The lambda is instantiated once per field type, and `Field::name` supplies the script name,
    // so the test needs no list of its own when GameData gains a field.
    ForEachField<GameData>([]<class Field>(Field) {
        EXPECT_EQ(ScriptError(fmt::format("Database.game.{0} = Database.game.{0}", Field::name)), "");
    });
}

TEST_F(SessionScripts, ReadNilForEveryFieldThatANewRootHoldsNoValueIn) {
    state.Run("fresh = GameData.New(); fresh:OnEnter()");
    // Adjacent literals join into one string. A piece that is followed by another must end in a
    // space, or two names would fuse into one that does not exist, which could read as nil and
    // pass unnoticed.
    const std::string absent =
        "account password token session selArea name getAwardIDList heroSkillList "
        "herospecialSkillList bless canHeroDecompose nowHeroDecompose heroDecompose "
        "heroDecomposeState pbGuideTaskList boxes wishs qunxianlundaoinfo xianluzhengfenginfo "
        "hitMice fort EventIdArray";
    for (const std::string& field : Split(absent, ' ')) ExpectValues({{"fresh." + field, "nil"}});
}

TEST_F(SessionScripts, ReadNilForEveryFieldThatANewRootsRecordsHoldNoValueIn) {
    state.Run("fresh = GameData.New(); fresh:OnEnter()");
    // These are paths of two or more steps. The records on the way must exist, because indexing
    // nil in Lua raises an error instead of answering nil.
    const std::string absent =
        "teamTowerInfo.rewards vanityInfo.ReUI myguildInfo.info myguildInfo.guildMember myguildInfo.boxes "
        "myguildInfo.skills myguildInfo.datas myguildInfo.types myguildInfo.applies myguildInfo.showModel "
        "myGuildMissionInfo.task firstpay.awards firstpay.shows IntegralGiftinfo.segs IntegralGiftinfo.task "
        "worshipinfo.sname worshipinfo.name worshipinfo.reward Worldbossinfo.allranksinfo godfightinfo.homeInfo "
        "godfightinfo.paiweOppos godfightinfo.finalplayers pengLaiInfo.myguild pengLaiInfo.opguild "
        "pengLaiInfo.myinfo oreHomeInfo.myOre oreHomeInfo.myhelp oreHomeInfo.ore PVPteam.team "
        "allRankingListinfo.levelRanking.todayinfo allRankingListinfo.marryRanking.yestodayinfo";
    for (const std::string& field : Split(absent, ' ')) ExpectValues({{"fresh." + field, "nil"}});
    // The queries that hand such a field over answer nil for it.
    state.Run("Database.game = fresh");
    // A Lua table built from three nils is empty, hence `{}`. The sorted list differs: it must be
    // a real table of length 0, since `#` fails on nil.
    ExpectValues({{"{Database.GetGuildMember(), Database.GetGuildMissionList(), Database.GetMyGuildInfo()}", "{}"},
                  {"#Database.GetGuildMemberSortlist()", "0"}});
}

TEST_F(SessionScripts, KeepWhatTheyHoldWhenTheRootIsDropped) {
    // The exchange takes the fixture's own reference away. The returned pointer dies at the end of
    // this statement, so afterwards `root` can tell whether something else still owns the session.
    const std::weak_ptr<GameData> root = std::exchange(session, nullptr);
    state.Run(R"(
        player, equips = Database.game.player, Database.game.teamListInfo[0].list[0].equips
        hero = Database.GetHeroInfoTable(20001)
        Database.OnExitGame())");
    // Script objects may hold their C++ counterparts until Lua collects them, so the collection
    // has to come before the check of `root`.
    state.Collect();
    EXPECT_TRUE(root.expired());
    // The parts fetched before the exit stay readable without the root. Methods that need the
    // session, such as `GetVITMax`, raise an error instead.
    ExpectValues({{"player.name", R"("Ada")"}, {"equips[0]", "1"}, {"hero.attrs[0]", "30"}, {"Database.game", "nil"}});
    ExpectScriptErrors({{"Database.GetPlayerInfo()", "no session"}, {"player:GetVITMax()", "no session"}});
}

TEST_F(SessionScripts, MakeActivitiesEmptyOrFromTheirMessage) {
    // The two icons differ, so the "sun" expected of `icon` shows that the poster's icon was not
    // taken for it.
    state.SetGlobal("activity", FromText<PBActivityInfo>(R"(aid: 4 plan: 2 icon: "sun" posterIcon: "moon")"));
    state.Run("made, empty = ActivityInfo.New(activity), ActivityInfo.New()");
    // Without a message the numbers are 0 and the containers empty, while the texts are nil and
    // therefore vanish from the last table.
    ExpectValues({{"{made.aid, made.plan, made.icon, made.achieve.Count}", R"({4, 2, "sun", 0})"},
                  {"{empty.aid, empty.exchange.Count}", "{0, 0}"},
                  {"{empty.title, empty.desc, empty.icon, empty.mainicon, VanityInfo.New().ReUI}", "{}"}});
}

TEST_F(SessionScripts, GetAnErrorForARecordThatTheyCleared) {
    // Scripts can store nil where a record belongs. The next query that needs the record must
    // raise an error naming its type, not dereference a null pointer.
    ExpectScriptErrors({{"Database.game.player = nil; Database.GetItemCount(1002)", "PlayerInfo is absent"},
                        {"Database.game.teamListInfo:Add(nil); Database.GetAllTeamRune()", "TeamInfo is absent"}});
}

TEST_F(SessionScripts, GetRankingsAsPlainTables) {
    session->allRankingListinfo->allRankListDic.Set(
        1, RankingListInfo::From(*FromText<PBCommonRankResponse>("today {pid: 8} today {pid: 3}")));
    // `allranksinfo` is filled from `ranks` by `SetranksInfoDic`, so the call has to follow the
    // assignment.
    session->Worldbossinfo->ranks = {FromText<PBWBRankInfo>("hurt: 9"), FromText<PBWBRankInfo>("hurt: 4")};
    session->Worldbossinfo->SetranksInfoDic();
    // Index 2 is the second entry here: pid 3 follows pid 8, and hurt 4 follows hurt 9.
    ExpectValues({{"Database.game.allRankingListinfo.allRankListDic[1].todayinfo[2].pid", "3"},
                  {"#Database.game.Worldbossinfo.allranksinfo", "2"},
                  {"Database.game.Worldbossinfo.allranksinfo[2].hurt", "4"}});
}

TEST_F(SessionScripts, AskAboutItemsByTheRangeOfTheirId) {
    // Registration comes first because the queries below look into the config tables.
    for (const IBaseTable* table : AllTables()) Database::AddTable(*table);
    // The id alone decides where an answer comes from. The last entry compares two Lua tables by
    // identity, so the numeric id and the table name must lead to the very same table, not to
    // equal copies.
    ExpectValues({{"Database.GetItemCount(1002)", "5000"},
                  {"{Database.GetItemCount(501), Database.GetItemCount(502)}", "{60, 12}"},
                  {"{Database.GetItemCount(10001), Database.GetItemCount(10007)}", "{5, 0}"},
                  {"Database.GetItemCount(20150)", "1"},
                  {"{Database.GetItemCount(21103), Database.GetItemCount(21999)}", "{10, 0}"},
                  {"Database.GetItemCount(30001)", "0"},
                  {"Database.GetItemCount(602)", "0"},
                  {"Database.GetItemName(21103)", R"("archer")"},
                  {"Database.GetItemName(110001)", R"("glyph")"},
                  {"Database.GetItemName(73001)", R"("")"},
                  {"Database.GetTable(-3)[1002].name", R"("coins")"},
                  {"Database.GetTable(40002) == Database.GetTable('ConfigEquipment')", "true"}});

    // Item 602 counted 0 while there was no guild info. With attrs {5, 6} it answers 6, the second
    // value, and 603 then raises an error.
    session->myguildInfo->info = Hold(GuildInfo{.attrs = {5, 6}});
    LogCapture log;
    ExpectValues(
        {{"Database.GetItemCount(602)", "6"}, {"Database.GetItemName(50001) .. Database.GetItemName(-3)", R"("")"}});
    // An unknown id yields an empty name and one log entry rather than a script error. Lua
    // evaluates the operands of `..` from left to right, so 50001 is logged before -3.
    EXPECT_THAT(log.errors, testing::ElementsAre("物品id 50001错误！", "物品id -3错误！"));
    ExpectScriptErrors({{"Database.GetTable(71000)", "no table"},
                        {"Database.GetItemCount(603)", "GetItemCount"},
                        {"Database.GetItemCount(1199)", "GetItemCount"}});
}

}  // namespace

}  // namespace lantern
