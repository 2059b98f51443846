#pragma once

#include "platform/engine/input/inject.h"
#include "support/engine/frames.h"

/// A player's hands. Every action goes through the desktop's event queue and then lets a frame pass. Positions are
/// screen pixels from the bottom left.
namespace lantern::Hands {

inline void Mouse(PointerPhase phase, Vec2 position) {
    Inject::Mouse(phase, position);
    StepFrames();
}

inline void Click(Vec2 position) {
    Mouse(PointerPhase::Down, position);
    Mouse(PointerPhase::Up, position);
}

/// Presses and moves, a step in each frame, and keeps the button down.
inline void Pull(Vec2 from, Vec2 to, int steps = 5) {
    Mouse(PointerPhase::Down, from);
    for (int i = 1; i <= steps; ++i) Mouse(PointerPhase::Move, glm::mix(from, to, static_cast<float>(i) / steps));
}

inline void Drag(Vec2 from, Vec2 to, int steps = 5) {
    Pull(from, to, steps);
    Mouse(PointerPhase::Up, to);
}

inline void Type(std::string_view text) {
    Inject::Text(text);
    StepFrames();
}

inline void Press(KeyEvent stroke) {
    Inject::Keystroke(stroke);
    StepFrames();
}

}  // namespace lantern::Hands
