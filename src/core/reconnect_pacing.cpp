/*
 * Decides when a reconnection may be tried, from the number of attempts made and a randomly drawn
 * next time.
 */
#include "core/reconnect_pacing.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

constexpr double firstWait = 1;
constexpr double longestWait = 30;
constexpr double leastShare = 0.5;
constexpr double mostShare = 1.5;

}  // namespace

ReconnectPacing::ReconnectPacing(uint32_t seed) : bits_(seed) {}

bool ReconnectPacing::Due(double now) {
    if (attempts_ > 0 && now < nextAt_) return false;
    // The first wait is 1 s, drawn as 0.5 to 1.5 s; the sixth would be 32 s and is cut to 30,
    // drawn as 15 to 45 s.
    const double wait = std::min(firstWait * std::exp2(attempts_), longestWait);
    nextAt_ = now + wait * std::uniform_real_distribution(leastShare, mostShare)(bits_);
    ++attempts_;
    return true;
}

void ReconnectPacing::Reset() {
    attempts_ = 0;
    nextAt_ = 0;
}

}  // namespace lantern
