/*
 * Copies the server's teams, spells and formation into the session and tells the open team windows
 * of accepted changes. A full list fills the teams already held, matched by position, while a
 * later push finds its team by tid. The session's team list itself does not grow or shrink here.
 */
#include "handlers/steps.h"
#include "model/spell.h"
#include "model/team.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

void ReceivePBTeamListResponse(NetMessage& message) {
    const auto answer = message.To<PBTeamListResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // The smaller count keeps both lists in range: with 5 teams sent and 3 held, only the indices
    // 0 to 2 are filled.
    const int count = std::min(answer->teams_size(), session->teamListInfo.Count());
    for (int i = 0; i < count; ++i) session->teamListInfo[i]->SetTeamInfo(answer->teams(i));
    // Set by id, so a spell that the answer leaves out keeps its held record.
    for (const auto& spell : answer->spells()) session->SpellListInfo.Set(spell.id(), SpellInfo::From(spell));
    session->Spellreset = answer->reset();
}

// A push has no refusal to test. A tid that matches no held team changes nothing.
void ReceivePBRefreshTeamList(NetMessage& message) {
    const auto push = message.To<PBRefreshTeamList>();
    for (const auto& team : Session()->teamListInfo) {
        if (team->tid != push->tid()) continue;
        team->list = Kept(push->list());
        team->spells = ToList(push->spells());
        return;
    }
}

void ReceivePBFormationResponse(NetMessage& message) {
    const auto answer = message.To<PBFormationResponse>();
    if (Refused(*answer)) return;
    // Only the first team takes the formation, so at least one must be held.
    Session()->teamListInfo[0]->formation = ToList(answer->formation());
}

void ReceivePBHeroTeamingResponse(NetMessage& message) {
    const auto answer = message.To<PBHeroTeamingResponse>();
    if (Refused(*answer)) return;
    IfOpen("SelectTeamheroUI").Call("ReceiveHeroTeamingResponse", answer->hid());
}

void ReceivePBTeamIntensifyResponse(NetMessage& message) {
    if (Refused(*message.To<PBTeamIntensifyResponse>())) return;
    IfOpen("TeamInfoUI").Call("ReceivePBTeamIntensify");
}

const HandlerTable handlers = {
    HANDLER(PBTeamListResponse, ReceivePBTeamListResponse),
    HANDLER(PBRefreshTeamList, ReceivePBRefreshTeamList),
    HANDLER(PBFormationResponse, ReceivePBFormationResponse),
    HANDLER(PBHeroTeamingResponse, ReceivePBHeroTeamingResponse),
    HANDLER(PBTeamIntensifyResponse, ReceivePBTeamIntensifyResponse),
};

}  // namespace
}  // namespace lantern
