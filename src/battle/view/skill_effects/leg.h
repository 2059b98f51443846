#pragma once

#include "battle/view/motion.h"

namespace lantern {

/// The scaled seconds since an effect's start.
class Stopwatch {
public:
    void Tick() { before_ = std::exchange(now_, now_ + Time::Delta()); }
    float Now() const { return now_; }
    /// A span of no length holds the one frame that reaches it.
    bool IsWithin(float from, float seconds) const {
        return now_ >= from && (seconds > 0 ? now_ < from + seconds : before_ <= from);
    }

private:
    float before_ = 0;
    float now_ = 0;
};

/// A straight way at a steady speed.
class Leg {
public:
    Leg() = default;
    Leg(Vec3 from, Vec3 to, float seconds) : to_(to), speed_(SpeedFor(glm::distance(from, to), seconds)) {}

    Vec3 End() const { return to_; }
    /// One frame's way, in the world or in the space of the object's parent.
    void Move(SceneObject& object) const { StepTowards(object, to_, speed_); }
    void MoveLocally(SceneObject& object) const {
        object.SetLocalPosition(MoveTowards(object.LocalPosition(), to_, speed_ * Time::Delta()));
    }

private:
    Vec3 to_{};
    float speed_ = 0;
};

}  // namespace lantern
