// What a client asks for on entering the game.

#include "config/rows/dungeon.h"
#include "net/messages/box.pb.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/hero.pb.h"
#include "net/messages/item.pb.h"
#include "net/messages/mail.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/player.pb.h"
#include "net/messages/task.pb.h"
#include "net/messages/team.pb.h"
#include "net/messages/vip.pb.h"
#include "platform/device/clock.h"
#include "server/server.h"

namespace lantern::server {
namespace {

using namespace protobuf;

// The boxes are sent with default fields, so this count is all that the answer tells.
constexpr int summonBoxCount = 3;

// Sends a response with nothing set. Registering it still matters, because a command without a
// handler gets no answer at all.
template <class Request, class Response>
void AnswerEmpty(Server& server) {
    server.Answer<Request, Response>([](Peer&, const Request&, Response&) {});
}

// Echoes the request's type and leaves the rest of the response at its defaults, so a list in it
// arrives empty.
template <class Request, class Response>
void AnswerWithType(Server& server) {
    server.Answer<Request, Response>(
        [](Peer&, const Request& request, Response& response) { response.set_type(request.type()); });
}

void ListDungeons(Peer& peer, const PBDungeonsRequest& request, PBDungeonsResponse& response) {
    response.set_type(request.type());
    // Other types still get an answer, with their type echoed and no dungeons.
    if (request.type() != 1) return;
    for (const auto& [id, stars] : peer.Player().stars) {
        PBDungeonInfo& dungeon = *response.add_list();
        dungeon.set_bid(id);
        dungeon.set_star(stars);
        // The character keeps just the dungeon id and its stars, so the mission id comes from the
        // configuration table, which must be loaded by then.
        dungeon.set_cid(ConfigDungeon::Get(id)->missionId);
    }
}

}  // namespace

// Handlers that call Player() throw for a peer without an account or a character, and Serve then
// drops that connection. The others, such as the ping, answer any peer.
void ServePlayer(Server& server) {
    server.Answer<PBPlayerRequest, PBPlayerResponse>([](Peer& peer, const auto&, auto& response) {
        peer.Player().Describe(*response.mutable_player());
        // The name belongs to the account, not the character, so Describe cannot supply it. The
        // pointer is not null here, since Player() above would have thrown.
        response.mutable_player()->set_account(peer.account->name);
    });
    server.Answer<PBPingRequest, PBPingResponse>(
        [](Peer&, const auto&, auto& response) { response.set_system_time(Clock::Instance().Now()); });
    server.Answer<PBTeamListRequest, PBTeamListResponse>(
        [](Peer& peer, const auto&, auto& response) { peer.Player().DescribeTeams(response); });
    server.Answer<PBHeroListRequest, PBHeroListResponse>([](Peer& peer, const auto&, auto& response) {
        // Adds an empty element first and then copies the hero into it.
        for (const PBHeroInfo& hero : peer.Player().Heroes()) *response.add_heros() = hero;
    });
    server.Answer<PBBagRequest, PBBagResponse>(
        [](Peer& peer, const auto&, auto& response) { peer.Player().DescribeBag(response); });
    server.Answer<PBBoxHomeRequest, PBBoxHomeResponse>([](Peer&, const auto&, auto& response) {
        for (int i = 0; i < summonBoxCount; ++i) response.add_boxes();
    });
    server.Answer<PBConstellationHomeRequest, PBConstellationHomeResponse>(
        [](Peer&, const auto&, auto& response) { response.mutable_info(); });
    server.Answer<PBVIPHomeRequest, PBVIPHomeResponse>(
        [](Peer&, const auto&, auto& response) { response.add_reward(0); });
    server.Answer<PBDungeonsRequest, PBDungeonsResponse>(ListDungeons);
    AnswerWithType<PBTaskListRequest, PBTaskListResponse>(server);
    AnswerWithType<PBAddPointRequest, PBAddPointResponse>(server);
    AnswerEmpty<PBPetListRequest, PBPetListResponse>(server);
    AnswerEmpty<PBMailListRequest, PBMailListResponse>(server);
}

}  // namespace lantern::server
