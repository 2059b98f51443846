#pragma once

#include "support/game/windows.h"

namespace lantern {

/// Stores the window "LongList": a scroll view of 400 by 400 with the recycling grid "view/grid", whose 6 items are 100
/// long. `LongList.Fill(count)` starts a list; each item is named after its entry, and hidden beyond the last.
void AddLongList(const TestWindows& windows, bool vertical = true);

}  // namespace lantern
