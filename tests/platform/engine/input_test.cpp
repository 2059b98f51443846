/*
 * Injects device events and checks what the shared input state shows after a frame has been
 * stepped, since that is when injected events take effect.
 */
#include "platform/engine/input/input.h"

#include <gmock/gmock.h>

#include "support/engine/hands.h"

namespace lantern {
namespace {

TEST(Input, EventsLastOneFrameAndQuittingStays) {
    const Input& input = Input::Instance();
    Inject::Mouse(PointerPhase::Down, {10, 20});
    Inject::Keystroke({Key::Escape});
    Inject::Wheel(-2);
    Inject::Quit();
    StepFrames();
    // Quitting is not among the events; it is a state that outlasts the frame.
    EXPECT_EQ(input.Events().size(), 3U);
    EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
    EXPECT_TRUE(input.WasPressed(Key::Escape));
    EXPECT_EQ(input.Zoom(), -2);

    StepFrames();
    EXPECT_TRUE(input.Events().empty());
    EXPECT_EQ(input.Zoom(), 0);
    EXPECT_TRUE(input.QuitRequested());
}

TEST(Input, OnlyTwoFingersThatSpreadZoom) {
    const Input& input = Input::Instance();
    Inject::Finger(70, PointerPhase::Down, {100, 100});
    Inject::Finger(70, PointerPhase::Move, {200, 100});
    Inject::Finger(9, PointerPhase::Down, {300, 100});
    StepFrames();
    EXPECT_EQ(input.Zoom(), 0);
    // The system's finger number 9 becomes pointer 1, the second finger down.
    EXPECT_EQ(std::get<PointerEvent>(input.Events().back()).pointer, 1);

    Inject::Finger(9, PointerPhase::Move, {380, 100});
    Inject::Finger(9, PointerPhase::Up, {380, 100});
    StepFrames();
    // The gap grows from 100 to 180, which reads as 2, even though the finger lifts in the same
    // frame.
    EXPECT_NEAR(input.Zoom(), 2, 0.01);
    EXPECT_EQ(input.FingerCount(), 1);
}

}  // namespace
}  // namespace lantern
