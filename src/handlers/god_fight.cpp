// Ranked matches, their finals, and the stakes on the finalists.

#include "model/god_fight.h"
#include "config/rows/global.h"
#include "handlers/steps.h"
#include "net/messages/god_fight.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* ladderWindow = "GodskingportsMasselectionUI";
constexpr const char* finalsWindow = "GodskingsportTaotaiUI";
constexpr const char* opponentsWindow = "GodskingsportSelectplayerUI";
constexpr const char* matchWindow = "GodfightmatchUI";

constexpr int dailyMatchesParam = 34004;
constexpr int mostDailyWins = 10;

void ShowFinals(const GameData& session) {
    ReportEvent(EventSlot::godFight, 0);
    session.godfightinfo->ScreenTofinals();
    session.godfightinfo->ScreenTogroup();
    if (!IsOpen(ladderWindow)) return IfOpen(finalsWindow).Call("RefreshPlayerinfo");
    Close(ladderWindow);
    Open(finalsWindow);
}

void ReceivePBGodFightHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBGodFightHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    session->godfightinfo->homeInfo = GodFighthomeInfo::From(*answer);
    if (!answer->players().empty()) return ShowFinals(*session);
    SideStep([&] { ReportEvent(EventSlot::godFight, GlobalParam(dailyMatchesParam) - answer->daywins()); });
    session->GodFightLevel = answer->pool();
    IfOpen(ladderWindow).Call("ShowmyRankinfo");
}

void ReceivePBGodMatchFightResponse(NetMessage& message) {
    const auto answer = message.To<PBGodMatchFightResponse>();
    if (Refused(*answer)) return Close(matchWindow);
    Close(opponentsWindow);
    // Before any home answer there is no standing to change; the fight is replayed all the same.
    if (const auto standing = Session()->godfightinfo->homeInfo) {
        if (answer->win() != won) {
            standing->beforwins = answer->win();
        } else if (standing->daywins < mostDailyWins) {
            ++standing->daywins;
        }
        standing->star = answer->star();
        standing->rank = answer->rank();
    }
    KeepReplay(FightType::GODFIGHT, answer->win(), answer->record(), answer->reward());
    IfOpen(matchWindow).Call("FightRecive");  // which starts the replay
}

void ReceivePBGodRefreshOppoResult(NetMessage& message) {
    const auto answer = message.To<PBGodRefreshOppoResult>();
    if (Refused(*answer)) return;
    const auto godFight = Session()->godfightinfo;
    if (const auto standing = godFight->homeInfo) standing->rank = answer->myrank();
    // Only a push that names opponents replaces them. One that names none changes only the rank and the wait, and the
    // window that it opens goes on showing those held rather than nobody. A refill keeps the list a script may hold.
    if (!answer->oppos().empty()) {
        auto& opponents = godFight->paiweOppos.Edit();
        opponents.Clear();
        opponents.AddRange(RecordsFrom<GodPlayerInfo>(answer->oppos()));
    }
    godFight->paiweiRefreshCD = answer->cdtime();
    if (const auto opponents = IfOpen(opponentsWindow)) return opponents.Call("Receiveplayerinfo");
    Open(opponentsWindow);
}

void ReceivePBGodPressResponse(NetMessage& message) {
    const auto answer = message.To<PBGodPressResponse>();
    if (Refused(*answer)) return;
    ShowRemappedRewards(Share(answer, answer->reward()));
    IfOpen("GodsportYazhuUI").Call("refreshyazhunum");
}

const HandlerTable handlers = {
    HANDLER(PBGodFightHomeResponse, ReceivePBGodFightHomeResponse),
    HANDLER(PBGodMatchFightResponse, ReceivePBGodMatchFightResponse),
    HANDLER(PBGodRefreshOppoResult, ReceivePBGodRefreshOppoResult),
    HANDLER(PBGodPressResponse, ReceivePBGodPressResponse),
};

}  // namespace
}  // namespace lantern
