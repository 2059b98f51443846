/*
 * Serves tasks, talks, guide panels and achievements to scripts through the table Database.
 * Results leave as Lua tables, as dictionaries where ToDict or AsDict is used, or as the plain
 * native value.
 */
#include "data/progress.h"
#include "config/rows/task.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

// Resets the flag and the list as a pair, so the flag can't stay raised over an emptied list.
// GetOpenGuidePanelList reads the same list.
void ResetOpenGuidePanelList() {
    Session()->showOpenGuidePanel = false;
    Session()->showOpenGuideList.Clear();
}

}  // namespace

SCRIPT_BINDINGS(Progress) {
    // GetDetailTip is answered by DataManager::GetManual, so look there when changing its content.
    // GetNormalTaskInfo needs allTaskInfo to be set before the call.
    lua::Facade(state, "Database")
        .Op("GetNormalTaskInfo", [] { return lua::ToDict(Session()->allTaskInfo->normalTaskInfo); })
        .Op("GetFirstTaskInfo", lua::AsTable(&Database::GetFirstTaskInfo))
        .Op("GetSecondTaskInfo", lua::AsTable(&Database::GetSecondTaskInfo))
        .Op("GetTalkTaskList", lua::AsTable(&Database::GetTalkTaskList))
        .Op("GetTalks", lua::AsTable(&DataManager::GetTalks))
        .Op("GetDetailTip", lua::AsTable(&DataManager::GetManual))
        .Op("GetOpenGuidePanelList", [] { return lua::ToTable(Session()->showOpenGuideList); })
        .Op("ResetOpenGuidePanelList", &ResetOpenGuidePanelList)
        .Op("GetAchieve", lua::AsDict(&Database::GetAchieve))
        .Op("GetMaxIdInAchieve", &Database::GetMaxIdInAchieve)
        .Op("GetTempStoreAchieve", lua::AsTable(&Database::GetTempStoreAchieve))
        .Op("CompleteAchieveAdd", &Database::CompleteAchieveAdd)
        .Op("GetCompleteAchieveContain", &Database::GetCompleteAchieveContain)
        .Op("GetReward", [] { return lua::ToTable(Session()->reward); })
        .Op("HaveAward", &Database::HaveAward)
        .Op("GetRoleBookUINextScore", &Database::GetRoleBookUINextScore);
}

}  // namespace lantern
