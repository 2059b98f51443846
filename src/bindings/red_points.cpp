/*
 * Lets scripts ask which parts of the interface should show a red point, such as cards, friends,
 * guild, dungeons and daily tasks, through the table Database. The rules themselves stay in native
 * code, and scripts only call them. One entry is a lambda that reads the marks of a tab from the
 * session.
 */
#include "data/red_points.h"
#include "data/red_rules.h"
#include "data/reward_red_rules.h"
#include "data/session.h"
#include "model/activity.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(RedPoints) {
    // GetCardRedPoint and GetCardRedPointTable run the same function, the second with its result
    // turned into a Lua table. CheckOpenServerRed goes through lua::Taking to choose the overload
    // with a single int. SetOpenServerDatared is wrapped in lua::AsTable, so it returns data to
    // the script despite its name. GetOpenServerDatared looks datanum up in tabReds, which
    // requires ServerStartHomeinfo to be set.
    lua::Facade(state, "Database")
        .Op("SetRedbool", &Database::SetRedbool)
        .Op("GetRedbool", &Database::GetRedbool)
        .Op("RefreshRedStateDic", &Database::RefreshRedStateDic)
        .Op("CheckRoleBookUIRedState", &Database::CheckRoleBookUIRedState)
        .Op("CheckRoleBookUIHaveAward", &Database::CheckRoleBookUIHaveAward)
        .Op("CheckConstellationUp", &Database::CheckConstellationUp)
        .Op("FaZhenRedPoint", &Database::FaZhenRedPoint)
        .Op("CheckPetPackRed", &Database::CheckPetPackRed)
        .Op("GetCardRedPoint", &Database::GetCardRedPoint)
        .Op("GetCardRedPointTable", lua::AsTable(&Database::GetCardRedPoint))
        .Op("ShowTitleRed", &Database::ShowTitleRed)
        .Op("CheckLocalFriendAddRedState", &Database::CheckLocalFriendAddRedState)
        .Op("CheckOtherFriendAddRedState", &Database::CheckOtherFriendAddRedState)
        .Op("CheckFriendAddRedState", &Database::CheckFriendAddRedState)
        .Op("CheckFriendUIRedState", &Database::CheckFriendUIRedState)
        .Op("GuildApplysRedPoint", &Database::GuildApplysRedPoint)
        .Op("GuildSkillRedPoint", &Database::GuildSkillRedPoint)
        .Op("GuildXianBaoRedPoint", &Database::GuildXianBaoRedPoint)
        .Op("GuildWelfareRedPoint", &Database::GuildWelfareRedPoint)
        .Op("CheckBoxOpenNew", &Database::CheckBoxOpenNew)
        .Op("CheckBoxOpenEliteNew", &Database::CheckBoxOpenEliteNew)
        .Op("CheckDungeonUIRedState", &Database::CheckDungeonUIRedState)
        .Op("CheckEliteDungeonUIRedState", &Database::CheckEliteDungeonUIRedState)
        .Op("CheckOpenServerRed", lua::Taking<int>(&Database::CheckOpenServerRed))
        .Op("SetOpenServerDatared", lua::AsTable(&Database::SetOpenServerDatared))
        .Op("GetOpenServerDatared",
            [](int datanum) { return lua::ToTable(Session()->ServerStartHomeinfo->tabReds.At(datanum)); })
        .Op("GetAchieveRedPoint", lua::AsTable(&Database::GetAchieveRedPoint))
        .Op("GetPointLevel", &Database::GetPointLevel)
        .Op("CheckVipScoreGet", &Database::CheckVipScoreGet)
        .Op("DailyTaskRedPoint", &Database::DailyTaskRedPoint);
}

}  // namespace lantern
