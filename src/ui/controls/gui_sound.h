#pragma once

#include "platform/engine/audio/audio_source.h"
#include "ui/gui_control.h"

namespace lantern {

/// Plays a sound when a script asks, unless the player has switched sound off.
struct GUISound : GUIControl {
    GUISound() : GUIControl(GUIType::GUI_SOUND) {}

    /// The template sets it.
    Ref<AudioSource> audio;

    void OnLoad(const CtrlInfo& info, SceneObject& root) override;
    CtrlInfo OnSave(SceneObject& root, Preloads preloads) override;

    void PlaySound();
    /// A clip of the sound cache, which then stays the source's. One that is not loaded changes nothing.
    void PlayMusicClip(const std::string& clipName);
};
BOOST_DESCRIBE_STRUCT(GUISound, (GUIControl), (audio, PlaySound, PlayMusicClip))

}  // namespace lantern
