#pragma once

#include <list>
#include <memory>
#include <optional>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/mixer.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// Plays clips, in real time and from no direction. It sounds only while it is running.
class AudioSource : public Component {
public:
    // A change to these two counts from the next `Play`.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    /// Plays by itself each time it begins to run.
    bool playOnCreation = true;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// `clip` from its start; without one, nothing.
    void Play();
    /// Another clip, once, beside whatever is playing. `volumeScale` is a factor on the source's volume.
    void PlayOnce(std::shared_ptr<AudioClip> sound, float volumeScale = 1);
    /// Ends all its sounds.
    void Stop();
    /// Whether what `Play` began still lasts.
    bool IsPlaying() const { return voice_ && voice_->IsPlaying(); }

    float Volume() const { return volume_; }
    /// Clamped to [0, 1].
    void SetVolume(float value);

    static constexpr Property volume{&AudioSource::Volume, &AudioSource::SetVolume};

private:
    struct Extra {
        std::unique_ptr<Voice> voice;
        float volumeScale;
    };

    float volume_ = 1;
    std::optional<Voice> voice_;
    std::list<Extra> extras_;
};
BOOST_DESCRIBE_STRUCT(AudioSource, (Component), (clip, loop, playOnCreation, volume, Play, Stop, IsPlaying))

/// The switch for all sound: nothing is heard unless a listener is running.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(AudioListener, (Component), ())

}  // namespace lantern
