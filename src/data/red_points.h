#pragma once

// The red points: `GameData::RedStateDic`, by `RedEnum`. A flag stays as last written until one of its rules runs.

#include "model/red_enum.h"

namespace lantern::Database {

/// Ignores a key that the store lacks.
void SetRedbool(int rednum, bool type);
/// False for a key that the store lacks.
bool GetRedbool(int rednum);

/// Recomputes the flags of the main screen's buttons. Those of most closed features stay as they are.
void RefreshRedStateDic();

}  // namespace lantern::Database
