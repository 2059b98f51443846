#pragma once

namespace lantern::CommonFunManager {

/// Whether the player has reached the level, the dungeon and the task of this `ConfigSystemOpen` row.
/// A level still to reach is left in `GameData::PlayerNeedLevel`.
bool OpenUIbyID(int openUIID);

}  // namespace lantern::CommonFunManager
