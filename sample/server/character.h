#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace protobuf {
class PBBagResponse;
class PBHeroInfo;
class PBPlayerInfo;
class PBTeamListResponse;
}  // namespace protobuf

namespace lantern::server {

/// A fight that was started and not yet reported.
struct StartedFight {
    int chapter = 0;
    int dungeon = 0;
    int seed = 0;
};

/// A player. Everybody starts with every hero, a full team and some of every item.
struct Character {
    int pid = 0;
    std::string name;
    int role = 1;  ///< 1 or 2: which lead hero
    int coins = 5000;
    int jade = 300;
    /// The items that fights have added to the bag.
    OrderedMap<int, int> found;
    int guide = 0;
    /// The stars of the dungeons won.
    OrderedMap<int, int> stars;
    std::optional<StartedFight> fight;
    std::vector<int> crops{0, 0, 0};  ///< by field of the farm
    int64_t nextHarvest = 0;
    int miceRound = 0;
    int miceScore = 0;

    int LeadHero() const;
    /// By battle position.
    std::vector<int> Team() const;

    void Describe(protobuf::PBPlayerInfo& player) const;
    void DescribeTeams(protobuf::PBTeamListResponse& teams) const;
    std::vector<protobuf::PBHeroInfo> Heroes() const;
    int CountOf(int item) const;
    void DescribeBag(protobuf::PBBagResponse& bag) const;
};

/// That of every player and hero.
inline constexpr int level = 10;

}  // namespace lantern::server
