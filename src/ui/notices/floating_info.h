#pragma once

#include "ui/notices/text_strip.h"

namespace lantern {

/// A rising note passes `FadeIn`, `StopShow` and `FadeOut`; a fixed one stays `FixedOut`.
BOOST_DEFINE_ENUM_CLASS(FloatingState, FadeIn, FadeOut, StopShow, FixedOut)

/// One note. `FloatingManager` steps it.
struct FloatingInfo : TextStrip {
    /// May leave [0, 1]; only what is shown is clamped.
    float alpha = 1;
    /// Of `alpha` and `fixTime`, per second.
    float transSpeed = 1;
    float moveSpeed = 100;
    /// A fixed note holds until this has run out.
    float fixTime = 1;
    FloatingState state = FloatingState::FixedOut;
    /// The seconds spent in the state.
    float delay = 0;

    /// Enters the state from its beginning.
    void SetState(FloatingState next);
    bool IsFloating() const { return alpha > 0; }
    void Reset(float alltime, float moveSize);
    /// Steps the note, unless it has been in its state for more than `check` seconds, which it then answers.
    bool isOutOfTime(float delta, float check);

private:
    void Fade(float change);
};
BOOST_DESCRIBE_STRUCT(FloatingInfo, (TextStrip), (alpha, transSpeed, moveSpeed, fixTime, state, delay))

}  // namespace lantern
