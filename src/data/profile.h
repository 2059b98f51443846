#pragma once

// The player's look, titles and point pools.

#include <cstdint>

#include "base/list.h"

namespace lantern::Database {

/// The model of the player's avatar: that of the follower, else of the worn fashion, else the default.
int GetHeroFashionID();
/// The model of the first hero of the first team.
int GetDefaultHeroResourceID();
int CurrentDressFashionID();

// The lasting and the timed titles that the player does not hold.
List<int> GetNoForever();
List<int> GetNoLimit();

// The server time at which the stamina and the energy are full; 0 while they do not regenerate.
int64_t GetAllVITTIME();
int64_t GetAllVIMTIME();

}  // namespace lantern::Database
