#pragma once

#include "effects/effect.h"

namespace lantern {

class AudioSource;

/// Sounds at its start and whenever `play` is set, while sound is on. No clip plays twice at once, whoever asks.
class PlayEffectSound : public Effect {
public:
    Ref<AudioSource> audio;
    bool play = false;

    void OnFrame() override;
    void playSound();

private:
    void Start() override { playSound(); }
};
BOOST_DESCRIBE_STRUCT(PlayEffectSound, (Effect), (audio, play, playSound))

}  // namespace lantern
