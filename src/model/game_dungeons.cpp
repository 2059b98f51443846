/*
 * Keeps the player's progress through the normal and elite dungeons. A server answer goes through
 * TakeList, which stores its entries and finds the furthest dungeon, while EndOfStory finds the
 * last one in the config tables; both end up in the player record. A won fight goes through
 * SaveWin, which rates it and updates the same progress. The normal and elite methods share these
 * helpers and pass in their own manager, tables and player fields.
 */
#include <algorithm>

#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "config/rows/dungeon.h"
#include "model/dungeon.h"
#include "model/from_message.h"
#include "model/game_data.h"
#include "net/messages/dungeon.pb.h"

namespace lantern {
namespace {

constexpr int fullStars = 3;

/// A dungeon and its chapter.
struct Place {
    // The defaults place a player without any progress at the first dungeon of the first chapter.
    int dungeon = 1;
    int chapter = 1;
};

bool IsCleared(const DungeonInfoManager& progress, int dungeon) {
    const auto entry = progress.DungeonInfoDic.ValueOr(dungeon);
    // Dungeon 0 counts as cleared, so a check on it passes without an entry. An entry with 0 stars
    // does not count.
    return dungeon == 0 || (entry && entry->star > 0);
}

/// Stores the answer's dungeons if it is of this type, and answers the furthest of them.
Place TakeList(DungeonInfoManager& progress, const protobuf::PBDungeonsResponse& answer, FightType type) {
    if (answer.type() == static_cast<int>(type) && !answer.list().empty()) {
        // Entries are set one by one: those with the same id are replaced, and dungeons that the
        // answer leaves out stay. The two lists below are replaced whole.
        for (const auto& entry : answer.list())
            progress.DungeonInfoDic.Set(entry.bid(), NamesakesOf<DungeonInfo>(entry));
        progress.starRewardList = ToList(answer.starrewards());
        progress.exinfoList = ToList(answer.exinfo());
    }
    Place furthest;
    for (const auto& entry : answer.list()) {
        // The highest id wins, whatever the order: entries 12 of chapter 2 and 7 of chapter 1 give
        // dungeon 12, chapter 2.
        if (entry.bid() > furthest.dungeon) furthest = {entry.bid(), entry.cid()};
    }
    return furthest;
}

template <class Chapter>
Place EndOfStory() {
    Place end;
    // The chapter must be found first, as only the dungeons of the highest chapter are searched.
    for (const auto& chapter : Chapter::All()) end.chapter = std::max(end.chapter, chapter->id);
    for (int dungeon : Chapter::Get(end.chapter)->dun) end.dungeon = std::max(end.dungeon, dungeon);
    return end;
}

/// A rated dungeon takes a star for any loss and another for a slow win.
int StarsOf(const FightInfo& fight, bool rated) {
    constexpr int mostRounds = 5;
    // Each comparison subtracts 0 or 1. Two losses and 7 rounds give 3 - 1 - 1 = 1, the lowest
    // possible; no loss and exactly 5 rounds keep all 3.
    return rated ? fullStars - (fight.failCount > 0) - (fight.turnCount > mostRounds) : fullStars;
}

/// `currentDungeon` and `currentChapter` are the player's furthest.
template <class Dungeon, class Chapter>
void SaveWin(DungeonInfoManager& progress, Place won, const FightInfo& fight, int& currentDungeon,
             int& currentChapter) {
    const auto row = Dungeon::Get(won.dungeon);
    const int stars = StarsOf(fight, row->dunPass == 1);
    if (const auto entry = progress.DungeonInfoDic.ValueOr(won.dungeon)) {
        // A worse repeat does not lower the rating.
        entry->star = std::max(entry->star, stars);
        // Counts this win before comparing. Going over the limit is only logged, and the win still
        // counts.
        if (++entry->num > row->playNum) LogError("副本次数超出上限 ID:{}", won.dungeon);
        // A repeat win stops here, so what follows applies to first wins only.
        return;
    }

    progress.DungeonInfoDic.Set(won.dungeon,
                                Hold(DungeonInfo{.bid = won.dungeon, .star = stars, .num = 1, .cid = won.chapter}));
    // Winning an earlier dungeon for the first time does not move the player back.
    if (currentDungeon < won.dungeon) {
        currentDungeon = won.dungeon;
        currentChapter = won.chapter;
    }
    if (stars == fullStars && Chapter::Get(won.chapter)->dunBox.Contains(won.dungeon)) {
        // For chapter 2 and dungeon 12 this adds "2_12".
        progress.starRewardList.Add(fmt::format("{}_{}", won.chapter, won.dungeon));
    }
}

}  // namespace

bool GameData::CheckDunOver(int dunid) const {
    return IsCleared(*dungeonInfo, dunid);
}

bool GameData::CheckEliteDunOver(int dunid) const {
    return IsCleared(*eliteDungeonInfo, dunid);
}

void GameData::SetDungeonInfo(const protobuf::PBDungeonsResponse& answer) {
    // An answer with an empty list resets the current place to dungeon 1 of chapter 1, although
    // the stored progress stays.
    const Place current = TakeList(*dungeonInfo, answer, FightType::NORMAL);
    player->CurDungeonID = current.dungeon;
    player->CurChapterID = current.chapter;

    // The end comes from the config tables and does not depend on the answer.
    const Place end = EndOfStory<ConfigChapter>();
    player->MaxDungeonID = end.dungeon;
    player->MaxChapterID = end.chapter;
}

void GameData::SetEliteDungeonInfo(const protobuf::PBDungeonsResponse& answer) {
    const Place current = TakeList(*eliteDungeonInfo, answer, FightType::ELITEDUNGEON);
    LogInfo("maxDungeonID: {}   chapterID: {}", current.dungeon, current.chapter);
    player->CurEliteDungeonID = current.dungeon;
    player->CurEliteChapterID = current.chapter;

    const Place end = EndOfStory<ConfigEliteChapter>();
    LogInfo("maxChapterID: {}   maxdungeonid: {}", end.chapter, end.dungeon);
    player->MaxEliteDungeonID = end.dungeon;
    player->MaxEliteChapterID = end.chapter;
}

void GameData::SaveFightInfo() {
    // The player's two ids are passed by reference, and SaveWin moves them forward when the win
    // goes beyond them.
    SaveWin<ConfigDungeon, ConfigChapter>(*dungeonInfo, {CurrentFightDungeonID, CurrentFightChapterID}, *fightInfo,
                                          player->CurDungeonID, player->CurChapterID);
}

void GameData::SaveEliteFightInfo() {
    SaveWin<ConfigEliteDungeon, ConfigEliteChapter>(*eliteDungeonInfo,
                                                    {CurrentFightEliteDungeonID, CurrentFightEliteChapterID},
                                                    *fightInfo, player->CurEliteDungeonID, player->CurEliteChapterID);
}

}  // namespace lantern
