// What the feature scenes show. It is the same for everybody, and never changes.

#include "net/messages/fairyland.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/guild_war.pb.h"
#include "server/server.h"

namespace lantern::server {
namespace {

using namespace protobuf;

// A name and a hero id, from which both the fairyland opponents and the guild members are made.
struct Neighbour {
    const char* name;
    int hero;
};

// The order matters: DescribeGuild takes the first three entries as its members, and
// DescribeFairyland numbers the entries by their place.
constexpr Neighbour neighbours[] = {
    {"听雨", 20101},     {"小满", 20105}, {"灯下客", 20103},   {"青禾", 20104},   {"一叶舟", 20107},
    {"月满西楼", 20106}, {"长明", 20001}, {"南风知意", 20002}, {"守夜人", 20102},
};

void DescribeFairyland(Peer&, const PBVisionalHomeRequest&, PBVisionalHomeResponse& response) {
    for (const Neighbour& neighbour : neighbours) {
        PBTeamFightProfile& opponent = *response.add_oppo();
        // The new opponent is already in the list, so the size counts from 1: the first gets pid 1
        // and the ninth pid 9.
        opponent.set_pid(response.oppo_size());
        opponent.set_name(neighbour.name);
        opponent.add_rolelist()->set_hid(neighbour.hero);
    }
    // These are the same numbers as the pids of the first two opponents above.
    for (const int fought : {1, 2}) response.add_fight()->set_id(fought);
}

void OpenTower(Peer&, const PBGTowerOpenRequest&, PBGTowerOpenResponse& response) {
    constexpr int fallenSlot = 3;
    response.mutable_info()->set_fight(1);
    // The list gets a single entry, and its index field carries the slot, not its place in the
    // list.
    response.mutable_info()->add_monsters()->set_index(fallenSlot);
}

void DescribeFortress(Peer&, const PBGBattleHomeRequest&, PBGBattleHomeResponse& response) {
    constexpr int underWay = 1;
    response.set_state(underWay);
    // Position 2 is left out, so the answer has four defenders.
    for (const int position : {1, 3, 4, 5}) {
        PBGBattleDefend& defender = *response.mutable_myguild()->add_defends();
        defender.set_position(position);
        // The value grows with the position: 20, 60, 80 and 100 for positions 1, 3, 4 and 5.
        defender.set_blood(20 * position);
    }
}

// One number serves as pid, as job and as a place in the neighbours table counted from 1. Office
// 2, for example, takes neighbours[1], whose hero is 20105. An office above the table's nine
// entries would read past its end.
void DescribeGuild(Peer&, const PBGuildHomeRequest&, PBGuildHomeResponse& response) {
    response.mutable_info()->set_name("长明灯社");
    for (const int office : {1, 2, 3}) {
        PBMember& member = *response.add_member();
        member.set_pid(office);
        member.set_job(office);
        member.set_name(neighbours[office - 1].name);
        member.set_resource(neighbours[office - 1].hero);
        response.add_showmodel()->set_key(member.pid());
    }
}

}  // namespace

// None of these handlers looks at its peer, so they answer a connection that has not logged in as
// well.
void ServeOutings(Server& server) {
    server.Answer<PBVisionalHomeRequest, PBVisionalHomeResponse>(DescribeFairyland);
    server.Answer<PBGTowerOpenRequest, PBGTowerOpenResponse>(OpenTower);
    server.Answer<PBGBattleHomeRequest, PBGBattleHomeResponse>(DescribeFortress);
    server.Answer<PBGuildHomeRequest, PBGuildHomeResponse>(DescribeGuild);
}

}  // namespace lantern::server
