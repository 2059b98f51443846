#pragma once

#include <string>

#include "base/describe.h"

namespace lantern {

/// One line of the hit-the-mice ranking.
struct HitMiceRankInfo {
    int pid = 0;
    std::string name;
    int icon = 0;
    int frame = 0;
    int vip = 0;
    int level = 0;
    int score = 0;
    int rank = 0;
    // What the rank earns; both 0 for nothing.
    int awardID = 0;
    int awardNum = 0;
};
BOOST_DESCRIBE_STRUCT(HitMiceRankInfo, (), (pid, name, icon, frame, vip, level, score, rank, awardID, awardNum))

}  // namespace lantern
