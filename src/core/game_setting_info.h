#pragma once

#include <cstdint>
#include <string>

#include "base/describe.h"
#include "base/list.h"

namespace lantern {

/// What this device remembers for one player. The order of the description is the order of the stored text.
struct GameSettingInfo {
    List<std::string> story;
    bool bAuto = false;
    int SelHero = 0;
    float GameSpeed = 1;
    bool bFail = false;
    List<std::string> guidStroy;
    int weChatCount = 0;
    std::string openAdTime;
    int PTNewSection = 0;
    int JYNewSection = 0;
    int SYNewSection = 0;
    bool bSweep = false;
    std::string lastLoginTime;
    List<int> newOpenActIds;
    List<int> activeRedPointList{0, 0};
    List<int> exchangeActiveIds;
    bool fashionOpen = false;
    bool jewelMetlingOpen = false;
    bool soulChangeOpen = false;
    List<int> shopMarkList;
    List<int> gemOreEnemyList;
    List<int> roleAidPosOpenList;
    List<int> showBossList;
    bool isAutoUseVitDrug = false;
    bool isAutoAtkFriendBoss = false;
    int friendBossAtkWay = 0;
    int resetFBCount = 0;
    List<int> changeActivityIdList;
    bool closeSpriteFightTips = false;
    int64_t RecordTimeNow = 0;
    int64_t MarketLoginTime = 0;
    bool MarketRedPoint = false;
    bool hidVipRespectBtn = false;
    bool IsVipRespect = false;
    std::string superVipLink;
    bool isstrenghero = true;
    List<int> TalkTaskIDList;
    List<int> setting;
    int GameSpeedIndex = 1;
    bool IsAutoFight = false;
    List<int> showOpenGuidePanelList;
    int64_t TimeHero = 0;
    int64_t TimeFirstFull = 0;
    int Rewards = 0;
    int multiple = 1;
    bool BoosChek = false;

    /// Fields that a short text lacks keep their values. Throws for a field that does not parse.
    void LoadData(const std::string& data);
    /// Each field followed by ';', each item of a list by ','.
    std::string SaveData() const;
};
BOOST_DESCRIBE_STRUCT(GameSettingInfo, (),
                      (story, bAuto, SelHero, GameSpeed, bFail, guidStroy, weChatCount, openAdTime, PTNewSection,
                       JYNewSection, SYNewSection, bSweep, lastLoginTime, newOpenActIds, activeRedPointList,
                       exchangeActiveIds, fashionOpen, jewelMetlingOpen, soulChangeOpen, shopMarkList, gemOreEnemyList,
                       roleAidPosOpenList, showBossList, isAutoUseVitDrug, isAutoAtkFriendBoss, friendBossAtkWay,
                       resetFBCount, changeActivityIdList, closeSpriteFightTips, RecordTimeNow, MarketLoginTime,
                       MarketRedPoint, hidVipRespectBtn, IsVipRespect, superVipLink, isstrenghero, TalkTaskIDList,
                       setting, GameSpeedIndex, IsAutoFight, showOpenGuidePanelList, TimeHero, TimeFirstFull, Rewards,
                       multiple, BoosChek))

/// The seven switches of the settings window, for the whole device. 1 is on.
struct GlobalSetting {
    enum Position { music, sound, quality, spare, shadows, outlines, bloom };

    List<int> setting{1, 1, 2, 0, 0, 1, 0};

    /// Positions that `values` lacks keep theirs, so that there are always seven.
    void Take(const List<int>& values);
    void LoadData(const std::string& data);
    std::string SaveData() const;
};
BOOST_DESCRIBE_STRUCT(GlobalSetting, (), (setting, LoadData, SaveData))

}  // namespace lantern
