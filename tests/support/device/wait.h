#pragma once

#include <chrono>
#include <thread>

namespace lantern {

/// Polls `condition`, for what another thread or process brings about. False when it stays false for 20 seconds.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace lantern
