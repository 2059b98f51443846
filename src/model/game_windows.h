#pragma once

#include "base/ref.h"
#include "model/record.h"

namespace lantern {

class BuzhengMapManager;

struct RedPointFields {
    OrderedMap<int, bool> RedStateDic;  ///< by `RedEnum`
    List<int> ServerRedList;            ///< the keys that the server has pushed
    List<int> ShowTitleRed;             ///< the titles marked new
    bool IsJudgeTitleRed = false;
    bool IsJudgeAchieveRed = false;
    bool IsJudgeVipRed = false;
    bool IsJudgeFriendRed = false;
    bool InviteFriendUIReadState = false;
    bool dialRed = true;
};
BOOST_DESCRIBE_STRUCT(RedPointFields, (),
                      (RedStateDic, ServerRedList, ShowTitleRed, IsJudgeTitleRed, IsJudgeAchieveRed, IsJudgeVipRed,
                       IsJudgeFriendRed, InviteFriendUIReadState, dialRed))

/// What windows, scenes and answers leave for each other.
struct WindowFields {
    std::string HomeStateFlag;  ///< the window to reopen in the city
    std::string WaitingState;   ///< the window that the awaited answer is to open
    std::string BuzhenState;
    Ref<BuzhengMapManager> buzhengMapInfo;  ///< the formation view; scripts reach only its `ChangePos`
    int SetChangeState = -1;                ///< the feature scene to enter next
    bool JumpToTrainingFlag = false;
    int VipTabNum = -1;
    int PlayerNeedLevel = 0;  ///< what the feature last found locked needs
    bool showOpenGuidePanel = false;
    List<int> showOpenGuideList;
    bool IsHideHandler = false;  ///< the city's controls were hidden before the city existed
    bool IsChangeGame = true;    ///< the change-game mode has yet to hide its controls
    bool IsShowTip = false;
    std::string luaFunctionName;  ///< what `Database.setItem` calls on list items
    int UpCout = 0;               ///< the lowest start index of a vertical scroll grid
    int itemid = 0;
    std::string inputStr;
    List<int> setting;
};
BOOST_DESCRIBE_STRUCT(WindowFields, (),
                      (HomeStateFlag, WaitingState, BuzhenState, SetChangeState, JumpToTrainingFlag, VipTabNum,
                       PlayerNeedLevel, showOpenGuidePanel, showOpenGuideList, IsHideHandler, IsChangeGame, IsShowTip,
                       luaFunctionName, UpCout, itemid, inputStr, setting))

}  // namespace lantern
