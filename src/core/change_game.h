#pragma once

namespace lantern {

/// The alternate presentation that the login server can switch on; scripts know it as `GameManager.isChangeGame`.
bool IsChangeGame();
void SetChangeGame(bool on);

}  // namespace lantern
