#pragma once

namespace lantern::Database {

// These add `deltaTime` to the dungeon's plays, and throw for one that was never played.
void SetDungeonFightTimes(int dungeonid, int deltaTime);
void SetEliteDungeonFightTimes(int dungeonid, int deltaTime);

// The chapter of the next dungeon, or the stored current chapter while the player's level does not open that one.
int GetCurShowChapterID();
int GetCurShowEliteChapterID();
/// The chapter for the dungeon list on show, whatever the player's level.
int GetCurShowChapterIDShowInfo();

/// Whether the player has the level for this `ConfigPlay` row, and today is one of its days.
bool GetPlayisOpen(int playid);

}  // namespace lantern::Database
