/*
 * Publishes clock readings, time differences and opening hours to Lua under CommonFunManager. The
 * variables are live fields of two singletons, ServerClock and Schedule, reached through
 * FieldOfInstance, so a script that writes one changes what C++ code reads from that field. The
 * operations are free functions of the namespace, apart from GetTime, which comes from Global.
 */
#include "bindings/singleton_field.h"
#include "core/global.h"
#include "features/common/daily_windows.h"
#include "features/common/server_time.h"
#include "features/common/time_texts.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Times) {
    using namespace CommonFunManager;
    using Text = std::string_view;
    // GetResidueTime has two bindings in separate places, one for a text, an integer and a text,
    // the other for a 64-bit integer and a text; lua::Taking must spell out the types because the
    // bare name is ambiguous. GetSelfNowTime treats an omitted argument as false.
    lua::Facade(state, "CommonFunManager")
        .Instance()
        .Variable("mSysTime", FieldOfInstance(&ServerClock::mSysTime))
        .Variable("mTimeVal", FieldOfInstance(&ServerClock::mTimeVal))
        .Variable("OneDayTimer", FieldOfInstance(&Schedule::OneDayTimer))
        .Op("GetSelfNowTime", [](std::optional<bool> isSec) { return GetSelfNowTime(isSec.value_or(false)); })
        .Op("GetSynNowTime", &GetSynNowTime)
        .Op("TimerDifference", &TimerDifference)
        .Op("GetTimer", &GetTimer)
        .Op("GetSynNowDateTime", &GetSynNowDateTime)
        .Op("NowWeek", &NowWeek)
        .Op("GetZeroTime", &GetZeroTime)
        .Op("GetTodayZeroTime", &GetTodayZeroTime)
        .Op("GetThisWeekRemainDays", &GetThisWeekRemainDays)
        .Op("GetThisMonthRemainDays", &GetThisMonthRemainDays)
        .Op("CountTimeTiming", &CountTimeTiming)
        .Op("CheckTimeisMin", &CheckTimeisMin)
        .Op("GetHuifuTime", &GetHuifuTime)
        .Op("GetHuifuTimeHour", &GetHuifuTimeHour)

        .Variable("GodFightOpentimes", FieldOfInstance(&Schedule::GodFightOpentimes))
        .Variable("invitetime", FieldOfInstance(&Schedule::invitetime))
        .Variable("invitemaxtime", FieldOfInstance(&Schedule::invitemaxtime))
        .Op("GetFightRoundcd", &GetFightRoundcd)
        .Op("CheckActivityisOpen", &CheckActivityisOpen)
        .Op("GetStartResidueTime", &GetStartResidueTime)
        .Op("GetResidueTime", lua::Taking<Text, int, Text>(&GetResidueTime))
        .Op("GetCloseTime", &GetCloseTime)
        .Op("GetTimedouble", &GetTimedouble)
        .Op("GetMinutesnum", &GetMinutesnum)
        .Op("GetTimeRate", &GetTimeRate)
        .Op("GetPenglaiTimes", &GetPenglaiTimes)
        .Op("CheckInviteinfo", &CheckInviteinfo)

        .Op("GetTime", &Global::GetTime)
        .Op("GetResidueTime", lua::Taking<int64_t, Text>(&GetResidueTime))
        .Op("GetLimitFashionTime", &GetLimitFashionTime)
        .Op("GetTimeFromType", &GetTimeFromType)
        .Op("GetTimerBad", &GetTimerBad);
}

}  // namespace lantern
