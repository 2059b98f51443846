// The ladder of one-on-one fights, which a stand-in can fight for the player.

#include "handlers/steps.h"
#include "model/pvp.h"
#include "net/messages/pvp.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* ladderWindow = "QunXianLunDaoUI";

void KeepStandInOptions(TishenInfo& standIn, const PBSinglePkResponse& answer) {
    enum Standing { never, always, alwaysEncouraged };
    standIn.option = answer.conrep() == always || answer.conrep() == alwaysEncouraged;
    standIn.encourage = answer.conrep() == alwaysEncouraged;
    standIn.opcl = answer.conrep() == never && answer.replace() != 1;
    standIn.playtypenum = static_cast<int>(FightType::QUNXIAN);
}

void ReceivePBSinglePkResponse(NetMessage& message) {
    const auto answer = message.To<PBSinglePkResponse>();
    const auto session = Session();
    // Stored ahead of the refusal check, so the session holds the latest answer whatever its
    // result. `ReceivePBSinglePkFightResult` later reads from it who fought.
    session->qunxianlundaoinfo = answer;
    if (Refused(*answer)) return;
    KeepStandInOptions(*session->tishenInfo, *answer);
    KeepEncouragements(FightType::QUNXIAN, answer->inspire());
    IfOpen(ladderWindow).Call("SaveAndRefreshData", lua::ToTable(answer));
}

void ReceivePBSinglePkFightResponse(NetMessage& message) {
    const auto answer = message.To<PBSinglePkFightResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    session->Qunxianfightstate = answer->type() == 1;
    // For any type but 1, the cool-down is cleared and the ladder fetched again.
    if (!session->Qunxianfightstate) {
        session->qunxiancdtime = 0;
        Server().SendPBSinglePkRequest();
    }
    IfOpen(ladderWindow).Call("ShowRankInfo");
}

void ReceivePBSinglePkFightResult(NetMessage& message) {
    const auto answer = message.To<PBSinglePkFightResult>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // Empty until a ladder answer has arrived. The result is then neither played nor shown, but
    // the ladder is still requested below.
    if (const auto ladder = session->qunxianlundaoinfo) {
        const bool foughtInPerson = ladder->replace() <= 0 && ladder->conrep() <= 0;
        if (foughtInPerson) {
            session->qunxiancdtime = answer->cdtime();
            KeepReplay(FightType::QUNXIAN, answer->win(), answer->record(), answer->reward());
            SwitchTo(GameStatus::ARENA);
        } else if (IsOpen(ladderWindow)) {
            ShowRewards(answer->reward());
        }
    }
    Server().SendPBSinglePkRequest();
}

const HandlerTable handlers = {
    HANDLER(PBSinglePkResponse, ReceivePBSinglePkResponse),
    HANDLER(PBSinglePkFightResponse, ReceivePBSinglePkFightResponse),
    HANDLER(PBSinglePkFightResult, ReceivePBSinglePkFightResult),
};

}  // namespace
}  // namespace lantern
