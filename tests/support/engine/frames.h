#pragma once

#include "platform/engine/scene/world.h"

namespace lantern {

inline void StepFrames(int count = 1, float frameTime = Time::frameTime) {
    for (int i = 0; i < count; ++i) World::Instance().Step(frameTime);
}

/// Frames that hold one fixed step each, at a time scale of 1.
inline void StepFixed(int count = 1) {
    StepFrames(count, Time::FixedStep());
}

inline void StepSeconds(float seconds) {
    StepFrames(static_cast<int>(std::lround(seconds * Time::framesPerSecond)));
}

}  // namespace lantern
