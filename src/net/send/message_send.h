#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton.h"

namespace google::protobuf {
class Message;
}

namespace lantern {

/// What the login request says about the publisher's platform.
struct LoginOrigin {
    std::string platform;
    std::string checkPlatform;
    std::string other;  ///< the SDK's extra string
};

/// Every request that the client makes. A sender throws when its request is too long. One that finds no connection
/// logs that and, if it has a result, answers false.
class MessageSend : public Singleton<MessageSend> {
public:
    LoginOrigin origin;

    /// Any request of the catalogue.
    bool Send(const google::protobuf::Message& request);

    /// A request that only scripts make, with a body that they have encoded themselves.
    bool Send(int cmd, const std::string& body);

    // To the login server, each on a new connection
    bool SendVersionRequest();
    /// Begins the session and notes the account and password in it. Type 1 asks for a visitor account.
    bool SendPreRegistRequest(const std::string& account, const std::string& password, int type);
    /// Begins the session and notes the account in it.
    bool SendPreLoginRequest(const std::string& account, const std::string& password);
    bool SendLoginRequest();
    bool SendAreaListRequest();

    // Entering the game server; the first two connect to it
    bool SendSessionRequest();
    bool SendReLoginRequest();
    bool SendCreateRequest(const std::string& name, int role);
    void SendPlayerRequest();

    // Fights
    void SendPBStartFightRequest(int type, const std::vector<int>& param);
    /// Reports the fight just played. The second form is the one for scripts, and differs only in what it logs.
    bool SendPBEndFightRequestUseList(int type, const std::vector<int>& param);
    void SendPBEndFightRequest(int type, const std::vector<int>& param);
    void SendPBExitFightRequest(int type);

    // The player, the main city and the guide
    void SendPing();
    void SendPBAddPointRequest(int type, int addtype);
    void SendPBProfilesRequest(int pid, const std::string& name, int type);
    void SendPBMainCityRequest(int type);
    /// Also moves the player to that step at once.
    void SendPlayerGuide(int guidid);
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
    void SendPBRefreshDartRequest(int type);
    void SendPBSinglePkRequest();
    void SendPBGodFightHomeRequest();
    void SendPBXLHomeRequest();
    void SendPBLeagueBossFightHomeRequest();

    // Chat, friends and the guild
    void SendPBFriendListRequest(int type);
    void SendPBGuildHomeRequest();
    void SendPBGuildListRequest(int gid, int page, const std::string& name);
    /// Asks for the entries since the last such request.
    void SendPBGuildLogRequest();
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
