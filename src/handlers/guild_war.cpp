// The guild war, and the fortress battle between two guilds.

#include "model/guild_war.h"
#include "data/guild.h"
#include "features/common/play_times.h"
#include "features/scenes/fortress.h"
#include "handlers/steps.h"
#include "model/daily.h"
#include "net/messages/guild_war.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* warWindow = "TheGuildWarUI";
constexpr const char* fortressWindow = "PenglaiUI_HomeUI";

constexpr int joinedWarText = 24001;
constexpr int appliedForBattleText = 28009;

// Sets the state to 1 at once, without asking for the home data again. The next home answer
// overwrites it with the server's own value.
void ReceivePBGuildJoinPkResponse(NetMessage& message) {
    if (Refused(*message.To<PBGuildJoinPkResponse>())) return;
    Session()->theGuildPkState = 1;
    ShowNote(joinedWarText);
    IfOpen("TheGuildWarApplyUI").Call("ReceivePBGuildJoinPkResponse");
}

void ReceivePBGuildPkHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBGuildPkHomeResponse>();
    if (Refused(*answer)) return;
    Session()->theGuildPkState = answer->state();
    Session()->canJoin = answer->canjoin();
    // The war window gets the whole answer. The main window is called without it, only when the
    // war window is closed, so the session fields must be set before this line.
    if (const auto war = IfOpen(warWindow)) return war.Call("ReceivePBGuildPkHomeResponse", answer);
    IfOpen("MainBtnUI").Call("ReceivePBGuildPkHomeResponse");
}

void ReceivePBGuildPkPointResponse(NetMessage& message) {
    // Comes before the refusal check, so that a refused answer ends the waiting too.
    EndWaiting();
    const auto answer = message.To<PBGuildPkPointResponse>();
    if (Refused(*answer)) return;
    // Counts from 0: attack is 0 and repair is 1, and other values end in the error note.
    enum Deed { attack, repair };
    if (answer->type() == attack) {
        // An attack's reward goes along with the replay, whereas a repair has no fight to show and
        // its reward is displayed at once.
        KeepReplay(FightType::THEGUILDWAR, answer->win(), answer->record(), answer->reward());
        SwitchTo(GameStatus::ARENA);
    } else if (answer->type() != repair) {
        ShowNote("返回类型错误！");
    } else if (const auto war = IfOpen(warWindow)) {
        war.Call("UpdateRepairInfo");
        ShowRewards(answer->reward());
    }
}

// Gives the number reported for the guild battle. A state other than 0 gives 0. In state 0, a
// player who has applied gives 1, and otherwise the stored count for the event slot is used, so a
// stored 3 is reported as 3 only before applying.
int BattleEventsLeft(const GameData& session) {
    if (session.pengLaiInfo->state != 0) return 0;
    if (CommonFunManager::Checkplayisapply(static_cast<int>(FightType::PENGLAI))) return 1;
    return session.EventBookinfo->alleventnum[static_cast<int>(EventSlot::guildBattle)];
}

void ReceivePBGBattleHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBGBattleHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // Must come before the report below, because BattleEventsLeft reads the state from
    // pengLaiInfo.
    session->pengLaiInfo->SetPengLaiInfo(*answer);
    Database::SetFortState(session->FortGuildType);
    Database::SetFort(true);
    SideStep([&] { ReportEvent(EventSlot::guildBattle, BattleEventsLeft(*session)); });
    IfOpen("MainBtnUI").Call("ReceivePenglaiHome", answer->state(), answer->has_opguild());
    IfOpen("PenglaiUI_EnterUI").Call("ShowInfo");
    IfOpen(fortressWindow).Call("ShowInfo");
    // An apply value of 1 marks the answer to an application, and other home answers give no note.
    if (answer->apply() == 1) ShowNote(appliedForBattleText);
}

void ReceivePBGBattleDefenceResponse(NetMessage& message) {
    const auto answer = message.To<PBGBattleDefenceResponse>();
    if (Refused(*answer)) return;
    // The windows below are called without arguments, so the new defence has to be stored on the
    // player's own guild first.
    Session()->pengLaiInfo->myguild->SetPBGBattleDefendInfo(Kept(answer->defends()));
    IfOpen("PenglaiUI_BuildInfoUI").Call("ShowInfo");
    IfOpen(fortressWindow).Call("ShowInfo");
    Close("PenglaiUI_BufangUI");
}

void ReceivePBGBattleFightResponse(NetMessage& message) {
    const auto answer = message.To<PBGBattleFightResponse>();
    if (Refused(*answer)) return;
    Session()->pengLaiInfo->SetPengLaiInfo(*answer);
    const bool standInFought = answer->myinfo().sub() == 1;
    if (!standInFought) {
        KeepReplay(FightType::PENGLAI, answer->win(), answer->record());
        SwitchTo(GameStatus::ARENA);
    } else if (IsOpen(fortressWindow)) {
        // The 0 asks for the data without applying for the battle. The answer runs through
        // ReceivePBGBattleHomeResponse, which refreshes the window.
        Server().SendPBGBattleHomeRequest(/*apply=*/0);
    }
}

const HandlerTable handlers = {
    HANDLER(PBGuildJoinPkResponse, ReceivePBGuildJoinPkResponse),
    HANDLER(PBGuildPkHomeResponse, ReceivePBGuildPkHomeResponse),
    HANDLER(PBGuildPkPointResponse, ReceivePBGuildPkPointResponse),
    HANDLER(PBGBattleHomeResponse, ReceivePBGBattleHomeResponse),
    HANDLER(PBGBattleDefenceResponse, ReceivePBGBattleDefenceResponse),
    HANDLER(PBGBattleFightResponse, ReceivePBGBattleFightResponse),
};

}  // namespace
}  // namespace lantern
