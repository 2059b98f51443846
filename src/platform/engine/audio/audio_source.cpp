/*
 * Plays sounds through voices that the source owns: one for `Play`, which a new call replaces, and
 * a list for `PlayOnce`. Dropping a voice silences it, so stopping is just a matter of clearing
 * both.
 */
#include "platform/engine/audio/audio_source.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

void AudioSource::OnEnable() {
    if (playOnCreation) Play();
}

void AudioSource::Play() {
    voice_.reset();
    if (clip && IsRunning()) voice_.emplace(clip, volume_, loop);
}

void AudioSource::PlayOnce(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (!sound || !IsRunning()) return;
    // Voices that have ended stay in the list until the next call clears them out.
    extras_.remove_if([](const Extra& extra) { return !extra.voice->IsPlaying(); });
    extras_.push_back({std::make_unique<Voice>(std::move(sound), volume_ * volumeScale, /*loop=*/false), volumeScale});
}

void AudioSource::Stop() {
    voice_.reset();
    extras_.clear();
}

void AudioSource::SetVolume(float value) {
    volume_ = Clamp01(value);
    if (voice_) voice_->SetVolume(volume_);
    // Each extra keeps its own factor: volume 0.5 and scale 0.5 give 0.25.
    for (const Extra& extra : extras_) extra.voice->SetVolume(volume_ * extra.volumeScale);
}

void AudioListener::OnEnable() {
    Mixer::Instance().AddListener();
}

void AudioListener::OnDisable() {
    // The mixer may already be gone at shutdown, and must not be started again just to be muted.
    if (Mixer* mixer = Mixer::Existing()) mixer->RemoveListener();
}

}  // namespace lantern
