/*
 * Works out which chapter to show from the player's current dungeon id, and whether a play is open
 * today. The chapter is computed from the id by arithmetic, without a search of the chapter
 * tables; a table is read only for the level that opens the result. Play counts are changed
 * directly in the session's records.
 */
#include "data/dungeons.h"

#include <algorithm>

#include "config/rows/dungeon.h"
#include "config/rows/play.h"
#include "data/session.h"
#include "features/common/server_time.h"
#include "model/dungeon.h"

namespace lantern::Database {
namespace {

constexpr int firstChapterLength = 6;
constexpr int chapterLength = 10;
// What is added to a dungeon's id before it is divided by the length of a chapter.
constexpr int normalOffset = 10;
constexpr int eliteOffset = 14;

// The first chapter is shorter than the others, so ids up to 6 are handled apart and the rest by
// division. With `eliteOffset`, id 15 gives 29 / 10 = 2 and id 16 gives 30 / 10 = 3, unless
// `lastChapter` is lower.
int ChapterAfter(int dungeon, int offset, int lastChapter) {
    if (dungeon < firstChapterLength) return 1;
    if (dungeon == firstChapterLength) return 2;
    return std::min(lastChapter, (dungeon + offset) / chapterLength);
}

}  // namespace

void SetDungeonFightTimes(int dungeonid, int deltaTime) {
    Session()->dungeonInfo->DungeonInfoDic.At(dungeonid)->num += deltaTime;
}

void SetEliteDungeonFightTimes(int dungeonid, int deltaTime) {
    Session()->eliteDungeonInfo->DungeonInfoDic.At(dungeonid)->num += deltaTime;
}

int GetCurShowChapterID() {
    const auto player = Session()->player;
    const int chapter = ChapterAfter(player->CurDungeonID, normalOffset, player->MaxChapterID);
    // The level is checked against the computed chapter, not the stored one.
    return player->level < ConfigChapter::Get(chapter)->openLevel ? player->CurChapterID : chapter;
}

int GetCurShowEliteChapterID() {
    const auto player = Session()->player;
    const int chapter = ChapterAfter(player->CurEliteDungeonID, eliteOffset, player->MaxEliteChapterID);
    return player->level < ConfigEliteChapter::Get(chapter)->openLevel ? player->CurEliteChapterID : chapter;
}

int GetCurShowChapterIDShowInfo() {
    const auto player = Session()->player;
    // Despite its name, `IsEliteDugeon` holds a `FightType` value, not a yes or no.
    switch (static_cast<FightType>(Session()->IsEliteDugeon)) {
        case FightType::NORMAL: return ChapterAfter(player->CurDungeonID, normalOffset, player->MaxChapterID);
        case FightType::ELITEDUNGEON:
            return ChapterAfter(player->CurEliteDungeonID, normalOffset, player->MaxEliteChapterID);
        default: return 1;
    }
}

bool GetPlayisOpen(int playid) {
    const auto play = ConfigPlay::Get(playid);
    // `NowWeek` has to count from 1 here, since `weekOpen` is indexed from 0. A player below the
    // level is turned down before the day is looked up.
    return Session()->player->level >= play->level && play->weekOpen[CommonFunManager::NowWeek() - 1] == 1;
}

}  // namespace lantern::Database
