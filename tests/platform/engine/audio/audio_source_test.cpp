/*
 * Checks sound sources by the level of the samples that SDL_mixer produces and by their own
 * playing state. The test sounds have a constant level, so a single sample tells the sum of
 * everything heard at that moment. Mixing runs beside the test, which therefore polls for an
 * expected level.
 */
#include "platform/engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <atomic>

#include "support/base/errors.h"
#include "support/device/environment.h"
#include "support/device/wait.h"
#include "support/engine/archives.h"
#include "support/engine/sounds.h"

namespace lantern {
namespace {

std::shared_ptr<AudioClip> Sound(float seconds) {
    return MakeArchive({{"Sound/beep.wav", SteadyWav(seconds)}})->Load<AudioClip>("Sound/beep.wav");
}

Ref<AudioSource> SourceOf(std::shared_ptr<AudioClip> clip) {
    // The clip arrives after the component was added, so this source needs Play(), whereas a copy
    // of it has its clip from the start.
    const auto source = SceneObject::Create("source")->Add<AudioSource>();
    source->clip = std::move(clip);
    return source;
}

/// Listens to what the mixer hands the device.
class Ear {
public:
    // SDL_mixer keeps one such callback for the whole program, so two Ears cannot listen at once,
    // and the destructor has to unhook this one before its memory goes.
    Ear() { Mix_SetPostMix(&Hear, this); }
    ~Ear() { Mix_SetPostMix(nullptr, nullptr); }

    bool Hears(int level) {
        // Forgets the last level, so that only a buffer mixed after this call can match.
        level_ = -1000;
        return Eventually([&] { return std::abs(level_ - level) < 200; });
    }

private:
    static void Hear(void* self, Uint8* samples, int /*size*/) {
        static_cast<Ear*>(self)->level_ = *reinterpret_cast<int16_t*>(samples);
    }

    // Written from the mixer's callback and read by the polling test, hence atomic.
    std::atomic<int> level_ = 0;
};

TEST(Audio, VolumeAndListenerDecideWhatIsHeard) {
    const auto listener = SceneObject::Create("ear")->Add<AudioListener>();
    const auto source = SourceOf(Sound(0.1F));
    Ear ear;
    source->loop = true;
    source->Play();
    EXPECT_TRUE(ear.Hears(8000));
    source->PlayOnce(Sound(5), 0.5F);
    // 8000 from the loop plus half of 8000. The source's volume then halves both, giving 6000.
    EXPECT_TRUE(ear.Hears(12000));
    source->SetVolume(0.5F);
    EXPECT_TRUE(ear.Hears(6000));
    listener->SetEnabled(false);
    EXPECT_TRUE(ear.Hears(0));
    listener->SetEnabled(true);
    EXPECT_TRUE(ear.Hears(6000));
    source->Object().DestroyNow();
    EXPECT_TRUE(ear.Hears(0));
}

TEST(Audio, ASourcePlaysWhenItsObjectAppearsAndStopsWhenItIsHidden) {
    const auto pattern = SourceOf(Sound(5));
    const auto copy = pattern->Object().Copy()->Get<AudioSource>();
    EXPECT_EQ(copy->clip->Name(), "beep");
    EXPECT_NEAR(copy->clip->Length(), 5, 0.01);
    EXPECT_TRUE(copy->IsPlaying());
    copy->Object().SetActive(false);
    // Playing while hidden has no effect, and is not made up for when the object appears again.
    copy->Play();
    EXPECT_FALSE(copy->IsPlaying());
    copy->playOnCreation = false;
    copy->Object().SetActive(true);
    EXPECT_FALSE(copy->IsPlaying());
}

TEST(Audio, WithNoDeviceASoundEndsInTimeAndGivesUpItsChannel) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "absent");
    const auto first = SourceOf(Sound(0.05F));
    first->Play();
    EXPECT_TRUE(Eventually([&] { return !first->IsPlaying(); }));
    const auto second = SourceOf(Sound(5));
    second->Play();
    EXPECT_FALSE(first->IsPlaying());
    // The first sound has ended, so stopping it must not cut off the second, which may now use the
    // same channel.
    first->Stop();
    EXPECT_TRUE(second->IsPlaying());
}

TEST(Audio, ADamagedSoundIsNamed) {
    for (const std::string& bytes :
         {std::string(), std::string("OggS, but no more"), SteadyWav(1).substr(0, 30), SteadyWav(0)}) {
        EXPECT_ERROR(MakeArchive({{"bad.wav", bytes}})->Load<AudioClip>("bad.wav"), "test.pak: bad.wav");
    }
}

}  // namespace
}  // namespace lantern
