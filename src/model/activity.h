#pragma once

#include "model/record.h"
#include "model/task.h"

namespace protobuf {
class PBAchieveItem;
class PBActivityInfo;
class PBExchangeItem;
class PBScoreSegment;
class exchangeTask;
}  // namespace protobuf

namespace lantern {

/// A timed activity.
struct ActivityInfo {
    // Its texts are absent in one that a script makes.
    int aid = 0;
    int plan = 0;
    Absentable<std::string> title;
    Absentable<std::string> desc;
    int64_t start = 0;
    int64_t ended = 0;
    int64_t stop = 0;
    int type = 0;
    int setting = 0;
    int priority = 0;
    int state = 0;  ///< 1 while it shows a red point
    Absentable<std::string> icon;
    int64_t value = 0;
    HeldList<protobuf::PBAchieveItem> achieve;
    HeldList<protobuf::PBExchangeItem> exchange;
    bool islook = false;
    Absentable<std::string> mainicon;

    static Held<ActivityInfo> From(const protobuf::PBActivityInfo& activity);
};
BOOST_DESCRIBE_STRUCT(ActivityInfo, (),
                      (aid, plan, title, desc, start, ended, stop, type, setting, priority, state, icon, value, achieve,
                       exchange, islook, mainicon))

struct ActivityHome {
    HeldMap<std::string, ActivityInfo> allActivityInfodic;  ///< by "aid_plan"
    int startDay = 0;
};
BOOST_DESCRIBE_STRUCT(ActivityHome, (), (allActivityInfodic, startDay))

/// The event of a server's first days.
struct ServerStartHomeInfo {
    bool firstlook = false;
    HeldMap<int, TaskInfo> infosdic;
    int chips = 0;
    Entries shop;
    int64_t endtime = 0;
    OrderedMap<int, List<bool>> tabReds;
    int startday = 0;
};
BOOST_DESCRIBE_STRUCT(ServerStartHomeInfo, (), (firstlook, infosdic, chips, shop, endtime, tabReds, startday))

/// The score activity.
struct IntegralGiftInfo {
    int score = 0;
    Absentable<HeldList<protobuf::PBScoreSegment>> segs;
    Absentable<HeldList<protobuf::exchangeTask>> task;
};
BOOST_DESCRIBE_STRUCT(IntegralGiftInfo, (), (score, segs, task))

}  // namespace lantern
