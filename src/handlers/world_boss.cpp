/*
 * Stores the world boss state that the server sends and decides how a finished fight is presented.
 * The home answer and the fight push share one routine for rank, damage, ranking list and
 * cooldown, and each adds its own fields before calling it. After a fight the result either stays
 * in the boss window or becomes a replay in the arena.
 */
#include "model/world_boss.h"
#include "handlers/steps.h"
#include "net/messages/play.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// What the home answer and the fight push both tell.
void KeepStandings(WorldBossInfo& boss, const auto& answer) {
    boss.myrank = answer.rank();
    boss.allhurt = answer.hurt();
    boss.ranks = Kept(answer.ranks());
    boss.CDtime = answer.cdtime();
    // Called last, when the new ranking list is already in place.
    boss.SetranksInfoDic();
}

void ReceivePBWBossHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBWBossHomeResponse>();
    if (Refused(*answer)) return;
    const auto boss = Session()->Worldbossinfo;
    boss->Rousingnum = answer->num();
    boss->Istishen = answer->replace();
    boss->conrep = answer->conrep();
    boss->show = answer->show();
    KeepStandings(*boss, *answer);
    IfOpen("WorldBossUI").Call("ReceivePBWBossHomeResponse");
}

void ReceivePBWBossFightResponse(NetMessage& message) {
    const auto push = message.To<PBWBossFightResponse>();
    if (Refused(*push)) return;
    const auto boss = Session()->Worldbossinfo;
    boss->myhurt = push->cur();
    boss->Change = push->change();
    KeepStandings(*boss, *push);

    const auto window = IfOpen("WorldBossUI");
    // With the window closed the standings above are still kept, but no rewards are shown and no
    // replay is stored.
    if (!window) return;
    // Automatic challenge takes precedence over the two settings tested next, and it alone passes
    // the rewards on to the window as a table.
    if (boss->isAutoChallenge) {
        ShowRewards(push->rewards());
        window.Call("ReceiveFightinfo");
        window.Call("ReceiveAccounts", lua::ToTable(Share(push, push->rewards())));
    } else if (boss->Istishen != 0 || boss->conrep != 0) {
        window.Call("ReceiveFightinfo");
        ShowRewards(push->rewards());
    } else {
        // The replay is stored before the status changes, so it is there when the arena starts.
        KeepReplay(FightType::WORLDBOSS, won, push->recordinfo(), push->rewards());
        SwitchTo(GameStatus::ARENA);
    }
}

const HandlerTable handlers = {
    HANDLER(PBWBossHomeResponse, ReceivePBWBossHomeResponse),
    HANDLER(PBWBossFightResponse, ReceivePBWBossFightResponse),
};

}  // namespace
}  // namespace lantern
