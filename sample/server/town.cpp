// The main city: its residents, and chat.

#include "base/log.h"
#include "config/id_range.h"
#include "net/messages/chat.pb.h"
#include "net/messages/player.pb.h"
#include "server/server.h"

namespace lantern::server {
namespace {

using namespace protobuf;

// The model is the hero id that serves both as the figure in the city and as the chat icon.
// Entries of the table may stop after it, since the other fields have defaults.
struct Resident {
    const char* name;
    int model;
    int pet = 0;
    int title = 0;
    bool onShow = false;
};

constexpr int rabbit = 60001;
constexpr int lamplighter = 70001;
/// Their player ids count from 1.
constexpr Resident residents[] = {
    {"听雨", 20101},
    {"南风知意", 20002, rabbit},
    {"小满", 20105, 0, 0, true},
    {"灯下客", 20103, 0, lamplighter},
    {"青禾", 20104},
    {"一叶舟", 20107, 0, 0, true},
    {"月满西楼", 20106, 0, lamplighter, true},
    {"长明", 20001, 0, lamplighter, true},
};

// Builds a message of one chat line, for residents and players alike. The channel stays unset, and
// Chat fills it in afterwards.
PBSendChatResponse Said(int pid, const std::string& name, int hero, const std::string& words) {
    constexpr int highHalf = 16;
    PBSendChatResponse response;
    PBChatInfo& line = *response.add_chats();
    line.set_pid(pid);
    line.set_name(name);
    // The icon is the hero's offset from IDMIN_HERO, in the upper 16 bits: an offset of 3 gives 3
    // * 65536 = 196608.
    line.set_icon((hero - IDMIN_HERO) << highHalf);
    line.set_flag(level << highHalf);
    line.set_message(words);
    return response;
}

void Welcome(Peer& peer) {
    const std::pair<int, std::string> smallTalk[] = {
        {1, "灯树上的花灯怎么少了一大半？"},
        {4, "我看见小鬼往竹林那边跑了！"},
        {5, "<emoji>4</emoji>"},
        {2, peer.Player().name + "来啦，镇长正找你呢。"},
    };
    for (const auto& [pid, words] : smallTalk) {
        // Pids count from 1 and the table from 0, so pid 4 speaks as residents[3].
        peer.Send(Said(pid, residents[pid - 1].name, residents[pid - 1].model, words));
    }
}

void ListResidents(Peer& peer, const PBMainCityRequest&, PBMainCityResponse& response) {
    // The flag is set before the greeting is sent, so a connection is greeted once at most, even
    // if sending fails. The small talk reaches the client ahead of the city's answer, which goes
    // out after this handler returns.
    if (!std::exchange(peer.welcomed, true)) Welcome(peer);
    int pid = 0;
    for (const Resident& resident : residents) {
        PBScenePlayer& player = *(resident.onShow ? response.add_shows() : response.add_actives());
        // The number runs on across both lists: the third resident keeps pid 3 although it is the
        // first in shows. Welcome relies on these numbers.
        player.set_pid(++pid);
        player.set_name(resident.name);
        player.set_role(resident.model);
        player.set_ride(resident.pet);
        player.set_title(resident.title);
    }
}

void Chat(Server& server, Peer& speaker, const PBSendChatRequest& request) {
    const Character& player = speaker.Player();
    // The pid, name and hero come from the server's own character, and the request supplies just
    // the words and the channel.
    PBSendChatResponse response = Said(player.pid, player.name, player.LeadHero(), request.message());
    response.set_channel(request.channel());
    for (Peer& listener : server.peers) {
        // The speaker hears the line too. Each send is guarded on its own, so one failing
        // connection does not keep the line from the rest. A broken peer stays in the list until
        // its next turn in Poll, which keeps this loop valid.
        if (listener.account) Guarded("chat", [&] { listener.Send(response); });
    }
}

}  // namespace

void ServeTown(Server& server) {
    server.Answer<PBMainCityRequest, PBMainCityResponse>(ListResidents);
    server.Answer<PBProfilesRequest, PBProfilesResponse>(
        [](Peer&, const auto& request, auto& response) { response.add_list()->set_pid(request.pid()); });
    // Uses On instead of Answer because the line goes to many peers. The handler is stored in the
    // server that it refers to, so the reference stays good.
    server.On(CommandOf<PBSendChatRequest>(),
              [&](Peer& peer, const std::string& body) { Chat(server, peer, *Decode<PBSendChatRequest>(body)); });
}

}  // namespace lantern::server
