#pragma once

#include <optional>

namespace lantern::Database {

/// The model of the player's avatar: the one chosen, else that of the fashion worn, else the default.
int GetHeroFashionID();
/// The same, or none where the default is a hero that the tables do not hold.
std::optional<int> FindHeroFashionID();
/// The model of the first hero of the first team.
int GetDefaultHeroResourceID();
/// The first hero of the first team.
int LeadHeroID();

}  // namespace lantern::Database
