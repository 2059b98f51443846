#pragma once

// Of the records only the player comes with this header: include the topic header of each other one that you use.

#include "model/game_activities.h"
#include "model/game_battles.h"
#include "model/game_login.h"
#include "model/game_possessions.h"
#include "model/game_social.h"
#include "model/game_windows.h"

namespace protobuf {
class PBDungeonsResponse;
class PBRecordInfo;
}  // namespace protobuf

namespace lantern {

/// The root of all that the client knows about the account and its player. `Session()` answers the current one.
struct GameData : LoginFields,
                  PossessionFields,
                  HeroWindowFields,
                  FightFields,
                  PvpFields,
                  GuildFields,
                  SocialFields,
                  TaskFields,
                  ShopFields,
                  ActivityFields,
                  RedPointFields,
                  WindowFields {
    GameData();

    /// Sets up the teams, the farms and the red points.
    void OnEnter();
    void OnExit() {}

    /// Whether the player may use the third battle speed.
    bool CheckOpenSpeedThree() const;

    // game_dungeons.cpp
    bool CheckDunOver(int dunid) const;
    bool CheckEliteDunOver(int dunid) const;
    void SetDungeonInfo(const protobuf::PBDungeonsResponse& answer);
    void SetEliteDungeonInfo(const protobuf::PBDungeonsResponse& answer);
    /// Records that the current dungeon fight was won.
    void SaveFightInfo();
    void SaveEliteFightInfo();

    // game_guide.cpp
    /// Whether the story task lies behind the player, or has reached the state.
    bool CheckTask(int taskid, int wantedState) const;
    /// The group of the running guide step, or else the player's guide progress.
    int GetCurrentGuideID() const;
    /// The id of the running guide step, or 0.
    int GetCurrenGuideInfoID() const;
    bool checkGuidIsRun(int guidPiont) const;
    /// The dungeon window's next guide step, or 0.
    int CheckPVEGuide() const;
    bool CheckDungeonUIGuide() const;

    // game_replay.cpp. Saving a result forgets the waves and the rewards, so it comes first.
    void SaveAreanFightResult(int ft, int win);
    void SaveAreanFightResult(int ft, int win, int record, int rank, const std::optional<List<int>>& param);
    /// The two forms with an opponent leave the type in `fightInfo` as it is.
    void SaveAreanFightResult(int ft, int win, int opponent);
    void SaveAreanFightResult(int ft, int win, int record, int rank, int opponent,
                              const std::optional<List<int>>& param);
    void SaveAreaFightRewards(const Entries& rewards);
    /// Converts the server's record into `arenaFightResult`.
    void AnalysisFightArena(const protobuf::PBRecordInfo& pbri);
};
BOOST_DESCRIBE_STRUCT(GameData,
                      (LoginFields, PossessionFields, HeroWindowFields, FightFields, PvpFields, GuildFields,
                       SocialFields, TaskFields, ShopFields, ActivityFields, RedPointFields, WindowFields),
                      ())

}  // namespace lantern
