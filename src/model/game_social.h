#pragma once

#include "base/ref.h"
#include "model/record.h"

namespace protobuf {
class PBFriendInfo;
class PBFriendListResponse;
class PBGuildLog;
class PBPlayerProfile;
}  // namespace protobuf

namespace lantern {

class SceneObject;
struct AllRankingListInfo;
struct ArmygroupTowerInfo;
struct ChatManager;
struct FriendInfo;
struct FriendListInfo;
struct GuildInfo;
struct GuildMissionInfo;
struct InviteInfo;
struct ManorInfo;
struct MyGuildInfo;
struct PengLaiInfo;
struct ScenePlayerInfo;

struct GuildFields {
    static constexpr int fortCount = 6;

    HeldMap<int, GuildInfo> guildInfo;  ///< the guild list
    Held<MyGuildInfo> myguildInfo;
    Held<GuildMissionInfo> myGuildMissionInfo;
    HeldList<protobuf::PBGuildLog> guildlog;
    int64_t guildlogtime = 0;  ///< when the log was last asked for
    int GuildMemberListType = 0;
    bool curShowGuildState = false;
    std::string backguildUI;  ///< the window to reopen in the guild scene
    int theGuildPkState = 0;
    int canJoin = 0;
    Held<ArmygroupTowerInfo> armygrouptowerinfo;
    Held<PengLaiInfo> pengLaiInfo;
    Ref<SceneObject> fort;  ///< the fortress map
    List<int> fortPos = List<int>::Filled(fortCount);
    bool FortGuildType = true;
};
BOOST_DESCRIBE_STRUCT(GuildFields, (),
                      (guildInfo, myguildInfo, myGuildMissionInfo, guildlog, guildlogtime, GuildMemberListType,
                       curShowGuildState, backguildUI, theGuildPkState, canJoin, armygrouptowerinfo, pengLaiInfo, fort,
                       fortPos, FortGuildType))

/// Other players: friends, chat, the city and the farms.
struct SocialFields {
    Held<FriendListInfo> localFriendListInfo;
    Held<FriendListInfo> otherFriendListInfo;  ///< the recommended players
    Held<FriendListInfo> giftFriendListInfo;
    Held<FriendListInfo> blackListInfo;
    HeldList<FriendInfo> firendGifts;  ///< the friends whose gifts wait
    HeldMap<int, protobuf::PBFriendInfo> giftFriendDic;
    HeldMap<int, protobuf::PBFriendInfo> applyFriendDic;
    HeldMap<int, protobuf::PBFriendInfo> applyOtherFriendDic;
    HeldList<InviteInfo> inviteInfo;  ///< oldest first
    Held<ChatManager> chatManager;
    List<int> disshowId;  ///< the players whose chat is hidden
    bool IsredpacketFx = false;
    List<std::string> readlt;  ///< the red packets seen in chat
    int redPackCount = 0;
    Held<AllRankingListInfo> allRankingListinfo;
    HeldList<ScenePlayerInfo> ScenePlayeractives;  ///< walking in the city
    HeldList<ScenePlayerInfo> ScenePlayershows;    ///< on display there
    HeldMap<int, protobuf::PBPlayerProfile> playerProfileList;
    bool ShowPlayerDetailsFlag = false;  ///< the awaited profile is for the details window
    int isClickTeam = 0;                 ///< 1: it is for the team window
    int Showteaminfotype = 0;
    int showteaminfoPlayerid = 0;
    HeldList<ManorInfo> manorinfo;  ///< the player's own farm, then the one visited
    int manorinfoshow = 0;
    int manorfriendid = 0;
    bool iseventmanor = false;

    /// Appends the invitation, and forgets the oldest beyond ten.
    void AddInvite(const InviteInfo& invite);
    /// Stores the player's friends, the recommended players or the farm's friends; ignores the other lists.
    void SaveFriendListInfo(const protobuf::PBFriendListResponse& answer);
};
BOOST_DESCRIBE_STRUCT(SocialFields, (),
                      (localFriendListInfo, otherFriendListInfo, giftFriendListInfo, blackListInfo, firendGifts,
                       giftFriendDic, applyFriendDic, applyOtherFriendDic, inviteInfo, chatManager, disshowId,
                       IsredpacketFx, readlt, redPackCount, allRankingListinfo, ScenePlayeractives, ScenePlayershows,
                       playerProfileList, ShowPlayerDetailsFlag, isClickTeam, Showteaminfotype, showteaminfoPlayerid,
                       manorinfo, manorinfoshow, manorfriendid, iseventmanor))

}  // namespace lantern
