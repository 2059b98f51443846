#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton.h"

namespace google::protobuf {
class Message;
}

namespace lantern {

/// Every request that the client makes. A sender throws when its request is too long; one that finds no connection
/// logs that and returns.
class MessageSend : public Singleton<MessageSend> {
public:
    /// Any request of the catalogue.
    void Send(const google::protobuf::Message& request);

    /// A request that only scripts make, with a body that they have encoded themselves.
    void Send(int cmd, const std::string& body);

    // Fights
    void SendPBStartFightRequest(int type, const std::vector<int>& param);
    void SendPBExitFightRequest(int type);

    // The player, the main city and the guide
    void SendPing();
    void SendPBAddPointRequest(int type, int addtype);
    void SendPBProfilesRequest(int pid, const std::string& name, int type);
    void SendPBMainCityRequest(int type);
    void SendCollectInfo(int type, int data, const std::string& info);

    // What the player owns
    void SendPBBagRequest(int type);
    void SendPBJewelDecomposeRequest(const std::vector<int>& ids);
    void SendPBHeroListRequest();
    void SendPBTeamListRequest(int tid);
    void SendPBPetListRequest();
    void SendPBPetOutputHomeRequest();
    void SendPBPetOutputEndRequest();
    void SendPBMailListRequest();
    void SendPBTaskListRequest(int type);
    void SendPBTitleHomeRequest();
    void SendPBAchieveHomeRequest();
    void SendPBBoxHomeRequest(int type);
    void SendPBSpellHitPlayRequest();
    void SendPBConstellationHomeRequest();
    void SendPBShopHomeRequest(int shop, int type);
    void SendPBVIPHomeRequest(int ptid);
    void SendPBMoneyPotHomeRequest(int operation);

    // Dungeons, challenges and player against player
    void SendPBDungeonsRequest(int type, int exType);
    void SendPBDunMoneyHomeRequset();
    void SendPBArenaHomeRequest();
    void SendPBEncourageRequest(int cost, int play);
    void SendPBMineHomeRequest();
    void SendPBVisionalHomeRequest(int reset);
    void SendPBOreHomeRequest();
    void SendPBFindOreRequest();
    void SendPBDartHomeRequest();
    void SendPBSinglePkRequest();
    void SendPBGodFightHomeRequest();
    void SendPBXLHomeRequest();
    void SendPBLeagueBossFightHomeRequest();

    // Chat, friends and the guild
    void SendPBFriendListRequest(int type);
    void SendPBGuildHomeRequest();
    void SendPBGuildListRequest(int gid, int page, const std::string& name);
    void SendPBGuildAppliesRequest();
    void SendPBGuildTaskHomeRequest(int type);
    void SendPBGTowerHomeRequest();
    void SendPBGTowerOpenRequest(int option, int param);
    void SendPBGuildPkHomeRequest();
    void SendPBGBattleHomeRequest(int apply);
    void SendChat(int chan, const std::string& info, int target, const std::string& sound = {});

    // Activities and the farm
    void SendPBDailyHomeRequest();
    void SendPBActivityHomeRequest();
    void SendPBActDailyOperationRequest(int aid, const std::vector<int>& param = {});
    void SendPBWorshipInfoRequest(int type);
    void SendPBFirstPayRequest(int type, int aid, int plan);
    void SendPBMoleActivityOperationRequest(int aid, int plan, int64_t roundID, int type, int moleID);
    void SendPBManorHarvestRequest(int type);
};

}  // namespace lantern
