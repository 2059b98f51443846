// The guide, the farm and hit-the-mice. Harvests and prizes are shown, but no bag keeps them.

#include "base/checked.h"
#include "config/rows/activity.h"
#include "config/rows/manor.h"
#include "net/messages/activity.pb.h"
#include "net/messages/manor.pb.h"
#include "net/messages/mole.pb.h"
#include "net/messages/player.pb.h"
#include "platform/device/clock.h"
#include "server/server.h"

namespace lantern::server {
namespace {

using namespace protobuf;

// The sample's scripts make these two requests themselves.
constexpr int farmHomeRequest = 114001;
constexpr int plantRequest = 114004;  ///< a byte for the field, and one for the crop

constexpr int64_t harvestPeriodMs = 8000;
constexpr int mooncake = 10003;

void Fill(IntIntEntry* entry, int key, int value) {
    entry->set_key(key);
    entry->set_value(value);
}

void ShowFarm(Peer& peer, const std::string&) {
    PBManorHomeResponse response;
    response.set_theme(1);
    response.set_iswish(1);
    for (const int crop : peer.Player().crops) Fill(response.add_fields(), /*level*/ 1, crop);
    peer.Send(response);
}

/// A byte of a body that the client packs as unsigned bytes.
int ByteOf(const std::string& body, int index) {
    return static_cast<unsigned char>(At(body, index));
}

void Plant(Peer& peer, const std::string& body) {
    const int field = ByteOf(body, 0);
    const int crop = ConfigManorCrops::Get(ByteOf(body, 1))->id;
    At(peer.Player().crops, field) = crop;
    PBManorFieldResponse response;
    response.set_type(1);
    response.set_fid(field);
    response.set_crop(crop);
    peer.Send(response);
}

// It takes the client's word for the time, since the clock of a driven client runs at its own pace.
void Harvest(Peer& peer, const PBManorHarvestRequest&, PBManorHarvestResponse& response) {
    Character& player = peer.Player();
    for (const int id : player.crops) {
        if (const auto crop = ConfigManorCrops::Find(id)) Fill(response.add_reward(), crop->outId, crop->outNum);
    }
    player.nextHarvest = std::max(player.nextHarvest, Clock::Instance().Now()) + harvestPeriodMs;
    response.set_nexttime(player.nextHarvest);
}

void ListActivities(Peer&, const PBActivityHomeRequest&, PBActivityHomeResponse& response) {
    constexpr int hitMice = 27;
    PBActivityInfo& activity = *response.add_activities();
    activity.set_aid(1);
    activity.set_plan(1);
    activity.set_type(hitMice);
}

void PlayMice(Peer& peer, const PBMoleActivityOperationRequest& request, PBMoleActivityOperationResponse& response) {
    enum Operation { start = 1, hit, end };
    constexpr int pointsPerPrize = 50;
    Character& player = peer.Player();
    switch (request.type()) {
        case start:
            response.set_roundid(++player.miceRound);
            player.miceScore = 0;
            break;
        case hit: player.miceScore += ConfigActivityMole::Get(request.moleid())->score; break;
        case end: Fill(response.add_infos(), mooncake, 1 + player.miceScore / pointsPerPrize); break;
    }
    response.set_type(request.type());
    response.set_score(player.miceScore);
}

}  // namespace

void ServePastimes(Server& server) {
    server.Answer<PBNewPlayerGuideRequest, PBNewPlayerGuideResponse>(
        [](Peer& peer, const auto& request, auto&) { peer.Player().guide = request.guide_point(); });
    server.On(farmHomeRequest, ShowFarm);
    server.On(plantRequest, Plant);
    server.Answer<PBManorHarvestRequest, PBManorHarvestResponse>(Harvest);
    server.Answer<PBActivityHomeRequest, PBActivityHomeResponse>(ListActivities);
    server.Answer<PBMoleActivityOperationRequest, PBMoleActivityOperationResponse>(PlayMice);
}

}  // namespace lantern::server
