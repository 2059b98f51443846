#pragma once

namespace lantern::Database {

/// The model of the player's avatar: the one chosen, else that of the fashion worn, else the default.
int GetHeroFashionID();
/// The model of the first hero of the first team.
int GetDefaultHeroResourceID();

}  // namespace lantern::Database
