#pragma once

#include <cstdint>

#include "base/ordered_map.h"

namespace lantern {

struct ConfigHeroFlyUp;
struct HeroInfo;

/// The global constant that tells the lowest quality of a hero that flies up.
inline constexpr int flyUpQualityId = 54002;

/// What a fly-up level asks for, and what the player holds of it.
class FlyUpBill {
public:
    /// Lead heroes, and all heroes in their first step, pay the row's third cost in `currency` rather than in items.
    FlyUpBill(const HeroInfo& hero, const ConfigHeroFlyUp& next, int currency);

    bool IsEmpty() const { return lines_.empty(); }
    bool IsCovered() const;

private:
    struct Line {
        int64_t amount = 0;
        int held = 0;
    };

    void Add(int item, int amount, int held);

    OrderedMap<int, Line> lines_;  ///< by item id
    bool lacksItem_ = false;
};

}  // namespace lantern
