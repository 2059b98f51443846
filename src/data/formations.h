#pragma once

namespace lantern::Database {

/// The sum of the scores of the player's spells at their levels.
int Getzhenfascore();

}  // namespace lantern::Database
