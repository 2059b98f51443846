/*
 * Checks that records are filled from server messages by matching field names. Unmatched runs the
 * copy for one record and one message type, then lists the record's fields that the message does
 * not have, and the first test compares that list with the expected one for many pairs. The second
 * test looks at the copied values, at what an absent field leaves behind, and at the error for two
 * fields of the same name whose types do not agree.
 */
#include "model/activity.h"
#include "model/daily.h"
#include "model/dart.h"
#include "model/fairyland.h"
#include "model/from_message.h"
#include "model/gear.h"
#include "model/god_fight.h"
#include "model/guild.h"
#include "model/guild_war.h"
#include "model/mail.h"
#include "model/pet.h"
#include "model/pvp.h"
#include "model/scene_player.h"
#include "model/shop.h"
#include "model/spell.h"
#include "model/task.h"
#include "model/team_room.h"
#include "model/vip.h"
#include "net/messages/activity.pb.h"
#include "net/messages/daily.pb.h"
#include "net/messages/dart.pb.h"
#include "net/messages/fairyland.pb.h"
#include "net/messages/god_fight.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/guild_war.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/ore.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/pvp.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/task.pb.h"
#include "net/messages/team.pb.h"
#include "net/messages/vip.pb.h"
#include "support/base/errors.h"
#include "support/game/messages.h"

namespace lantern {
namespace {

using namespace protobuf;
using testing::ElementsAre;

/// Copies an empty message, which checks the types, and answers the record's fields that have no namesake in it.
template <class Record, class Source>
std::string Unmatched() {
    // The result is dropped: a type that does not fit raises an error even when the message holds
    // no values.
    NamesakesOf<Record>(Source());
    std::string names;
    ForEachField<Record>([&]<class Field>(Field) {
        // The search runs from record to message, so a message field that the record lacks is not
        // reported. Names come in the order of the record's fields and each ends with a space,
        // which the expected strings must have too.
        if (!Source::descriptor()->FindFieldByName(Field::name)) names += fmt::format("{} ", Field::name);
    });
    return names;
}

// A field renamed on either side would otherwise stay empty unnoticed.
TEST(Namesakes, EveryRecordMatchesItsMessage) {
    // A name in the second column is a field that the copy by name leaves alone, so it has to be
    // filled in another way; for VipInfo, addparameter sets cardsdic and the flags. The calls run
    // while the array is being built, so a type error ends the test before any pair is compared.
    const std::pair<std::string, const char*> cases[] = {
        {Unmatched<MailInfo, PBMailInfo>(), ""},
        {Unmatched<TabledMail, PBTabledMail>(), ""},
        {Unmatched<AchieveTask, PBAchieveTask>(), ""},
        {Unmatched<SpellInfo, PBSpellInfo>(), ""},
        {Unmatched<GuildInfo, PBGuildInfo>(), "isApplyGuildWar "},
        {Unmatched<GuildMember, PBMember>(), ""},
        {Unmatched<MyGuildInfo, PBGuildHomeResponse>(), "guildMember types applies "},
        {Unmatched<GBattleInfo, PBGBattleInfo>(), ""},
        {Unmatched<PengLaiInfo, PBGBattleHomeResponse>(), ""},
        {Unmatched<ShopItem, PBShopItem>(), ""},
        {Unmatched<FirstPay, PBFirstPayResponse>(), ""},
        {Unmatched<VipInfo, PBVIPHomeResponse>(), "pbvip cardsdic endtime thirtyflag hundredflag supervipflag "},
        {Unmatched<ActivityInfo, PBActivityInfo>(), "value achieve exchange islook "},
        {Unmatched<ActivityDailyParam, PBDailyActivityInfo>(), "info "},
        {Unmatched<OnlineGiftInfo, PBOnlineGiftResponse>(), ""},
        {Unmatched<MorrowRewardInfo, PBNextDayGiftResponse>(), ""},
        {Unmatched<GodFinalPlayerInfo, PBGodFinalPlayerInfo>(), "fightlog "},
        {Unmatched<GodPlayerInfo, PBGodPlayerInfo>(), ""},
        {Unmatched<GodFighthomeInfo, PBGodFightHomeResponse>(), "beforwins Finalfightplayers "},
        {Unmatched<OreHomeInfo, PBOreHomeResponse>(), ""},
        {Unmatched<PVPTeam, PBPVPTeamSetResponse>(), ""},
        {Unmatched<GroupTeamDetailInfo, PBGroupTeamDetailInfo>(), ""},
        {Unmatched<GroupTeamDetailMember, PBGroupTeamDetailMember>(), ""},
        {Unmatched<FairylandInfo, PBVisionalHomeResponse>(), "fightEnemyIndex camerapos "},
        {Unmatched<FairylandOppoInfo, PBTeamFightProfile>(), "id heros "},
        {Unmatched<DartHomeInfo, PBDartHomeResponse>(), "jipinFlag OrFlag gameobj "},
        {Unmatched<ScenePlayerInfo, PBScenePlayer>(), ""},
        {Unmatched<PetInfo, PBPetInfo>(), ""},
        {Unmatched<Jewelinfo, PBJewelInfo>(), "isSuccess randAttrs score "},
        {Unmatched<Runeinfo, PBRuneInfo>(), "isSuccess "},
    };
    for (const auto& [unmatched, expected] : cases) EXPECT_EQ(unmatched, expected);
}

TEST(Namesakes, CopiesEveryKindOfFieldAndRefusesAWrongKind) {
    // The id is too large for 32 bits, so a narrowing copy would show.
    const auto mail =
        TabledMail::From(*FromText<PBTabledMail>("id: 5000000000 tid: 2 replace: ['a', 'b'] rewards {key: 3}"));
    EXPECT_EQ(std::tie(mail->id, mail->tid), std::tuple(5'000'000'000, 2));
    EXPECT_THAT(mail->replace, ElementsAre("a", "b"));
    EXPECT_EQ(mail->rewards[0]->key(), 3);

    OreHomeInfo ore;
    // A nested message that is present but empty still counts: myOre is not null and myhelp gets
    // one entry.
    ore.SetOreHomeInfo(*FromText<PBOreHomeResponse>("myOre {} myhelp {}"));
    const auto earlierHelp = ore.myhelp;
    EXPECT_TRUE(ore.myOre);
    // An absent single message becomes a null pointer, while an absent list becomes a new, empty
    // list that can be used without a null check.
    ore.SetOreHomeInfo(PBOreHomeResponse());
    EXPECT_FALSE(ore.myOre);
    EXPECT_TRUE(ore.myhelp->empty());
    EXPECT_EQ(earlierHelp->Count(), 1) << "whoever holds the earlier list keeps it";

    // Both sides have a field called use, but of different types. The error names the message and
    // the field, which points to the mismatch.
    EXPECT_ERROR(NamesakesOf<Runeinfo>(PBJewelInfo()), "PBJewelInfo.use does not fit");
}

}  // namespace

}  // namespace lantern
