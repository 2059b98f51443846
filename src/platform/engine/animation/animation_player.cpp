#include "platform/engine/animation/animation_player.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(AnimationPlayer);

std::shared_ptr<ClipState> AnimationPlayer::FindState(const std::string& name) const {
    const auto found = std::ranges::find(states_, name, &ClipState::name);
    return found == states_.end() ? nullptr : *found;
}

NamedClips AnimationPlayer::Clips() const {
    NamedClips named;
    for (const auto& state : states_) named.Set(state->name, state->clip);
    return named;
}

void AnimationPlayer::SetClips(const NamedClips& named) {
    Stop();
    states_.clear();
    for (const auto& [name, clip] : named) AddClip(name, clip);
}

void AnimationPlayer::AddClip(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    auto added = std::make_shared<ClipState>(ClipState{name, std::move(clip)});
    RemoveClip(added->name);
    states_.push_back(std::move(added));
}

void AnimationPlayer::RemoveClip(const std::string& name) {
    Stop(name);
    std::erase(states_, FindState(name));
}

std::shared_ptr<AnimationClip> AnimationPlayer::Clip(const std::string& name) const {
    const auto state = FindState(name);
    return state ? state->clip : nullptr;
}

float AnimationPlayer::Length(const std::string& name) const {
    const auto clip = Clip(name);
    return clip ? clip->length : 0;
}

float AnimationPlayer::Speed(const std::string& name) const {
    const auto state = FindState(name);
    return state ? state->speed : 0;
}

void AnimationPlayer::SetSpeed(const std::string& name, float speed) {
    if (!std::isfinite(speed)) throw Error("{} cannot play \"{}\" at a speed of {}", Object().Path(), name, speed);
    if (const auto state = FindState(name)) state->speed = speed;
}

void AnimationPlayer::SetAllSpeeds(float speed) {
    for (const auto& state : states_) SetSpeed(state->name, speed);
}

void AnimationPlayer::MultiplyAllSpeeds(float factor) {
    for (const auto& state : states_) SetSpeed(state->name, state->speed * factor);
}

void AnimationPlayer::CrossFade(const std::string& name, float seconds) {
    const auto state = FindState(name);
    if (!state) return;
    queue_.clear();
    const auto running = std::ranges::find(playing_.rbegin(), playing_.rend(), name, &ClipPlayback::Name);
    if (running == playing_.rend()) return Lead(NewPlayback(state, 1), seconds);
    ClipPlayback playback = std::move(*running);
    playing_.erase(std::next(running).base());
    Lead(std::move(playback), seconds);
}

void AnimationPlayer::CrossFadeQueued(const std::string& name, float seconds, float speedFactor) {
    if (const auto state = FindState(name)) queue_.push_back({state, seconds, speedFactor});
    if (playing_.empty()) StartQueuedIfDue();
}

ClipPlayback AnimationPlayer::NewPlayback(std::shared_ptr<ClipState> state, float speedFactor) {
    std::vector<TrackTarget*> targets;
    for (const ClipTrack& track : state->clip->tracks) {
        TrackTarget& target = targets_.try_emplace(track.address, track.address).first->second;
        target.Bind(Object());
        targets.push_back(&target);
    }
    return {std::move(state), std::move(targets), speedFactor};
}

void AnimationPlayer::Lead(ClipPlayback playback, float fade) {
    for (ClipPlayback& other : playing_) other.FadeTo(0, fade);
    std::erase_if(playing_, std::mem_fn(&ClipPlayback::IsOver));
    playback.FadeTo(1, playing_.empty() ? 0 : fade);
    playing_.push_back(std::move(playback));
}

void AnimationPlayer::StartQueuedIfDue() {
    if (queue_.empty()) return;
    const Queued next = queue_.front();
    if (!playing_.empty() && playing_.back().SecondsLeft() > next.fade) return;
    queue_.pop_front();
    Lead(NewPlayback(next.state, next.speedFactor), next.fade);
}

void AnimationPlayer::Stop() {
    playing_.clear();
    queue_.clear();
}

void AnimationPlayer::Stop(const std::string& name) {
    std::erase_if(playing_, [&](const ClipPlayback& playback) { return playback.Name() == name; });
    std::erase_if(queue_, [&](const Queued& queued) { return queued.state->name == name; });
}

bool AnimationPlayer::IsPlaying(const std::string& name) const {
    return std::ranges::find(playing_, name, &ClipPlayback::Name) != playing_.end();
}

void AnimationPlayer::OnEnable() {
    if (playAutomatically && !IsPlaying()) Play();
}

void AnimationPlayer::OnAnimate() {
    if (!IsPlaying()) return;
    std::vector<ClipEvent> events;
    for (ClipPlayback& playback : playing_) {
        playback.Advance(Time::Delta(), events);
        playback.Blend();
    }
    std::erase_if(playing_, std::mem_fn(&ClipPlayback::IsOver));
    StartQueuedIfDue();

    // From here on other components run, and they may play, stop or remove clips.
    for (auto& [address, target] : targets_) target.Apply();
    for (const ClipEvent& event : events) Object().SendMessage(event.message, event.argument);
}

}  // namespace lantern
