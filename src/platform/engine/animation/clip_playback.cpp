#include "platform/engine/animation/clip_playback.h"

#include <limits>

#include "platform/engine/animation/track_target.h"

namespace lantern {
namespace {

/// Frame times do not add up exactly, and a clip of 30 frames must not take 31.
constexpr float timeTolerance = 1e-4F;

}  // namespace

ClipPlayback::ClipPlayback(std::shared_ptr<const ClipState> state, std::vector<TrackTarget*> targets, float speedFactor)
    : state_(std::move(state)), targets_(std::move(targets)), speedFactor_(speedFactor) {}

void ClipPlayback::FadeTo(float weight, float seconds) {
    // Asking again in every frame must not draw a fade out.
    const float pace = seconds > 0 ? std::abs(weight - weight_) / seconds : 0;
    fadePerSecond_ = weight == goalWeight_ ? std::max(fadePerSecond_, pace) : pace;
    goalWeight_ = weight;
    if (seconds <= 0) weight_ = weight;
}

void ClipPlayback::Advance(float seconds, std::vector<ClipEvent>& events) {
    const AnimationClip& clip = *state_->clip;
    weight_ = MoveTowards(weight_, goalWeight_, fadePerSecond_ * seconds);
    time_ += seconds * Speed();
    PassEvents(events);
    if (clip.wrap != ClipWrap::Loop || clip.length <= 0) {
        atEnd_ = time_ < 0 || time_ >= clip.length - timeTolerance;
        time_ = time_ < 0 ? 0 : (atEnd_ ? clip.length : time_);
    } else if (time_ < 0 || time_ >= clip.length) {
        time_ -= std::floor(time_ / clip.length) * clip.length;
        nextEvent_ = 0;
        PassEvents(events);
    }
}

void ClipPlayback::PassEvents(std::vector<ClipEvent>& events) {
    const AnimationClip& clip = *state_->clip;
    if (Speed() < 0) return;
    const float reached = std::min(time_, clip.length) + timeTolerance;
    while (nextEvent_ < clip.events.size() && clip.events[nextEvent_].time <= reached) {
        events.push_back(clip.events[nextEvent_++]);
    }
}

void ClipPlayback::Blend() const {
    const auto& tracks = state_->clip->tracks;
    for (size_t i = 0; i < targets_.size(); ++i) targets_[i]->Blend(tracks.at(i), time_, weight_);
}

float ClipPlayback::SecondsLeft() const {
    const AnimationClip& clip = *state_->clip;
    if (goalWeight_ == 0) return 0;
    if (clip.wrap == ClipWrap::Loop || Speed() == 0) return std::numeric_limits<float>::infinity();
    return (Speed() > 0 ? clip.length - time_ : time_) / std::abs(Speed());
}

bool ClipPlayback::IsOver() const {
    return (atEnd_ && state_->clip->wrap == ClipWrap::Once) || (goalWeight_ == 0 && weight_ == 0);
}

}  // namespace lantern
