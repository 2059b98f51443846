/*
 * Opens the sound device and shares its channels among voices. A voice takes a free channel and
 * enters itself in `owners_`; from then on it touches the channel only while that entry still
 * names it. Listeners change just the master volume, so channels keep running while muted.
 */
#include "platform/engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/checked.h"
#include "base/log.h"
#include "base/math.h"
#include "platform/engine/audio/audio_clip.h"

namespace lantern {
namespace {

constexpr int channelCount = 64;
constexpr int bufferFrames = 1024;
constexpr int anyChannel = -1;
constexpr int forever = -1;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(Mixer::sampleRate, AUDIO_S16SYS, /*channels=*/2, bufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixerVolume(float volume) {
    // The library's scale ends at 128, so 0.5 becomes 64.
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) : clip_(std::move(clip)) {
    Mixer& mixer = Mixer::Instance();
    channel_ = Mix_GroupAvailable(anyChannel);
    // `channel_` stays -1, so this voice counts as not playing and its other methods do nothing.
    if (channel_ < 0) return;  // among so many sounds, one more is not missed
    At(mixer.owners_, channel_) = this;
    Mix_Volume(channel_, MixerVolume(volume));
    Mix_PlayChannel(channel_, clip_->samples_.get(), loop ? forever : 0);
}

Voice::~Voice() {
    // Halted before `clip_` is released, since the channel reads the clip's samples.
    if (IsPlaying()) Mix_HaltChannel(channel_);
}

bool Voice::IsPlaying() const {
    const Mixer* mixer = Mixer::Existing();
    // A channel is reused once its sound ends. If voice A ended on channel 3 and B took it, the
    // owner is B, so A can neither halt B's sound nor change its volume.
    return mixer && channel_ >= 0 && At(mixer->owners_, channel_) == this && Mix_Playing(channel_) != 0;
}

void Voice::SetVolume(float volume) const {
    if (IsPlaying()) Mix_Volume(channel_, MixerVolume(volume));
}

Mixer::Mixer() : owners_(channelCount) {
    if (!OpenDevice()) {
        LogWarning("there is no sound device, so the game is silent: {}", SDL_GetError());
        // The override priority beats a driver chosen through the environment, which a plain hint
        // would not.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = OpenDevice();
        // Reset before the result is checked, so that the hint does not outlast a failure.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) throw Error("the sound mixer cannot be started: {}", SDL_GetError());
    }
    // Must match the size of `owners_`, which is indexed by channel.
    Mix_AllocateChannels(channelCount);
    SetListeners(0);
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::SetListeners(int count) {
    listeners_ = count;
    Mix_MasterVolume(count > 0 ? MIX_MAX_VOLUME : 0);
}

}  // namespace lantern
