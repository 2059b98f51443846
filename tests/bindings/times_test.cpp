/*
 * Checks the time functions that scripts use: calendar marks, formatted dates, countdowns, daily
 * windows and regeneration. Each test runs for two device time zones, and unless it branches on
 * the zone it expects the same answer in both. The fixture sets the device clock and the server
 * clock to the same instant and puts short texts for the units, so expected strings show which
 * text was used. Stamps are in milliseconds, and most expectations start from noon on Wednesday, 6
 * March 2024 in UTC+8.
 */
#include "config/rows/text.h"
#include "core/change_game.h"
#include "core/global.h"
#include "features/common/server_time.h"
#include "model/team_room.h"
#include "platform/device/clock.h"
#include "support/game/script_world.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;

/// Runs on a device in UTC+8 and on one in UTC. Scripts get the facade as `C`, and `At` to show a time in UTC+8.
class Times : public ScriptWorldTest, public testing::WithParamInterface<int> {
protected:
    Times() {
        // The device zone changes with the parameter, while the instant set in the next line does
        // not.
        Clock::Instance().SetTimeZone(std::chrono::hours(GetParam()));
        SetNow({2024, 3, 6, 12});
        state.SetGlobal("C", state.Global<lua::Table>("CommonFunManager"));
        state.SetGlobal("now", world::now);
        // The offset is fixed at 8 hours, so shown times do not depend on the device or on the
        // server's zone.
        state.SetGlobal("At", [](int64_t stamp) { return DateTime::At(stamp, 8h).ToString("MM-dd HH:mm:ss"); });
        for (const auto& [id, text] : {std::pair{2210, "d"},
                                       {5205, "h"},
                                       {5206, "m"},
                                       {5207, "s"},
                                       {5407, "Y"},
                                       {5408, "M"},
                                       {5409, "D"},
                                       {2333, "seen "},
                                       {4138, "{0} min"},
                                       {4139, "{0} hr"},
                                       {4140, "{0} dy"},
                                       {8009, "{0} days"},
                                       {8010, "{0}h{1}"}}) {
            // The star marks the alternative text, so an expected string reveals which of the two
            // was read.
            PutRow(ConfigUIText{.id = id, .text = text, .Changetip = std::string("*") + text});
        }
    }

    static void SetNow(const DateTime& inUtc8) {
        // `inUtc8` is a wall time in UTC+8. Moving both clocks together leaves the zone as the one
        // difference between device and server.
        Clock::Instance().SetNow(inUtc8.Stamp(8h));
        ServerClock::Instance().Synchronise(inUtc8.Stamp(8h));
    }
};
// Runs the whole suite twice, for offsets of 8 and 0 hours.
INSTANTIATE_TEST_SUITE_P(DeviceZones, Times, testing::Values(8, 0));

TEST_P(Times, TheFacadeIsItsOwnInstance) {
    // Functions can be called on the instance with a colon or a dot, so an instance passed as the
    // first argument must not shift the others.
    ExpectValues({{"C.Instance:GetSynNowTime() == now", "true"},
                  {"C.Instance:TimerDifference(now - 5)", "5"},
                  {"C.Instance.TimerDifference(now - 5)", "5"},
                  {"C.Instance.mSysTime == C.mSysTime", "true"}});
    // Writing through the instance must reach the value that the C++ side uses, which the next
    // line sees as a clock 7 ms ahead.
    EXPECT_EQ(ScriptError("C.Instance.mTimeVal = C.mTimeVal + 7"), "");
    EXPECT_EQ(CommonFunManager::GetSynNowTime(), world::now + 7);
    ExpectScriptErrors({{"C.TimerDifference({}, 5)", "expected (integer), got (table, number)"}});
}

TEST_P(Times, MarksOfTheCalendar) {
    // `GetThisMonthRemainDays` returns a stamp, the start of the next month, not a number of days.
    // `GetZeroTime` takes whole days off in either direction: two days and 5 ms ahead becomes 5 ms
    // ahead, one day and 5 ms back becomes 5 ms back.
    ExpectValues({{"C.NowWeek()", "3"},
                  {"At(C.GetTodayZeroTime())", R"("03-06 00:00:00")"},
                  {"At(C.CountTimeTiming())", R"("03-11 00:00:00")"},
                  {"At(C.GetThisMonthRemainDays())", R"("04-01 00:00:00")"},
                  {"C.GetZeroTime(now + 2 * C.OneDayTimer + 5) - now", "5"},
                  {"C.GetZeroTime(now - C.OneDayTimer - 5) - now", "-5"},
                  {"{C.GetTimer(1, now - 1999, 60), C.GetTimer(1, now, 0)}", "{60, 0}"},
                  {"C.GetSynNowDateTime():ToString('ddd d MMMM yy, h tt')", R"("Wed 6 March 24, 12 PM")"}});
    // Sunday the 10th leads to the next day, but Monday the 11th to the 18th, a full week on. The
    // last two cases cross the end of February, in a leap year and in 2100, which is not one.
    for (const auto& [day, nextWeek, nextMonth] : {std::tuple{DateTime{2024, 3, 10, 12}, 11, 4},
                                                   {DateTime{2024, 3, 11, 12}, 18, 4},
                                                   {DateTime{2024, 2, 29, 12}, 4, 3},
                                                   {DateTime{2100, 2, 28, 12}, 1, 3}}) {
        SetNow(day);
        EXPECT_EQ(Global::StampToDateTime(CommonFunManager::GetThisWeekRemainDays()).Day, nextWeek);
        EXPECT_EQ(CommonFunManager::GetThisMonthRemainDays(), (DateTime{day.Year, nextMonth, 1}.Stamp(8h)));
    }
}

TEST_P(Times, WeekdaysFollowTheDeviceAndDatesTheServer) {
    // At 03:00 in UTC+8 it is still 19:00 on Tuesday in UTC, so the two devices disagree about the
    // weekday.
    SetNow({2024, 3, 6, 3});
    EXPECT_EQ(CommonFunManager::NowWeek(), GetParam() == 8 ? 3 : 2);
    EXPECT_EQ(Global::GetTime(world::now + 50, "yyyy/MM/dd 'at' HH:mm:ss.fff"),
              GetParam() == 8 ? "2024/03/06 at 12:00:00.050" : "2024/03/06 at 04:00:00.050");
    // `now` is still noon in UTC+8, which is 23:00 on 5 March at UTC-5. The clock itself stands at
    // 14:00 on that day, whose midnight is 13:00 in UTC+8.
    Global::SetTimeZone(-5);
    ExpectValues({{"C.GetTimeFromType(now, '')", R"("2024Y3M5D 23:00:00")"},
                  {"C.GetTimeFromType(now, 't')", R"x("2024.3.5(23:00:00)")x"},
                  {"C.GetTimeFromType(now, 'y:m:d:h')", R"("2024Y3M5D : ")"},
                  {"C.GetTimeFromType(now, 'tian:shi:fen')", R"("seen 5 dy")"},
                  {"C.GetTimeFromType(now, 'other')", R"("")"},
                  {"At(C.GetTodayZeroTime())", R"("03-05 13:00:00")"}});
    ExpectScriptErrors({{"C.GetTimeFromType(2^62, '')", "outside the calendar"}});
}

TEST_P(Times, RegenerationGoesByUtc8OnAnyDevice) {
    // The clock stands ten minutes past the given hour. `GetHuifuTime` goes to the next even hour
    // but stops one second short of midnight. `GetHuifuTimeHour(3)` goes from 08:10 to 09:00, and
    // a step of 5 from 20:10 would pass 24:00 and ends at midnight.
    for (const auto& [hour, call, expected] : {std::tuple{0, "GetHuifuTime()", "03-06 02:00:00"},
                                               {13, "GetHuifuTime()", "03-06 14:00:00"},
                                               {23, "GetHuifuTime()", "03-06 23:59:59"},
                                               {8, "GetHuifuTimeHour(3)", "03-06 09:00:00"},
                                               {20, "GetHuifuTimeHour(5)", "03-07 00:00:00"},
                                               {22, "GetHuifuTimeHour(1)", "03-07 00:00:00"}}) {
        SetNow({2024, 3, 6, hour, 10});
        ExpectValues({{fmt::format("At(C.{})", call), fmt::format("\"{}\"", expected)}});
    }
}

TEST_P(Times, CountdownsAndDurations) {
    // One day, 2 hours, 3 minutes and 4 seconds ahead, with a different number for each unit so
    // that a swapped one shows.
    state.SetGlobal("far", world::now + dayMs + 2 * hourMs + 3 * minuteMs + 4 * secondMs);
    // 'miao' folds the day into the hours, 24 + 2 = 26, while 'fen' drops the hours altogether.
    // `GetLimitFashionTime` rounds days up, so 26 hours make 2 days, but cuts milliseconds first:
    // 86400999 ms is still 1 day. `GetTimerBad` shows nothing below one second and at least 1 min
    // from 30 seconds.
    ExpectValues({{"C.GetResidueTime(far, 'miao')", R"("26:03:04")"},
                  {"C.GetResidueTime(far, 'fen')", R"("03:04")"},
                  {"C.GetResidueTime(far, 'other')", R"("02:03:04")"},
                  {"C.GetResidueTime(far, 'date')", R"("1d02h03m04s")"},
                  {"C.GetResidueTime(far, 'day:hour:fen')", R"("1 days02h03")"},
                  {"C.GetResidueTime(now + 90000, 'date')", R"("00h01m30s")"},
                  {"C.GetResidueTime(now + 90000, 'day:hour:fen:miao')", R"("0d 00:01:30")"},
                  {"C.GetResidueTime(now + 86399999, 'day')", R"("0")"},
                  {"{C.GetResidueTime(now, 'miao'), C.GetResidueTime(now, 'date'), C.GetResidueTime(0, 'x')}",
                   R"({"00:00:00", "", "00:00"})"},
                  {"C.GetLimitFashionTime(far)", R"("2 days")"},
                  {"C.GetLimitFashionTime(now + 86400999)", R"("1 days")"},
                  {"C.GetLimitFashionTime(now + 86340000)", R"("23h59")"},
                  {"C.GetLimitFashionTime(0)", R"("00h00")"},
                  {"{C.GetTimerBad(999, 0), C.GetTimerBad(30000, 1), C.GetTimerBad(7200000, 0)}",
                   R"({"", "1 min", "seen 2 hr"})"}});
    SetChangeGame(true);
    // Both now use the alternative texts. With 0 the star appears once, before "seen ", and not
    // again before the number.
    ExpectValues({{"{C.GetTimerBad(30000, 0), C.GetTimerBad(86400000, 1)}", R"({"*seen 1 min", "*1 dy"})"}});
}

TEST_P(Times, DailyWindows) {
    // An activity that has not begun gives "0", and one whose end is reached gives "00:00:00". The
    // start itself counts as open. With a start and a length in minutes, `GetResidueTime` gives
    // the full length before the start, 65 minutes as 01:05:00, and the rest during it: 11:30 plus
    // 45 minutes leaves 15:00. `GetCloseTime` writes exact midnight as 24:00:00 but wraps beyond
    // it.
    ExpectValues({{"C.CheckActivityisOpen('12:00:01', '13:00:00')", R"("0")"},
                  {"C.CheckActivityisOpen('12:00:00', '13:00:00')", R"("01:00:00")"},
                  {"C.CheckActivityisOpen('10:00:00', '12:00:00')", R"("00:00:00")"},
                  {"C.GetStartResidueTime('12:01:00', 'fen')", R"("01:00")"},
                  {"C.GetStartResidueTime('12:00:00', 'fen')", R"("00:00:00")"},
                  {"C.GetResidueTime('13:00:00', 65, 'fen')", R"("01:05:00")"},
                  {"C.GetResidueTime('11:30:00', 45, 'fen')", R"("15:00")"},
                  {"C.GetResidueTime('11:00:00', 45, 'fen')", R"("00:00:00")"},
                  {"{C.GetCloseTime('23:30', 30), C.GetCloseTime('23:30:00', 90)}", R"({"24:00:00", "01:00:00"})"},
                  {"C.GetTimedouble(3, '00:01:00') == 0.3333", "true"},
                  {"C.GetTimeRate(now + 1000000) == 0.6667", "true"},
                  {"{C.GetMinutesnum('02:00:30'), C.GetMinutesnum('02:01:00')}", "{2, 3}"},
                  {"At(C.GetFightRoundcd(1))", R"("03-06 12:00:03")"},
                  {"At(C.GetFightRoundcd(2))", R"("03-06 19:20:03")"}});
    // This is the exact moment expected of round 2 above, and it already counts as reached, so
    // both rounds give 0.
    SetNow({2024, 3, 6, 19, 20, 3});
    ExpectValues({{"{C.GetFightRoundcd(1), C.GetFightRoundcd(2)}", "{0, 0}"}});
    // Seconds are required here, although `GetCloseTime` accepts '23:30'.
    ExpectScriptErrors({{"C.GetStartResidueTime('12:00', 'fen')", R"("12:00" is not a time of day)"}});
}

TEST_P(Times, FortressAttemptsRunOutAndInvitationsAge) {
    // The full number of attempts, which the first and third days expect again.
    PutGlobals({{30028, 10}});
    for (const auto& [day, attempts] : {std::pair{DateTime{2018, 1, 8, 4}, "10"},
                                        {DateTime{2018, 1, 15, 6}, "7"},
                                        {DateTime{2018, 2, 4, 6}, "10"},
                                        {DateTime{2019, 1, 1, 6}, "0"}}) {
        SetNow(day);
        ExpectValues({{"C.GetPenglaiTimes('05:00:00')", attempts}});
    }
    session->inviteInfo = {Hold(InviteInfo{.pid = 1}), Hold(InviteInfo{.pid = 2})};
    // After six calls one invitation is gone and the other still has time 0, so it did not age
    // while the first ran out.
    EXPECT_EQ(ScriptError("for i = 1, 6 do C.CheckInviteinfo() end"), "");
    // Stops the test here if the count is wrong, since the next line indexes the list.
    ASSERT_EQ(session->inviteInfo.Count(), 1);
    EXPECT_EQ(session->inviteInfo[0]->time, 0);
}

}  // namespace
}  // namespace lantern
