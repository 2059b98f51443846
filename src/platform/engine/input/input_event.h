#pragma once

#include <string>
#include <variant>

#include "base/math.h"

namespace lantern {

/// The mouse with its left button. Fingers count from 0, in the order in which they came down.
inline constexpr int mousePointer = -1;

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    int pointer = mousePointer;
    PointerPhase phase = PointerPhase::Move;
    /// In screen pixels from the bottom left.
    Vec2 position{};
};

struct WheelEvent {
    /// Positive away from the player.
    float notches = 0;
    Vec2 position{};
};

/// The keys that do something other than type. Letters matter with Control only.
enum class Key { Escape, Return, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X };
BOOST_DESCRIBE_ENUM(Key, Escape, Return, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, A, C, V, X)

/// A key went down, or repeats.
struct KeyEvent {
    Key key = Key::Escape;
    bool shift = false;
    bool control = false;
};

/// Text that was typed, or that the input method has committed.
struct TextEvent {
    std::string text;
};

/// What the input method shows while the player composes; empty once that is over.
struct CompositionEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace lantern
