#pragma once

#include "base/ref.h"
#include "model/record.h"

namespace protobuf {
class PBTaskInfo;
}  // namespace protobuf

namespace lantern {

class HitMice;
struct AchieveTask;
struct ActivityDailyInfo;
struct ActivityHome;
struct AllTaskInfo;
struct DailyTaskInfo;
struct EventBookInfo;
struct FirstPay;
struct IntegralGiftInfo;
struct MorrowRewardInfo;
struct OnlineGiftInfo;
struct ServerStartHomeInfo;
struct ShopInfo;
struct WorshipInfo;

/// Tasks and achievements.
struct TaskFields {
    Held<AllTaskInfo> allTaskInfo;
    Held<DailyTaskInfo> dailyTaskInfo;
    bool dailytaskfresh = true;  ///< the daily task window has yet to refresh
    std::optional<HeldList<protobuf::PBTaskInfo>> pbGuideTaskList;
    List<int> TalkTaskIDList;
    HeldList<AchieveTask> achieve;
    int point = 0;                       ///< achievement points
    List<int> reward;                    ///< their awards already taken
    int pointLevel = 1;                  ///< their next award
    List<int> HaveCompletedAchievement;  ///< in this session
};
BOOST_DESCRIBE_STRUCT(TaskFields, (),
                      (allTaskInfo, dailyTaskInfo, dailytaskfresh, pbGuideTaskList, TalkTaskIDList, achieve, point,
                       reward, pointLevel, HaveCompletedAchievement))

struct ShopFields {
    Held<ShopInfo> shopinfo;      ///< the shop opened last
    Held<ShopInfo> hideshopinfo;  ///< shop 90, which sells stamina and energy
    int showshopgroupid = 0;
    int TiOrNai = -1;                ///< the purchase that waits for shop 90: 1 stamina, 2 energy
    int64_t eventjewelshoptime = 0;  ///< the refresh time of shop 9 last seen
    Entries buybackinfos;
    // The money pot.
    int much = 0;
    int moneyNum = 0;
    int BuyCoinlevel = 0;
    int BuyCoinexp = 0;
    int BuyCoinNum = 0;
    int BuyCoinBoomNum = 0;
};
BOOST_DESCRIBE_STRUCT(ShopFields, (),
                      (shopinfo, hideshopinfo, showshopgroupid, TiOrNai, eventjewelshoptime, buybackinfos, much,
                       moneyNum, BuyCoinlevel, BuyCoinexp, BuyCoinNum, BuyCoinBoomNum))

struct ActivityFields {
    Held<EventBookInfo> EventBookinfo;
    std::optional<List<int>> EventIdArray;
    bool EventBoo = true;
    bool IsMainEvent = true;
    bool EventBookPetGuajiFlag = false;  ///< the awaited pet output opens its window
    Held<ActivityDailyInfo> activityDailyInfo;
    int everydayopenid = 3;
    bool EverydayLogin = true;
    Held<OnlineGiftInfo> onlineGiftinfo;
    Held<MorrowRewardInfo> morrowRewardinfo;
    Held<WorshipInfo> worshipinfo;
    Held<ServerStartHomeInfo> ServerStartHomeinfo;
    Held<FirstPay> firstpay;
    bool firstpayFlag = false;
    Held<IntegralGiftInfo> IntegralGiftinfo;
    Held<ActivityHome> activityinfo;
    bool ActivitiesCountFlag = true;
    bool HeroIsActive = false;
    std::string HeroIcon;
    // Keys of `activityinfo`: the activity shown first, then those of single types.
    std::string activityopenid;
    std::string IsRareHeroID;
    std::string IsFirstPayID;
    std::string IsHitMiceID;
    std::string IsLimitGift;
    std::string IsLimitPurchasing;
    Ref<HitMice> hitMice;  ///< the one that a script last started or stopped
};
BOOST_DESCRIBE_STRUCT(ActivityFields, (),
                      (EventBookinfo, EventIdArray, EventBoo, IsMainEvent, EventBookPetGuajiFlag, activityDailyInfo,
                       everydayopenid, EverydayLogin, onlineGiftinfo, morrowRewardinfo, worshipinfo,
                       ServerStartHomeinfo, firstpay, firstpayFlag, IntegralGiftinfo, activityinfo, ActivitiesCountFlag,
                       HeroIsActive, HeroIcon, activityopenid, IsRareHeroID, IsFirstPayID, IsHitMiceID, IsLimitGift,
                       IsLimitPurchasing, hitMice))

}  // namespace lantern
