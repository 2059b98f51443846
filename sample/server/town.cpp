// The main city: its residents, and chat.

#include "base/log.h"
#include "net/messages/chat.pb.h"
#include "net/messages/player.pb.h"
#include "server/server.h"

namespace lantern::server {
namespace {

using namespace protobuf;

/// Their player ids count from 1.
constexpr const char* residents[] = {"听雨", "南风知意", "小满", "灯下客", "青禾", "一叶舟"};
constexpr int residentsFollowers[] = {20101, -1, 20105, -1, -1, 20107};

void ListResidents(Peer&, const PBMainCityRequest&, PBMainCityResponse& response) {
    for (size_t i = 0; i < std::size(residents); ++i) {
        PBScenePlayer& resident = *response.add_actives();
        resident.set_pid(response.actives_size());
        resident.set_name(residents[i]);
        resident.set_role(1 + i % 2);
        resident.set_follow(residentsFollowers[i]);
    }
}

void Chat(Server& server, Peer& speaker, const PBSendChatRequest& request) {
    constexpr int levelShift = 16;
    PBSendChatResponse response;
    response.set_channel(request.channel());
    PBChatInfo& line = *response.add_chats();
    line.set_pid(speaker.Player().pid);
    line.set_name(speaker.Player().name);
    line.set_flag(level << levelShift);
    line.set_message(request.message());
    for (Peer& listener : server.peers) {
        if (listener.account) Guarded("chat", [&] { listener.Send(response); });
    }
}

}  // namespace

void ServeTown(Server& server) {
    server.Answer<PBMainCityRequest, PBMainCityResponse>(ListResidents);
    server.Answer<PBProfilesRequest, PBProfilesResponse>(
        [](Peer&, const auto& request, auto& response) { response.add_list()->set_pid(request.pid()); });
    server.On(CommandOf<PBSendChatRequest>(),
              [&](Peer& peer, const std::string& body) { Chat(server, peer, *Decode<PBSendChatRequest>(body)); });
}

}  // namespace lantern::server
