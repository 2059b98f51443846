#include "core/reconnect_pacing.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

constexpr double firstWait = 1;
constexpr double longestWait = 30;

}  // namespace

bool ReconnectPacing::Due(double now) {
    if (attempts_ > 0 && now < nextAt_) return false;
    nextAt_ = now + std::min(firstWait * std::exp2(attempts_), longestWait);
    ++attempts_;
    return true;
}

}  // namespace lantern
