#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/singleton.h"

namespace lantern {

class AudioClip;

/// One playing of a clip. It ends with the clip, or with this object.
class Voice {
public:
    Voice(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool IsPlaying() const;
    /// From 0 to 1.
    void SetVolume(float volume) const;

private:
    std::shared_ptr<const AudioClip> clip_;
    int channel_ = -1;
};

/// The sound device. Without one it mixes into nothing, so that sounds still take their time.
class Mixer : public Singleton<Mixer> {
public:
    static constexpr int sampleRate = 44100;
    /// Two channels of 16 bits.
    static constexpr int bytesPerFrame = 4;

    Mixer();
    ~Mixer();

    /// Sounds are heard only while there is a listener; they run on unheard without one.
    void AddListener() { SetListeners(listeners_ + 1); }
    void RemoveListener() { SetListeners(listeners_ - 1); }

private:
    friend class Voice;

    void SetListeners(int count);

    int listeners_ = 0;
    /// Who last took each channel.
    std::vector<const Voice*> owners_;
};

}  // namespace lantern
