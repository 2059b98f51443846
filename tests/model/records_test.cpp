/*
 * Checks how records in the session take in server messages and combine them with rows of the
 * config tables. A test parses a message from text, hands it to the record and reads the fields,
 * often with a second message to see what is replaced, added to or kept. The rules differ between
 * records: mail is replaced, mine cells add up, VIP flags stay set, and fortress guilds are
 * changed in place.
 */
#include "config/rows/guild.h"
#include "config/rows/spell.h"
#include "model/from_message.h"
#include "model/god_fight.h"
#include "model/guild.h"
#include "model/guild_war.h"
#include "model/mail.h"
#include "model/manor.h"
#include "model/mine.h"
#include "model/ranking.h"
#include "model/shop.h"
#include "model/spell.h"
#include "model/vip.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/god_fight.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/guild_war.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/manor.pb.h"
#include "net/messages/mine.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/vip.pb.h"
#include "support/game/world.h"

namespace lantern {
namespace {

using namespace protobuf;
using testing::ElementsAre;
using Records = WorldTest;

TEST_F(Records, ThePlayerTakesItsMaximaFromTheTables) {
    auto& player = *session->player;
    player.SetPlayerInfo(
        *FromText<PBPlayerInfo>("name: 'Bo' level: 3 maxExp: 1 guild: 8 money: [1, 2] exAttrs: [5000000000]"));
    // The message gives a maxExp of 1, but the 400 for level 3 comes from the tables. The last
    // value needs a 64-bit field.
    EXPECT_EQ(std::tie(player.name, player.maxExp, player.guiId, player.exAttrs[0]),
              std::tuple("Bo", 400, 8, 5'000'000'000));
    // The two amounts received replace the world's longer list and do not reach as far as coins.
    EXPECT_THROW(player.Money(Currency::coins), Error);

    session->herospecialSkillList = {FromText<PBSpecialSkill>("id: 15 param: [1, 2]"),
                                     FromText<PBSpecialSkill>("id: 16 param: [7]"),
                                     FromText<PBSpecialSkill>("id: 15 param: [4]")};
    EXPECT_EQ(std::pair(player.GetVITMax(), player.GetVIMMax()), std::pair(110, 27));

    // From level 99 on the value stays at 10000, even past the end of the table, and a negative
    // level gives 0. The check after the loop relies on -5 being the last level set.
    for (const auto& [level, maxExp] : {std::pair{99, 10000}, {100, 10000}, {120, 10000}, {-5, 0}}) {
        player.RefreshPlayerInfo(*FromText<PBPlayerLevelUp>(fmt::format("level: {}", level)));
        EXPECT_EQ(player.maxExp, maxExp) << level;
    }
    EXPECT_EQ(player.GetVITMax(), 0);
}

TEST_F(Records, AMailListReplacesTheEarlierOne) {
    // Id 2 occurs twice in the second list and the later title wins, while id 1 goes with the
    // first list.
    for (const char* text : {"mails {id: 1}", "mails {id: 2 title: 'a'} mails {id: 2 title: 'b'}"}) {
        session->player->Setmails(Kept(FromText<PBMailListResponse>(text)->mails()));
    }
    EXPECT_THAT(session->player->mails.Keys(), ElementsAre(2));
    EXPECT_EQ(session->player->mails.At(2)->title, "b");
}

TEST_F(Records, ASpellRisesUnderItsCapWhenItIsPaidFor) {
    auto& spell = *session->SpellListInfo.At(world::spell);
    // The spell is at level 2, so a cap of 2 holds it back. Row 35 has the same cap, which makes
    // 40 the next player level that helps. The 9 of row 20 does not carry over to higher levels.
    PutRows<ConfigSpellLvLimit>({{.id = 20, .pLevel = 20, .grade = {9}},
                                 {.id = 30, .pLevel = 30, .grade = {2}},
                                 {.id = 35, .pLevel = 35, .grade = {2}},
                                 {.id = 40, .pLevel = 40, .grade = {3}}});
    EXPECT_FALSE(spell.Spellredpoint());
    EXPECT_EQ(spell.SpellNextLevel(), 40);
    session->player->level = 40;
    EXPECT_TRUE(spell.Spellredpoint());
    // Here -1 means that there is no higher player level to wait for.
    EXPECT_EQ(spell.SpellNextLevel(), -1);
    session->player->money[22] = 14;
    EXPECT_FALSE(spell.Spellredpoint());
    for (const List<int>& attrs : {List<int>{0}, List<int>{}}) {
        spell.attrs = attrs;
        EXPECT_FALSE(spell.Spellredpoint()) << attrs.Count();
        EXPECT_EQ(spell.SpellNextLevel(), -1) << attrs.Count();
    }
}

TEST_F(Records, VipCardFlagsAreOnlyEverSet) {
    auto& vip = *session->VipInfo;
    // The second message no longer has card 104, so cardsdic loses it, but both flags are still
    // set afterwards.
    for (const char* text : {"cards {card: 104} payList: [1]", "cards {card: 208} payList: [2] endTime: 9"}) {
        vip.pbvip = FromText<PBVIPHomeResponse>(text);
        vip.addparameter();
    }
    EXPECT_EQ(std::tie(vip.supervipflag, vip.thirtyflag, vip.hundredflag, vip.endtime),
              std::tuple(true, true, false, 9));
    EXPECT_THAT(vip.cardsdic.Keys(), ElementsAre(208));
    EXPECT_THAT(vip.payList, ElementsAre(2));
}

TEST_F(Records, AGuildSkillCountsTheOfficeBonusUpToTheTopLevel) {
    for (int level = 1; level <= 5; ++level) PutRow(ConfigGuildSkill{.id = level, .type = 3, .skillLevel = level});
    PutRows<ConfigGuildOffice>({{.id = 0}, {.id = 1, .addSkill = 1}});
    PutRow(ConfigGuildBuilding{.id = 2, .level = 2, .skillLevel = 4});
    auto& guild = *session->myguildInfo;
    // The server counts from 0, so a learned level of 2 is sent as 1. SetSkillInfo works on the
    // skills that SetGuildInfo has just stored, so it has to come second.
    const auto levels = [&](int learned, int job) {
        guild.SetGuildInfo(*FromText<PBGuildHomeResponse>(
            fmt::format("info {{level: 2}} member {{pid: 7 job: {}}} skills {{key: 3 value: {}}}", job, learned - 1)));
        guild.SetSkillInfo(3);
        const auto skill = guild.GetGuildSkillInfo().At(3);
        return std::tuple(skill->actskill->skillLevel, skill->nowskill->skillLevel, skill->nextskill->skillLevel,
                          skill->maxlevel);
    };
    // With the office bonus of 1, a learned level of 2 works as 3 and the next one as 4. The first
    // number leaves the bonus out: it is the learned level plus one. The building's 4 is reported
    // but does not cap the others.
    EXPECT_EQ(levels(2, 1), std::tuple(3, 3, 4, 4));
    EXPECT_EQ(levels(2, 0), std::tuple(3, 2, 3, 4));
    EXPECT_EQ(levels(4, 1), std::tuple(5, 5, 5, 4));
    // Level 5 plus the bonus would be 6, but the result stops at the top row. A learned level that
    // has no row itself is an error, as the next check shows.
    EXPECT_EQ(levels(5, 1), std::tuple(5, 5, 5, 4));
    EXPECT_ERROR(levels(6, 0), "no level 6");
    EXPECT_ERROR(guild.SetGuildInfo(PBGuildHomeResponse()), "no guild");
}

TEST_F(Records, FortressGuildsAreUpdatedInPlaceOrCreated) {
    auto& battle = *session->pengLaiInfo;
    // The home answer makes an opponent only when it names one, and empties one once held.
    battle.SetPengLaiInfo(*FromText<PBGBattleHomeResponse>("state: 2 myguild {gscore: 1}"));
    EXPECT_FALSE(battle.opguild);
    battle.SetPengLaiInfo(*FromText<PBGBattleHomeResponse>("state: 2 myguild {gscore: 1} opguild {gid: 9}"));
    // These pointers are compared after the fight answer to show that the objects are the same
    // ones. The state of 2 remains, as that answer does not give one.
    const auto mine = battle.myguild;
    const auto opponent = battle.opguild;
    battle.SetPengLaiInfo(*FromText<PBGBattleFightResponse>("myguild {gscore: 5} opguild {gid: 8} myinfo {sub: 1}"));
    EXPECT_EQ(std::tuple(battle.state, mine->gscore, opponent->gid, battle.myinfo->sub()), std::tuple(2, 5, 8, 1));
    EXPECT_EQ(std::tuple(battle.myguild, battle.opguild), std::tuple(mine, opponent));
    battle.SetPengLaiInfo(*FromText<PBGBattleHomeResponse>("myguild {}"));
    EXPECT_EQ(battle.opguild, opponent);
    EXPECT_EQ(opponent->gid, 0);

    // The fight answer makes both guilds, whether it names them or not.
    PengLaiInfo fought;
    fought.SetPengLaiInfo(PBGBattleFightResponse());
    EXPECT_TRUE(fought.myguild && fought.opguild);
    battle.SetPengLaiInfo(PBGBattleFightResponse());
    // The guild object held since the start now has its score of 5 reset to 0.
    EXPECT_EQ(std::tuple(battle.opguild, mine->gscore), std::tuple(opponent, 0));
}

TEST_F(Records, FinalistsAreScreenedByWinsAndGroup) {
    auto& fight = *session->godfightinfo;
    fight.homeInfo = GodFighthomeInfo::From(
        *FromText<PBGodFightHomeResponse>("players {group: 8 wins: 1 logs {}} players {group: 8 wins: 2}"));
    // This list shares its players with the record, so the change of group further down is seen by
    // the next screening.
    const auto players = fight.homeInfo->Finalfightplayers;
    fight.ScreenTofinals();
    fight.ScreenTogroup();
    // Two wins make a finalist and one does not. Group 8 is stored at index 7, and a group without
    // players still has an entry.
    EXPECT_THAT(*fight.finalplayers, ElementsAre(players[1]));
    EXPECT_EQ(fight.groupPlayerstables[7].items, players);
    EXPECT_TRUE(fight.groupPlayersDic.At(1).empty());
    EXPECT_EQ(players[0]->fightlog.Count(), 1);
    // There is no place for group 9, so the screening throws rather than leave the player out.
    players[0]->group = 9;
    EXPECT_THROW(fight.ScreenTogroup(), Error);
}

TEST_F(Records, MineTiersAddUpUntilCleared) {
    auto& mine = *session->min;
    // Cells and rewards are appended with each message, while tier takes the newest value.
    mine.MiInfo(*FromText<MineInfo>("tier: 1 cell: [1] reward {key: 1}"));
    mine.MiInfo(*FromText<MineInfo>("tier: 2 cell: [2] reward {key: 2}"));
    EXPECT_THAT(mine.cell, ElementsAre(1, 2));
    EXPECT_EQ(std::pair(mine.tier, mine.reward.Count()), std::pair(2, 2));
    mine.Clear();
    EXPECT_EQ(mine.tier + mine.cell.Count() + mine.reward.Count(), 0);
}

TEST_F(Records, ListsAreFiledUnderTheirKeys) {
    const auto items = Kept(FromText<PBShopHomeResponse>("items {index: 4 iid: 1} items {index: 4 iid: 2}")->items());
    // Both items have index 4. The first is filed before the second is refused, so it is still
    // there after the error.
    EXPECT_ERROR(session->shopinfo->SetItems(items), "already");
    EXPECT_EQ(session->shopinfo->items.At(4)->iid, 1);

    // The yest flag decides whether the earlier ranking is taken; at 0 it is ignored although the
    // message has one.
    const std::string lines = "today {pid: 3} yestoday {pid: 4} yest: ";
    EXPECT_TRUE(RankingListInfo::From(*FromText<PBCommonRankResponse>(lines + "0"))->yestodayDic.empty());
    EXPECT_THAT(RankingListInfo::From(*FromText<PBCommonRankResponse>(lines + "1"))->yestodayDic.Keys(),
                ElementsAre(4));

    auto& farm = *session->manorinfo[1];
    farm.SetPBManorHomeResponse(
        *FromText<PBManorHomeResponse>("friend: 8 fields {key: 5} fields {key: 5 value: 6} skills {key: 2 value: 3}"));
    // Fields are filed by position, counted from 0: both have key 5, yet the second is found at 1
    // with its crop of 6. Skills are filed by their key. The underscore is needed because friend
    // is a C++ keyword.
    EXPECT_EQ(std::tuple(farm.friend_, farm.fields.At(1)->crop, farm.skills.At(2), farm.iswish),
              std::tuple(8, 6, 3, 0));
}

}  // namespace

}  // namespace lantern
