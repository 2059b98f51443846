#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/singleton.h"
#include "platform/engine/input/input_event.h"

union SDL_Event;

namespace lantern {

/// What the player does. From its first use on, it takes the desktop's events at the start of every frame.
class Input : public Singleton<Input> {
public:
    Input();
    ~Input();

    /// This frame's, in order.
    const std::vector<InputEvent>& Events() const { return events_; }
    bool WasPressed(Key key) const;
    /// Where the mouse or a finger last was, in screen pixels from the bottom left.
    Vec2 PointerPosition() const { return position_; }
    int FingerCount() const { return static_cast<int>(fingers_.size()); }
    /// This frame's wheel or pinch, in wheel notches. Positive zooms in.
    float Zoom() const { return zoom_; }
    /// True from the moment the player closes the window.
    bool QuitRequested() const { return quitRequested_; }

    /// Turns the input method on, with its candidates beside `caret`, a rectangle in screen pixels.
    void BeginTextEntry(Rect caret);
    void EndTextEntry();

private:
    struct Finger {
        int pointer;
        Vec2 position;
    };

    void Poll();
    void Take(const SDL_Event& event);
    void TakeFinger(PointerPhase phase, int64_t finger, Vec2 position);
    void TakeKey(int keycode, unsigned modifiers);
    void Report(int pointer, PointerPhase phase, Vec2 position);
    int FreeFingerNumber() const;
    /// The distance between exactly two fingers, or else 0.
    float Spread() const;

    std::vector<InputEvent> events_;
    std::map<int64_t, Finger> fingers_;
    Vec2 position_{};
    float zoom_ = 0;
    std::optional<Rect> caret_;
    bool quitRequested_ = false;
};

}  // namespace lantern
