#pragma once

#include <string_view>

#include "platform/engine/input/input_event.h"

/// Puts events into the desktop's own queue, where the next frame finds them as it finds a player's. Positions are
/// screen pixels from the bottom left.
namespace lantern::Inject {

void Mouse(PointerPhase phase, Vec2 position);
void Finger(int finger, PointerPhase phase, Vec2 position);
/// At the place where the mouse is.
void Wheel(float notches);
/// Down and up again.
void Keystroke(KeyEvent stroke);
void Text(std::string_view text);
void Composition(std::string_view text);
void Quit();

}  // namespace lantern::Inject
