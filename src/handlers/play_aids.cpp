// What several plays sell: encouragements, stand-ins and the end of a cool-down. A play's id is its fight type.

#include "features/common/server_time.h"
#include "handlers/steps.h"
#include "model/god_fight.h"
#include "model/guild_war.h"
#include "model/pvp.h"
#include "model/world_boss.h"
#include "net/messages/guild_war.pb.h"
#include "net/messages/play.pb.h"
#include "net/messages/pvp.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

using enum FightType;

constexpr int encouragedNote = 21004;

/// The `opcl` of a stand-in answer.
enum Switched { on, off };
/// The world boss has two `option`s.
enum BossOption { standIn, fightOn };

// Names the play whose encouragements the shared counter now holds, then refreshes the windows. It
// reads the counter but doesn't raise it, so the caller has to count the new encouragement first.
// The dart play and the army tower also keep a figure of their own, which has to be brought in
// line here.
void ShowEncouragements(GameData& session, FightType play) {
    session.guwuCounts->playtypenum = static_cast<int>(play);
    if (play == ARMYGROUPTOWER)
        session.armygrouptowerinfo->towerinfo->set_guwu(session.armygrouptowerinfo->towerinfo->guwu() + 1);
    // A copy of the counter, not a second increment: with two encouragements before the answer,
    // both fields read 3 from here on.
    if (play == DART) session.guwuCount = session.guwuCounts->guwucount;
    IfOpen("ArmyTwoerGuwuUI").Call("Showguwuinfo");
    if (play == QUNXIAN) IfOpen("QunXianLunDaoUI").Call("RefreshCoin");
    if (play == XIANLU) IfOpen("XianLuZhengFeng_RoomUI").Call("RefreshCoin");
}

void ReceivePBEncourageResponse(NetMessage& message) {
    const auto answer = message.To<PBEncourageResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // Raised before the switch because `ShowEncouragements` copies this number for the dart play.
    // A play without a case of its own still gets the count and the note at the end.
    ++session->guwuCounts->guwucount;
    switch (const auto play = static_cast<FightType>(answer->play())) {
        case WORLDBOSS:
            ++session->Worldbossinfo->Rousingnum;
            IfOpen("WorldBossUI").Call("ShowMoneys");
            IfOpen("WorldBossUI").Call("ShowRousings");
            break;
        case FAIRYLAND:
        case DART:
        case QUNXIAN:
        case XIANLU:
        case ARMYGROUPTOWER: ShowEncouragements(*session, play); break;
        default: break;
    }
    ShowNote(encouragedNote);
}

void SetBossStandIn(WorldBossInfo& boss, const TishenInfo& choice) {
    if (choice.opcl != on && choice.opcl != off) return;
    // `on` is 0 and `off` is 1, so the field has to be compared with the enumerator; used as a
    // plain truth value it would read the wrong way round.
    if (choice.option == standIn) boss.Istishen = choice.opcl == on;
    if (choice.option != fightOn) return;
    // Switching off wins over `encourage`, which is looked at only when the option is switched on.
    if (choice.opcl == off) {
        boss.conrep = 0;
    } else if (choice.encourage == 0 || choice.encourage == 1) {
        boss.conrep = 1 + choice.encourage;
    }
}

// Stores the whole answer first, because the boss case below works from the stored record. After
// that each play either takes the new state from the answer or asks the server for its home data
// again.
void ReceivePBWBossReplaceResponse(NetMessage& message) {
    const auto answer = message.To<PBReplaceResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    *session->tishenInfo = {.option = answer->option(),
                            .encourage = answer->encourage(),
                            .opcl = answer->opcl(),
                            .playtypenum = answer->play()};
    switch (static_cast<FightType>(answer->play())) {
        case WORLDBOSS:
            SetBossStandIn(*session->Worldbossinfo, *session->tishenInfo);
            IfOpen("WorldBossUI").Call("RefreshTishen");
            IfOpen("WorldBossUI_TishenUI").Call("ShowBtninfo");
            break;
        case FAIRPVP:
            CloseIfOpen("TishenUIonce");
            // The flag is written before the window is told, and only while that window is open;
            // the army tower below stores its flag whether or not a window shows it.
            if (IsOpen("FairPVPUI")) session->FairPVPInfo->set_sub(answer->opcl() == on);
            IfOpen("FairPVPUI").Call("ReceiveTishen");
            break;
        case ARMYGROUPTOWER:
            session->armygrouptowerinfo->towerinfo->set_sub(answer->opcl() == on);
            CloseIfOpen("ArmyTowerTishenUI");
            IfOpen("ArmygroupTowerUI").Call("ReceiveTishen");
            break;
        case QUNXIAN:
            if (IsOpen("QunXianLunDaoUI")) Server().SendPBSinglePkRequest();
            IfOpen("WorldBossUI_TishenUI").Call("ShowBtninfo");
            break;
        case PENGLAI:
            CloseIfOpen("ArmyTowerTishenUI");
            if (IsOpen("PenglaiUI_HomeUI")) Server().SendPBGBattleHomeRequest(0);
            break;
        default: break;
    }
}

// Ends a cool-down in one of three ways: by changing the time kept in the session, by asking for
// the play's home data, or, for the guild war, by telling the window alone. When adding a play,
// first find out which side holds its time.
void ReceivePBWBossCdTimeResponse(NetMessage& message) {
    const auto answer = message.To<PBRemoveCdTimeResponse>();
    if (Refused(*answer)) return;
    switch (static_cast<FightType>(answer->play())) {
        case WORLDBOSS:
            Session()->Worldbossinfo->CDtime = 0;
            IfOpen("WorldBossUI").Call("ShowMoneys");
            IfOpen("WorldBossUI").Call("RefreshCD");
            break;
        case ARMYGROUPTOWER:
            // This play stores the present server time as its mark, where the world boss stores 0.
            Session()->armygrouptowerinfo->towerinfo->set_cd(CommonFunManager::GetSynNowTime());
            IfOpen("ArmygroupTowerUI").Call("Shwochallengespacenum");
            break;
        case DART:
            Server().SendPBDartHomeRequest();
            IfOpen("DartUI").Call("ReceivePBWBossCdTimeResponse");
            IfOpen("jiebiaojiemianUI").Call("ReceivePBWBossCdTimeResponse");
            break;
        case ORE:
            Server().SendPBOreHomeRequest();
            IfOpen("OreUI").Call("ReceivePBWBossCdTimeResponse");
            break;
        case PVP:
            Server().SendPBArenaHomeRequest();
            IfOpen("PvPUI").Call("ReceivePBWBossCdTimeResponse");
            break;
        case GODFIGHT:
            // There may be no home record yet. The window is told in either case.
            if (const auto standing = Session()->godfightinfo->homeInfo) standing->cdtime = 0;
            IfOpen("GodskingportsMasselectionUI").Call("ReceiveClearcd");
            break;
        case THEGUILDWAR: IfOpen("TheGuildWarUI").Call("UpdateCdtime"); break;
        default: break;
    }
}

const HandlerTable handlers = {
    HANDLER(PBEncourageResponse, ReceivePBEncourageResponse),
    HANDLER(PBReplaceResponse, ReceivePBWBossReplaceResponse),
    HANDLER(PBRemoveCdTimeResponse, ReceivePBWBossCdTimeResponse),
};

}  // namespace
}  // namespace lantern
