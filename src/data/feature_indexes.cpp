// Fight modes, activities, and what is shown and told.

#include "config/rows/dungeon.h"
#include "data/data_manager.h"
#include "data/grouped_index.h"

namespace lantern::DataManager {
namespace {

// In these declarations the first column is the one that rows are grouped by and that a query's
// argument is matched against. The second, where given, orders the rows within a group and so
// decides which row a position means.
constexpr GroupedIndex<ConfigSTowerFloor, &ConfigSTowerFloor::Towerid, &ConfigSTowerFloor::id> sTfloor;
constexpr GroupedIndex<ConfigSTowerReward, &ConfigSTowerReward::group, &ConfigSTowerReward::id> sTRankReward;
constexpr GroupedIndex<ConfigGodAllSelect, &ConfigGodAllSelect::pool, &ConfigGodAllSelect::id> godAllSelect;
constexpr GroupedIndex<ConfigGodRankReward, &ConfigGodRankReward::pool, &ConfigGodRankReward::id> godRankReward;
// `GetDailySignupGrid` passes its `grid` on as the key, so it is compared with `levek`.
constexpr GroupedIndex<ConfigDailySignUp, &ConfigDailySignUp::levek, &ConfigDailySignUp::id> dailySignUps;
constexpr GroupedIndex<ConfigServerStartTask, &ConfigServerStartTask::group, &ConfigServerStartTask::id>
    serverStartTasks;
// The `group` argument of `GetReward` is matched against `type`, not against a column called
// group.
constexpr GroupedIndex<ConfigStartRankReward, &ConfigStartRankReward::type, &ConfigStartRankReward::id> rankReward;
constexpr GroupedIndex<ConfigIncPrice, &ConfigIncPrice::group> buycoincost;
// This index and `manorskill` order by level instead of id, so their lists run from the lowest
// level up whatever the ids are.
constexpr GroupedIndex<ConfigGuildSkill, &ConfigGuildSkill::type, &ConfigGuildSkill::skillLevel> guildskills;
constexpr GroupedIndex<ConfigManorSkill, &ConfigManorSkill::type, &ConfigManorSkill::level> manorskill;
constexpr GroupedIndex<ConfigGuidInfo, &ConfigGuidInfo::group> guids;
constexpr GroupedIndex<ConfigTalk, &ConfigTalk::group, &ConfigTalk::id> talks;
// Keyed by `system`, which is what `GetManual` takes as its `group`.
constexpr GroupedIndex<ConfigManual, &ConfigManual::system, &ConfigManual::id> manual;
constexpr GroupedIndex<ConfigChatEmoji, &ConfigChatEmoji::group, &ConfigChatEmoji::id> chatEmojis;
constexpr GroupedIndex<ConfigNpc, &ConfigNpc::type> cityNpc;

constexpr int cityNpcType = 0;

}  // namespace

// Walks the chapter table on each call, because a chapter holds its dungeons as a list in `dun`
// and not as one value to group by. Elite chapters have a table of their own, which is not
// searched, so an elite dungeon's id would be taken for a normal one.
int GetChapter(int id) {
    for (const auto& chapter : ConfigChapter::All()) {
        if (chapter->dun.Contains(id)) return chapter->id;
    }
    return 0;
}

Group<ConfigSTowerFloor> GetStowerFloor(int group) {
    return sTfloor.Get(group);
}

Group<ConfigSTowerReward> GetSTowerReward(int group) {
    return sTRankReward.Get(group);
}

// `reset` is a place counted from 0 among the pool's rows in order of id. For rows with the ids 4,
// 7 and 9, a `reset` of 1 gives row 7, and 3 gives null.
ConfigGodAllSelect::Ptr GetGodAllSelect(int pool, int reset) {
    return godAllSelect.AtPosition(pool, reset);
}

Group<ConfigGodRankReward> GetGodRankReward(int pool) {
    return godRankReward.Get(pool);
}

Group<ConfigDailySignUp> GetDailySignupGrid(int grid) {
    return dailySignUps.Get(grid);
}

Group<ConfigServerStartTask> GetServerStartTask(int group) {
    return serverStartTasks.Get(group);
}

Group<ConfigStartRankReward> GetReward(int group) {
    return rankReward.Get(group);
}

Group<ConfigIncPrice> GetCost(int group) {
    return buycoincost.Get(group);
}

Group<ConfigGuildSkill> Getguildskills(int type) {
    return guildskills.Get(type);
}

Group<ConfigManorSkill> GetManorSkill(int type) {
    return manorskill.Get(type);
}

Group<ConfigGuidInfo> GetGuidInfoList(int group) {
    return guids.Get(group);
}

Group<ConfigTalk> GetTalks(int group) {
    return talks.Get(group);
}

Group<ConfigManual> GetManual(int group) {
    return manual.Get(group);
}

// Answers the keys of the emoji index, and each of them can be passed to `GetEmojis`.
List<int> GetEmojitabs() {
    return chatEmojis.GetKList();
}

Group<ConfigChatEmoji> GetEmojis(int group) {
    return chatEmojis.Get(group);
}

// Returns a plain list where the other group queries return an optional, so callers have no absent
// group to test for.
List<ConfigNpc::Ptr> GetCityNpc() {
    return cityNpc.SafeGet(cityNpcType);
}

}  // namespace lantern::DataManager
