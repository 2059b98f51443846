#pragma once

namespace lantern::Database {

/// 0 for a pet that is not owned.
int GetPetScore(int petid);
int GetAllPetPackScore();
/// The id of the first collection bonus that needs a higher score, or else the number of bonuses.
int GetPetScoreNextlevel(int score);

}  // namespace lantern::Database
