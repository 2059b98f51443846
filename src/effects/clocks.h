#pragma once

// The clocks of repeated draws. `Tick` answers whether one is due, and then counts from nothing: any excess is dropped.

namespace lantern {

/// Ticked in the fixed step. A period of 1 or less is due every time.
class StepCounter {
public:
    bool Tick(int steps);
    /// The steps since it was last due.
    int Count() const { return count_; }

private:
    int count_ = 0;
};

/// Counts scaled time.
class SecondTimer {
public:
    bool Tick(float seconds);

private:
    float elapsed_ = 0;
};

/// Adds its period divided by the step's time, so it is due at every step of up to a second, and at a time scale of 0.
/// The effects were authored to that flicker.
class RatioTimer {
public:
    bool Tick(float period);

private:
    float sum_ = 0;
};

}  // namespace lantern
