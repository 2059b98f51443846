/*
 * Decodes a whole sound into memory when it is loaded, in the mixer's output format, so that
 * voices can play it without further conversion.
 */
#include "platform/engine/audio/audio_clip.h"

#include <SDL_hints.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "base/error.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/audio/mixer.h"

namespace lantern {

std::shared_ptr<AudioClip> AudioClip::Load(Archive& archive, const std::string& entry) {
    const std::string bytes = archive.Read(entry);
    Mixer::Instance();  // decoding converts to the format of the open device
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::filesystem::path(entry).stem().string();
    // The stream only borrows `bytes`, which must live until decoding ends; the chunk has its own
    // memory.
    clip->samples_.reset(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1), Mix_FreeChunk);
    if (!clip->samples_) throw Error("{}: the sound cannot be decoded: {}", archive.Place(entry), Mix_GetError());
    if (clip->Length() == 0) throw Error("{}: the sound is empty", archive.Place(entry));
    return clip;
}

void AudioClip::CheckDecodes(Archive& archive, const std::string& entry) {
    // The hint counts only when a device is opened, so it has to come before `Load` starts the
    // mixer.
    if (!Mixer::Existing()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Load(archive, entry);
}

float AudioClip::Length() const {
    // `alen` is in bytes: at 44100 * 4 = 176400 bytes a second, 88200 bytes last 0.5 seconds.
    return samples_ ? static_cast<float>(samples_->alen) / (Mixer::sampleRate * Mixer::bytesPerFrame) : 0;
}

}  // namespace lantern
