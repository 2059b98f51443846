#pragma once

#include <cstdint>
#include <functional>

/// The engine's time, in seconds. It moves only when the world is stepped.
namespace lantern::Time {

inline constexpr int framesPerSecond = 30;
inline constexpr float frameTime = 1.0F / framesPerSecond;

/// The scaled time of this frame; inside a fixed step, the length of that step.
float Delta();
float UnscaledDelta();
/// Scaled time since the start.
double Now();
double UnscaledNow();
int64_t FrameCount();

float Scale();
/// Takes effect with the next frame. 0 stops scaled time, and the fixed steps with it.
void SetScale(float scale);
float FixedStep();
void SetFixedStep(float seconds);

// For `World`.
void BeginFrame(float elapsed);
void RunDueFixedSteps(const std::function<void()>& step);

}  // namespace lantern::Time
