/*
 * Decides whether a reward is ready to be claimed: star boxes, open-server tasks, achievements,
 * VIP goals and daily chests. Small helpers weigh one item's progress against its config threshold
 * and its claimed mark, and the public functions run them over the session's data. Some functions
 * do more than answer: GetAchieveRedPoint, CheckVipScoreGet and DailyTaskRedPoint write their
 * flags through SetRedbool, and SetOpenServerDatared keeps its list in the session. GetPointLevel
 * also moves the session's point level, so even a mere query for achievements changes state.
 */
#include "data/reward_red_rules.h"

#include <algorithm>
#include <array>

#include "config/rows/dungeon.h"
#include "config/rows/global.h"
#include "config/rows/ranking.h"
#include "config/rows/task.h"
#include "config/rows/vip.h"
#include "data/data_manager.h"
#include "data/progress.h"
#include "data/red_points.h"
#include "data/session.h"
#include "model/activity.h"
#include "model/dungeon.h"
#include "model/task.h"
#include "model/vip.h"
#include "net/messages/task.pb.h"

namespace lantern::Database {
namespace {

// The rows of ConfigGlobal with the stars that a chapter's boxes need. The first chapter has only one box.
constexpr int firstChapterBoxId = 7011;
constexpr int silverBoxId = 7006;
constexpr int goldBoxId = 7007;

constexpr int openServerPageCount = 4;
constexpr int openServerShopPage = 3;

constexpr int achievementTypeCount = 4;
constexpr int collectionType = 4;
constexpr int stayUnderGoal = 28;  // such as a rank

constexpr int vipRewardCount = 6;
constexpr std::array dailyChestScores{30, 70, 100};

bool IsBoxClosed(const DungeonInfoManager& progress, int chapter, int box) {
    // Claimed boxes are listed as chapter and box joined by a hyphen, with boxes counted from 0:
    // "3-1" is the second box of chapter 3.
    return !progress.starRewardList.Contains(fmt::format("{}-{}", chapter, box));
}

// Serves both the normal and the elite chapters, whose rows share the fields `id` and `dun`.
template <class Chapter>
bool HasStarBoxReady(const DungeonInfoManager& progress) {
    return std::ranges::any_of(Chapter::All(), [&](const auto& chapter) {
        int stars = 0;
        for (int dungeon : chapter->dun) {
            // A dungeon not yet played has no entry and adds no stars.
            if (const auto played = progress.DungeonInfoDic.ValueOr(dungeon)) stars += played->star;
        }
        const auto isReady = [&](int box, int starsId) {
            return stars >= GlobalParam(starsId) && IsBoxClosed(progress, chapter->id, box);
        };
        // The conditional binds more loosely than `||`, so both boxes belong to the other
        // chapters. If the silver box of chapter 3 is claimed, the gold one can still light the
        // point.
        return chapter->id == 1 ? isReady(0, firstChapterBoxId) : isReady(0, silverBoxId) || isReady(1, goldBoxId);
    });
}

/// The server need not list every task.
bool HasFinishedOpenServerTask(int group) {
    // `rows` can be null, which counts as no finished task.
    const auto rows = DataManager::GetServerStartTask(group);
    return rows && std::ranges::any_of(*rows, [](const auto& row) {
               const auto task = Session()->ServerStartHomeinfo->infosdic.ValueOr(row->id);
               return task && task->state == TaskState::finished;
           });
}

bool IsClaimable(const AchieveTask& task, const ConfigAchieveTask& goal) {
    if (goal.type == collectionType) {
        // Ids of 0 or less only fill up the list: {11, 12, 0} asks for two entries. The test
        // compares counts and does not match the ids.
        const auto wanted = std::ranges::count_if(goal.param, [](int id) { return id > 0; });
        return task.param.Count() >= wanted && task.last == 0;
    }
    // For such a goal smaller is better, and the value stands in place 1: with a goal of 10, an 8
    // is enough. Without that entry the goal is not reached. Other goals compare place 0 upwards.
    const bool reached = goal.finish == stayUnderGoal ? task.param.HasIndex(1) && task.param[1] <= goal.param[1]
                                                      : task.param[0] >= goal.param[0];
    return reached && task.last != 1;
}

/// A task that has been claimed has a negative progress.
bool HasFinishedVipTask(const VipInfo& vip) {
    for (int i = 0; i < vip.task.Count(); ++i) {
        // The list counts from 0 and the config rows from 1, so place 0 is judged by row 1.
        if (vip.task[i] >= 0 && vip.task[i] >= ConfigVipTask::Get(i + 1)->param) return true;
    }
    return false;
}

/// The last reward waits until all the others have been claimed.
bool HasVipScoreReward(const ConfigVipScore& rewards, int score, int claimedBits) {
    bool earlierClaimed = true;
    for (int i = 0; i < vipRewardCount; ++i) {
        // Bit i marks reward i as claimed; the shift is done before the `&`. A value of 5, binary
        // 101, means that rewards 0 and 2 are claimed.
        if (claimedBits >> i & 1) continue;
        // The first unclaimed reward within the score decides. With bits 0 to 4 set, the last
        // reward is ready once its score is reached. If reward 4 is unclaimed and still out of
        // reach, `earlierClaimed` turns false and holds the last one back.
        if (rewards.reward[i].z <= score) return i < vipRewardCount - 1 || earlierClaimed;
        earlierClaimed = false;
    }
    return false;
}

bool HasDailyChestReady(const DailyTaskInfo& daily) {
    for (size_t chest = 0; chest < daily.receive.size(); ++chest) {
        // Chests beyond the third use the last score: chest index 3 is cut to 2 and needs 100.
        const int needed = dailyChestScores[std::min(chest, dailyChestScores.size() - 1)];
        if (daily.receive[chest] == 0 && daily.score >= needed) return true;
    }
    return false;
}

}  // namespace

bool CheckBoxOpenNew(int chapterid, int boxstate) {
    return IsBoxClosed(*Session()->dungeonInfo, chapterid, boxstate);
}

bool CheckBoxOpenEliteNew(int chapterid, int boxstate) {
    return IsBoxClosed(*Session()->eliteDungeonInfo, chapterid, boxstate);
}

bool CheckDungeonUIRedState() {
    return HasStarBoxReady<ConfigChapter>(*Session()->dungeonInfo);
}

bool CheckEliteDungeonUIRedState() {
    return HasStarBoxReady<ConfigEliteChapter>(*Session()->eliteDungeonInfo);
}

bool CheckRoleBookUIHaveAward() {
    return WaitingScoreReward() != nullptr;
}

List<bool> CheckOpenServerRed(int datanum) {
    const auto pages = ConfigServerStart::Get(datanum)->pages;
    // Place 0 sums up the whole, and page p stands at place p + 1.
    auto red = List<bool>::Filled(1 + openServerPageCount);
    for (int page = 0; page < pages.Count(); ++page) {
        const int group = pages[page].value;
        // A group of 0 means a page without tasks, and the shop page is passed over even if it has
        // a group.
        if (group != 0 && page != openServerShopPage && HasFinishedOpenServerTask(group)) red[page + 1] = true;
    }
    // Place 0 is still false at this point, so the search speaks for the pages alone.
    red[0] = red.Contains(true);
    return red;
}

List<bool> SetOpenServerDatared(int datanum) {
    return Session()->ServerStartHomeinfo->tabReds.Set(datanum, CheckOpenServerRed(datanum));
}

List<bool> GetAchieveRedPoint() {
    const auto session = Session();
    auto red = List<bool>::Filled(achievementTypeCount + 1);
    for (const auto& task : session->achieve) {
        // Once all four types are lit no further task can change the result.
        if (std::count(red.begin(), red.begin() + achievementTypeCount, true) == achievementTypeCount) break;
        const auto goal = ConfigAchieveTask::Get(task->cfg);
        // Types count from 1, so type 4 stands at place 3. A type already lit is not judged again.
        const bool alreadyRed = red.HasIndex(goal->type - 1) && red[goal->type - 1];
        if (!alreadyRed && IsClaimable(*task, *goal)) red[goal->type - 1] = true;
    }
    // The place after the types is for the rewards for total points.
    red[achievementTypeCount] = GetPointLevel() != 0;

    // The result is kept twice, in the session's own mark and in the flag, and the two must agree.
    session->IsJudgeAchieveRed = red.Contains(true);
    SetRedbool(RedEnum::Achievered, session->IsJudgeAchieveRed);
    return red;
}

int GetPointLevel() {
    const auto session = Session();
    for (const auto& row : ConfigAchieveCount::All()) {
        // Passes over rows beyond the player's points. Claimed rows move `pointLevel` on, and the
        // first unclaimed one is returned. With 50 points, rows at 20, 40 and 60 and only row 1
        // claimed, `pointLevel` becomes 2 and the result is 2; with rows 1 and 2 claimed they are
        // 3 and 0.
        if (row->point > session->point) continue;
        if (!session->reward.Contains(row->id)) return row->id;
        session->pointLevel = row->id + 1;
    }
    return 0;
}

bool CheckVipScoreGet() {
    const int level = Session()->player->vip;
    const auto vip = Session()->VipInfo;
    // The goal is the next level; at the top, where no such row exists, it is the present one.
    const auto goal = ConfigVip::Get(ConfigVip::Find(level + 1) ? level + 1 : level);
    const int claimedBits = vip->reward[goal->id - 1];
    // At the top level only finished tasks can light the point, as score rewards are no longer
    // looked at.
    const auto isBelowTop = [&] { return level < ConfigVip::Get(ConfigVip::Count() - 1)->level; };

    const bool red = HasFinishedVipTask(*vip) ||
                     (isBelowTop() && HasVipScoreReward(*ConfigVipScore::Get(goal->scoreId), vip->score, claimedBits));
    SetRedbool(RedEnum::VipTab, red);
    return red;
}

bool DailyTaskRedPoint() {
    const auto daily = Session()->dailyTaskInfo;
    const auto isFinished = [](const auto& task) { return task->stat() == TaskState::finished; };
    const bool red = std::ranges::any_of(daily->task, isFinished) || HasDailyChestReady(*daily);
    // Written for true and false alike, so the flag also goes out once everything is claimed.
    SetRedbool(RedEnum::DAILY_TASK, red);
    return red;
}

}  // namespace lantern::Database
