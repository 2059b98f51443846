#pragma once

#include <cstdint>

namespace lantern {

/// 100 %: every rate, share and chance of a battle is counted per 10000.
inline constexpr int fullRate = 10000;

/// `amount` at `rate`, toward zero. Each use rounds, so the order of several matters.
constexpr int64_t Scaled(int64_t amount, int64_t rate) {
    return amount * rate / fullRate;
}

}  // namespace lantern
