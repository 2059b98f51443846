#pragma once

#include "model/record.h"

namespace protobuf {
class PBDailyActivityInfo;
class PBNextDayGiftResponse;
class PBOnlineGiftResponse;
}  // namespace protobuf

namespace lantern {

/// Its texts are absent in one that the server has not described.
struct ActivityDailyParam {
    int aid = 0;
    Absentable<std::string> name;
    Absentable<std::string> icon;
    Absentable<std::string> ui;
    int sort = 0;
    int state = 0;
    List<int64_t> info;

    static Held<ActivityDailyParam> From(const protobuf::PBDailyActivityInfo& activity);
};
BOOST_DESCRIBE_STRUCT(ActivityDailyParam, (), (aid, name, icon, ui, sort, state, info))

struct ActivityDailyInfo {
    HeldList<protobuf::PBDailyActivityInfo> DailyActivityInfolist;
    HeldMap<int, ActivityDailyParam> DailyActivityInfodic;
};
BOOST_DESCRIBE_STRUCT(ActivityDailyInfo, (), (DailyActivityInfolist, DailyActivityInfodic))

struct OnlineGiftInfo {
    int type = 0;
    int64_t next = 0;
    Entries infos;
    Entries rewards;
    int step = 0;

    static Held<OnlineGiftInfo> From(const protobuf::PBOnlineGiftResponse& answer);
};
BOOST_DESCRIBE_STRUCT(OnlineGiftInfo, (), (type, next, infos, rewards, step))

/// The next-day gift.
struct MorrowRewardInfo {
    int64_t canGet = 0;
    Entries reward;

    static Held<MorrowRewardInfo> From(const protobuf::PBNextDayGiftResponse& answer);
};
BOOST_DESCRIBE_STRUCT(MorrowRewardInfo, (), (canGet, reward))

struct WorshipInfo {
    int sid = 0;
    Absentable<std::string> sname;
    Absentable<std::string> name;
    int model = 0;
    int title = 0;
    int today = 0;
    int total = 0;
    Absentable<Entries> reward;  ///< no answer gives it: the rewards of a worship are only shown
};
BOOST_DESCRIBE_STRUCT(WorshipInfo, (), (sid, sname, name, model, title, today, total, reward))

/// The events book has one slot per daily activity.
struct EventBookInfo {
    static constexpr int slotCount = 18;

    List<int> alleventnum = List<int>::Filled(slotCount);     ///< what is left to do
    List<bool> alleventtype = List<bool>::Filled(slotCount);  ///< whether the slot's answer has come
    List<int> showeventid;
};
BOOST_DESCRIBE_STRUCT(EventBookInfo, (), (alleventnum, alleventtype, showeventid))

}  // namespace lantern
