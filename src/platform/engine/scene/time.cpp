/*
 * Holds the clock in one shared State that BeginFrame advances once a frame. It adds the scaled
 * time to a debt, which RunDueFixedSteps then pays off in whole fixed steps. What is left carries
 * over to the next frame.
 */
#include "platform/engine/scene/time.h"

#include <algorithm>

#include "base/error.h"
#include "base/singleton.h"

namespace lantern::Time {
namespace {

constexpr float longestFrame = 1.0F / 3;
constexpr float largestScale = 100;
constexpr float shortestFixedStep = 0.001F;
/// Keeps the rounding of summed frame times from delaying a fixed step.
constexpr double tolerance = 1e-6;

struct State : Singleton<State> {
    float scale = 1;
    float fixedStep = 0.05F;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double owedToFixedSteps = 0;
    int64_t frameCount = 0;
};

}  // namespace

float Delta() {
    return State::Instance().delta;
}
float UnscaledDelta() {
    return State::Instance().unscaledDelta;
}
double Now() {
    return State::Instance().now;
}
double UnscaledNow() {
    return State::Instance().unscaledNow;
}
int64_t FrameCount() {
    return State::Instance().frameCount;
}
float Scale() {
    return State::Instance().scale;
}
float FixedStep() {
    return State::Instance().fixedStep;
}

void SetScale(float scale) {
    // Written as a negated range so that NaN is refused too.
    if (!(scale >= 0 && scale <= largestScale)) throw Error("the time scale {} is not in 0..{}", scale, largestScale);
    State::Instance().scale = scale;
}

void SetFixedStep(float seconds) {
    if (!(seconds >= shortestFixedStep)) throw Error("a fixed step of {} s is too short", seconds);
    State::Instance().fixedStep = seconds;
}

void BeginFrame(float elapsed) {
    State& state = State::Instance();
    // A stall of 2 s counts as a third of a second, which limits the fixed steps that follow.
    state.unscaledDelta = std::clamp(elapsed, 0.0F, longestFrame);
    state.delta = state.unscaledDelta * state.scale;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;
    state.owedToFixedSteps += state.delta;
    ++state.frameCount;
}

void RunDueFixedSteps(const std::function<void()>& step) {
    State& state = State::Instance();
    const float frameDelta = state.delta;
    // With frames of 1/30 s and a step of 0.05 s, the debt reaches 0.033, 0.067 and 0.05, so three
    // frames run zero, one and one step.
    while (state.owedToFixedSteps + tolerance >= state.fixedStep) {
        state.owedToFixedSteps -= state.fixedStep;
        state.delta = state.fixedStep;
        step();
    }
    // Later stages of the frame read Delta and need the frame's own length again.
    state.delta = frameDelta;
}

}  // namespace lantern::Time
