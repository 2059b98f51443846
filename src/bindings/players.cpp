// What plays over time: clips, particles, sounds and cutscenes.

#include "platform/engine/animation/animation_player.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/cutscene/cutscene.h"
#include "platform/engine/navigation/nav_agent.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

using Fade = std::optional<float>;

// Turns a script's plain flag into the enum that Play and Stop of a particle system expect.
Children ChildrenIf(bool included) {
    return included ? Children::Included : Children::Excluded;
}

}  // namespace

SCRIPT_BINDINGS(Animation) {
    // Both properties have a getter and no setter, so scripts can't rename a clip or change its
    // length.
    lua::Class<AnimationClip>(state, "AnimationClip")
        .Property("name", [](const AnimationClip& clip) { return clip.name; })
        .Property("length", [](const AnimationClip& clip) { return clip.length; });
    // The fade time may be left out, and usualFade then takes its place. Only a missing value is
    // replaced: a fade of 0 is passed on as 0.
    lua::Class<AnimationPlayer>(state, "AnimationPlayer")
        .Method("CrossFade", [](AnimationPlayer& self, const std::string& name,
                                Fade fade) { self.CrossFade(name, fade.value_or(AnimationPlayer::usualFade)); })
        .Method("CrossFadeQueued",
                [](AnimationPlayer& self, const std::string& name, Fade fade) {
                    // Uses the same default as CrossFade, so a queued clip and an immediate one
                    // blend alike when no time is given.
                    self.CrossFadeQueued(name, fade.value_or(AnimationPlayer::usualFade));
                })
        .Method("IsPlaying",
                [](AnimationPlayer& self, const std::optional<std::string>& name) {
                    // Without a name this calls the overload that takes none. The test is for
                    // presence, so an empty string still counts as a name.
                    return name ? self.IsPlaying(*name) : self.IsPlaying();
                })
        .Method("HasClip", &AnimationPlayer::HasClip)
        .Method("GetClip", &AnimationPlayer::Clip)
        .Method("AddClip", &AnimationPlayer::AddClip)
        .Method("RemoveClip", &AnimationPlayer::RemoveClip)
        .Method("GetLength", &AnimationPlayer::Length)
        .Method("GetSpeed", &AnimationPlayer::Speed)
        .Method("SetSpeed", &AnimationPlayer::SetSpeed)
        .Method("SetAllSpeeds", &AnimationPlayer::SetAllSpeeds);

    // Unlike the fade times above, withChildren is a plain bool with no default supplied here.
    lua::Class<ParticleSystem>(state, "ParticleSystem")
        .Method("Play", [](ParticleSystem& self, bool withChildren) { self.Play(ChildrenIf(withChildren)); })
        .Method("Stop", [](ParticleSystem& self, bool withChildren) { self.Stop(ChildrenIf(withChildren)); })
        .Method("IsPlaying", &ParticleSystem::IsPlaying);
    lua::Class<Cutscene>(state, "Cutscene");
    lua::Class<NavAgent>(state, "NavAgent");
}

SCRIPT_BINDINGS(Audio) {
    lua::Class<AudioClip>(state, "AudioClip").Property("length", &AudioClip::Length);
    // A missing volumeScale becomes 1, while 0.5 or 0 goes through unchanged.
    lua::Class<AudioSource>(state, "AudioSource")
        .Method("PlayOnce", [](AudioSource& self, std::shared_ptr<AudioClip> sound, std::optional<float> volumeScale) {
            // The lambda owns its copy of the shared pointer and moves it on, which spares a
            // second change of the reference count.
            self.PlayOnce(std::move(sound), volumeScale.value_or(1));
        });
    // Lua can't name a template argument, so the AudioClip form of Find gets a name of its own.
    lua::Facade(state, "Resources").Op("FindSound", &Resources::Find<AudioClip>);
}

}  // namespace lantern
