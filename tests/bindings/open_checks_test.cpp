/*
 * Checks when features, shops and plays are open, and how numbers and icon names are converted.
 * Tests put in the rules as config rows, set the clock through SetNow and ask CommonFunManager
 * from a script. Two things carry over between calls: the clock stays where it was last set, and a
 * gate that fails on level leaves that level in PlayerNeedLevel.
 */
#include "config/rows/play.h"
#include "config/rows/shop.h"
#include "config/rows/social.h"
#include "config/rows/text.h"
#include "core/change_game.h"
#include "features/common/server_time.h"
#include "model/guild.h"
#include "model/task.h"
#include "platform/device/clock.h"
#include "support/game/script_world.h"

namespace lantern {
namespace {

class CommonChecks : public ScriptWorldTest {
protected:
    /// Scripts get the facade as `C`, and `Hours` to show a time as hours since the last midnight.
    CommonChecks() {
        state.SetGlobal("C", state.Global<lua::Table>("CommonFunManager"));
        // Capturing this rather than the value of midnight lets the function follow later calls of
        // SetNow.
        state.SetGlobal("Hours", [this](int64_t time) { return time == 0 ? 0 : (time - midnight) / hourMs; });
    }

    /// Moves to a time in the week of Monday 2024-03-04.
    void SetNow(int weekday, int hour, int minute, int millisecond = 0) {
        midnight = DateTime{2024, 3, 3 + weekday}.Stamp(scheduleZone);
        Clock::Instance().SetNow(midnight + hour * hourMs + minute * minuteMs + millisecond);
    }

    int64_t midnight = 0;
};

TEST_F(CommonChecks, GatesLeaveTheMissingLevel) {
    session->player->CurDungeonID = 102;
    PutRows<ConfigSystemOpen>({{.id = 8, .open = 31}, {.id = 9, .open = 30, .taskid = 10, .dunid = 102}});
    PutRow(ConfigShopGroup{.id = 1, .oparam = 40});
    PutRows<ConfigPlay>({{.id = 1, .level = 50}, {.id = 2, .beforeId = 10}, {.id = 3, .beforeDun = 103}});
    // A gate that passes leaves PlayerNeedLevel alone: gate 9 is met at level 30, and the 31 from
    // gate 8 still stands.
    ExpectValues({{"{C.OpenUIbyID(8, true), C.OpenUIbyID(9), Database.game.PlayerNeedLevel}", "{false, true, 31}"},
                  {"{C.CheckShopOpen(1), Database.game.PlayerNeedLevel}", "{false, 40}"},
                  {"{C.CheckPlayUnlock(1, nil), Database.game.PlayerNeedLevel}", "{false, 50}"},
                  {"{C.CheckPlayUnlock(2), C.CheckPlayUnlock(3)}", "{false, false}"},
                  {"{C.CheckTaskDun(1), C.CheckTaskDun(99), C.CheckGuildPost(3)}", "{true, false, false}"}});

    session->allTaskInfo->normalTaskInfo.Set(10, Hold(TaskInfo{.state = 1}));
    ExpectValues({{"{C.CheckPlayUnlock(2), C.CheckTaskComplete(9), C.CheckTaskComplete(11)}", "{true, true, false}"}});
}

TEST_F(CommonChecks, GuildPlaysNeedAGuildAndTheFortressItsLevel) {
    PutRows<ConfigPlay>({{.id = 14, .isarmy = 1}, {.id = 15, .isarmy = 1}});
    PutGlobals({{26012, 3}});
    const char* unlocked = "{C.CheckPlayUnlock(14), C.CheckPlayUnlock(15)}";
    ExpectValues({{unlocked, "{false, false}"}});
    session->player->guiId = 1;
    // Being in a guild is enough for play 14, but 15 also wants the guild at level 3, the value of
    // global 26012.
    session->myguildInfo->info = Hold(GuildInfo{.level = 2});
    ExpectValues({{unlocked, "{true, false}"}});
    session->myguildInfo->info->level = 3;
    ExpectValues({{unlocked, "{true, true}"}});
}

TEST_F(CommonChecks, PlaysOpenInTheirDailyWindows) {
    PutRows<ConfigPlay>({{.id = 1, .weekOpen = {1, 2, 0, 0, 0, 0, 0}, .openTime = {"0", "19:00:00"}, .keep = 60},
                         {.id = 2, .weekOpen = {0, 0, 0, 0, 0, 0, 0}, .level = 31}});
    // Kind 1 accepts days marked 1 or 2, kind 2 those marked 2 and kind 3 those marked 1. The
    // window takes in its end second: 60 minutes from 19:00 last until 20:00:00.999.
    const char* checks = "{C.CheckPlayOpen(1, 1), C.CheckPlayOpen(1, 2), C.CheckPlayOpen(1, 3, nil)}";
    for (const auto& [weekday, hour, millisecond, expected] : {std::tuple{1, 19, -1, "{false, false, false}"},
                                                               {1, 19, 0, "{true, false, true}"},
                                                               {1, 20, 999, "{true, false, true}"},
                                                               {1, 20, 1000, "{false, false, false}"},
                                                               {2, 19, 0, "{true, true, false}"},
                                                               {3, 19, 0, "{false, false, false}"}}) {
        SetNow(weekday, hour, 0, millisecond);
        ExpectValues({{checks, expected}});
    }
    // The clock still stands on Wednesday at 19:00. For a play id the end is a time stamp, here
    // 20:00; for a start and a length it is the time left, 18:59 minus 19:00, or -60000 ms. Thirty
    // minutes from 18:30 end at this very moment and still count as open.
    ExpectValues({{"{C.CheckPlayOpen(2, 1), C.CheckPlayOpen(2, 3)}", "{true, false}"},
                  {"Hours(C.GetPlayOverTime(1))", "20"},
                  {"C.GetPlayOverTime('18:00:00', 59)", "-60000"},
                  {"{C.CheckPlayOpen('18:30:00', 30), C.CheckPlayOpen('0', 9999)}", "{true, false}"}});
}

TEST_F(CommonChecks, TheFortressKeepsItsOwnSchedule) {
    // 1440 minutes from 18:00 carry the fortress over midnight, so it is open on Wednesday and
    // Saturday until 18:00 although those days are marked 0. Hours counts from the midnight of the
    // current day: on Tuesday, 42 means Wednesday at 18:00.
    PutRow(ConfigPlay{.id = 15, .weekOpen = {2, 1, 0, 2, 1, 0, 0}, .openTime = {"18:00:00", "0"}, .keep = 1440});
    const char* schedule =
        "{C.CheckPlayOpenThisDay(15, 1), C.CheckPlayOpen(15, 1), Hours(C.GetPlayOverTime(15)), "
        "Hours(C.GetPlayApplyOverTime(15))}";
    for (const auto& [weekday, hour, minute, expected] : {std::tuple{1, 19, 0, "{true, false, 0, 42}"},
                                                          {2, 17, 59, "{true, false, 42, 18}"},
                                                          {5, 18, 0, "{true, true, 42, 18}"},
                                                          {3, 17, 58, "{true, true, 18, 0}"},
                                                          {6, 17, 59, "{false, true, 18, 0}"},
                                                          {6, 18, 1, "{false, false, 18, 0}"},
                                                          {7, 12, 0, "{false, false, 0, 0}"}}) {
        SetNow(weekday, hour, minute);
        ExpectValues({{schedule, expected}});
    }
}

TEST_F(CommonChecks, NumbersAndIcons) {
    PutRow(ConfigUIText{.id = 1848, .text = "w", .Changetip = "W"});
    PutRows<ConfigFriendHeat>(
        {{.id = 1, .level = 1}, {.id = 2, .level = 2, .upExp = 50}, {.id = 3, .level = 3, .upExp = 90}});
    // 1234567 is cut to 123 whole ten thousands, followed by the text of row 1848. Getbitnum lists
    // the lowest bit first. Bit numbers wrap at 32: 33 sets bit 1, and -1 sets the sign bit, for
    // which BinarySwitch answers false. Heat 50 reaches level 2 and comes with the next threshold,
    // 90; the top level repeats its own.
    ExpectValues({{"{C.GetTenThousandNum(999999), C.GetTenThousandNum(1234567)}", R"({"999999", "123w"})"},
                  {"{C.GetIDType(9999), C.GetIDTypeEx(40001)}", "{0, 4}"},
                  {"C.Getbitnum(5, 4)", "{1, 0, 1, 0}"},
                  {"{C.SetIntValue(1, 2), C.SetBinarySwitch(1, 33), C.SetIntValue(0, -1), C.BinarySwitch(-1, -1)}",
                   "{5, 3, -2147483648, false}"},
                  {"{C.GetFriendRelationInfo(50), C.GetFriendRelationInfo(999)}", "{{2, 90}, {3, 90}}"},
                  {"C.IsIconToChange('heroicon/20050')", R"("heroicon/20050")"}});
    SetChangeGame(true);
    // Hero 20050 becomes 20001 while 20100 keeps its id, and a name without a slash is left alone.
    ExpectValues({{"C.IsIconToChange('heroicon/20050')", R"("heroicon/Nova_20001")"},
                  {"C.IsIconToChange('heroIcon/20100')", R"("heroIcon/Nova_20100")"},
                  {"C.IsIconToChange('equipIcon/4001')", R"("equipIcon/4001_s")"},
                  {"C.IsIconToChange('heroicon')", R"("heroicon")"}});
}

}  // namespace
}  // namespace lantern
