#pragma once

// The player's look, titles and point pools.

#include <cstdint>

#include "base/list.h"

namespace lantern::Database {

int CurrentDressFashionID();

// The lasting and the timed titles that the player does not hold.
List<int> GetNoForever();
List<int> GetNoLimit();

// The server time at which the stamina and the energy are full; 0 while they do not regenerate.
int64_t GetAllVITTIME();
int64_t GetAllVIMTIME();

}  // namespace lantern::Database
