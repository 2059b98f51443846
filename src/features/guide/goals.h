#pragma once

namespace lantern::CommonFunManager {

/// Whether the player has already done what this group of the guide teaches.
bool CheckGuidState(int guid);

}  // namespace lantern::CommonFunManager
