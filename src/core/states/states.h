#pragma once

namespace lantern {

/// Gives the main behaviour its thirteen states.
void InstallGameStates();

}  // namespace lantern
