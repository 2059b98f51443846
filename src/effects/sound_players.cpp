#include "effects/sound_players.h"

#include "effects/register_effect.h"
#include "features/common/settings_stores.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/curve.h"

namespace lantern {
namespace {

struct EffectSounds : Singleton<EffectSounds> {
    /// The source that last started each clip, by its name.
    OrderedMap<std::string, Ref<AudioSource>> playSource;
};

struct PlaySkillAudio : Component {
    void OnStart() override {
        if (!CommonFunManager::IsSoundOpen()) return;
        const auto source = Object().Require<AudioSource>();
        source->playOnCreation = false;
        source->Play();
    }
};
REGISTER_EFFECT(PlaySkillAudio, (Component), ());

/// Sounds after `delayTime` steps, with a volume that follows a curve in real time.
class playSound : public Effect {
public:
    Ref<AudioSource> audio;
    int delayTime = 0;
    Curve VolCurve;
    bool changeVol = false;  ///< has no effect

    void OnFixedStep() override {
        if (!began_ && steps_.Tick(delayTime)) Begin();
    }
    /// The volume of a frame is the curve where the frame before ended, so the first frame plays at the curve's start.
    void OnFrame() override {
        if (!began_) return;
        audio->SetVolume(VolCurve.Evaluate(heard_));
        heard_ = static_cast<float>(Time::UnscaledNow() - *began_);
    }

private:
    void Start() override {
        if (!audio) audio = Object().Require<AudioSource>();
        if (delayTime == 0) Begin();
    }
    void Begin() {
        began_ = Time::UnscaledNow();
        audio->Play();
    }

    StepCounter steps_;
    std::optional<double> began_;
    float heard_ = 0;
};
REGISTER_EFFECT(playSound, (Effect), (audio, delayTime, VolCurve, changeVol));

/// Sets the volume from a curve, at a time that a clip drives.
struct PlayCutInVol : Effect {
    bool changeVol = false;
    Curve VolCurve;
    Ref<AudioSource> sound;
    float Runtime = 0;
    float vol = 0;  ///< has no effect

    void Start() override { sound = Object().Require<AudioSource>(); }
    void OnFrame() override {
        if (changeVol) sound->SetVolume(VolCurve.Evaluate(Runtime));
    }
};
REGISTER_EFFECT(PlayCutInVol, (Effect), (changeVol, VolCurve, Runtime, vol));

}  // namespace

REGISTER_COMPONENT(PlayEffectSound);

void PlayEffectSound::OnFrame() {
    if (std::exchange(play, false)) playSound();
}

void PlayEffectSound::playSound() {
    Ref<AudioSource>& last = EffectSounds::Instance().playSource.FindOrAdd(Required(audio->clip, "the clip").Name());
    if (last && last->IsPlaying()) return;
    if (CommonFunManager::IsSoundOpen()) {
        audio->Play();
        last = audio;
    } else {
        audio->playOnCreation = false;
        audio->Stop();
    }
}

}  // namespace lantern
