#pragma once

#include <array>
#include <string>

#include "platform/engine/scene/sole_component.h"

namespace lantern {

class AudioSource;

/// The background music, and named sounds beside it.
class MusicManager : public SoleComponent<MusicManager> {
public:
    static constexpr int cityMusic = 0;
    static constexpr int battleMusic = 1;
    static constexpr int loginMusic = 2;
    /// The clips that the loading state keeps ready.
    static constexpr std::array preloaded{"BGM1", "BGM2", "BGM3", "BGM4", "BGM5", "login", "BGMChangeGame"};

    void OnCreate() override;
    /// Starts the wanted music as soon as its clip is loaded.
    void OnFrame() override { ChangeMusic(); }

    /// Any other value than those of the city and the battle is the log-in's. Music that is playing goes on.
    void PlayMusic(int type);
    /// Starts or stops the music to follow the device switches.
    void ChangeMusic();
    /// Plays the sound once, loading it first if need be. Nothing while sound is off.
    void PlayMusicClip(const std::string& name);

private:
    Task LoadAndPlay(std::string name);

    Ref<AudioSource> music_;
    Ref<AudioSource> sounds_;
    std::string wanted_;
};
BOOST_DESCRIBE_STRUCT(MusicManager, (Component), (PlayMusic, ChangeMusic, PlayMusicClip))

}  // namespace lantern
