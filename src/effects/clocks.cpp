/*
 * Adds each tick's amount to a running sum, which is due and cleared once it reaches the period;
 * the clocks differ in what they add.
 */
#include "effects/clocks.h"

#include "platform/engine/scene/time.h"

namespace lantern {
namespace {

template <class Number>
bool Reaches(Number& sum, Number added, Number period) {
    sum += added;
    if (sum < period) return false;
    sum = 0;
    return true;
}

}  // namespace

bool StepCounter::Tick(int steps) {
    return Reaches(count_, 1, steps);
}

bool SecondTimer::Tick(float seconds) {
    return Reaches(elapsed_, Time::Delta(), seconds);
}

bool RatioTimer::Tick(float period) {
    // Guards the division while time stands still.
    if (Time::Delta() > 0) return Reaches(sum_, period / Time::Delta(), period);
    sum_ = 0;
    return true;
}

}  // namespace lantern
