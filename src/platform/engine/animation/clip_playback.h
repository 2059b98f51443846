#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/animation_clip.h"

namespace lantern {

class TrackTarget;

/// A clip as one player holds it.
struct ClipState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
};

/// One run through a clip, with its share in the blend.
class ClipPlayback {
public:
    /// `targets` has one for each track. The run starts without weight.
    ClipPlayback(std::shared_ptr<const ClipState> state, std::vector<TrackTarget*> targets, float speedFactor);

    const std::string& Name() const { return state_->name; }
    /// At once, for a time of 0.
    void FadeTo(float weight, float seconds);
    /// Appends the events that it passes.
    void Advance(float seconds, std::vector<ClipEvent>& events);
    void Blend() const;

    /// At its present speed; infinite for a loop, and 0 for a run that is fading out.
    float SecondsLeft() const;
    bool IsOver() const;

private:
    float Speed() const { return state_->speed * speedFactor_; }
    void PassEvents(std::vector<ClipEvent>& events);

    std::shared_ptr<const ClipState> state_;
    std::vector<TrackTarget*> targets_;
    float speedFactor_;
    float time_ = 0;
    size_t nextEvent_ = 0;
    bool atEnd_ = false;
    float weight_ = 0;
    float goalWeight_ = 0;
    float fadePerSecond_ = 0;
};

}  // namespace lantern
