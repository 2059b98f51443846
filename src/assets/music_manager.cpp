/*
 * Keeps one looping source on the wanted music and a second source for single sounds. PlayMusic
 * notes the clip's name, and ChangeMusic, which also runs in each frame, compares that clip with
 * the one in the source, so a late load or a changed switch takes effect without a new request.
 */
#include "assets/music_manager.h"

#include "assets/texture_factory.h"
#include "core/change_game.h"
#include "features/common/settings_stores.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

std::string ClipOf(int type) {
    if (type == MusicManager::battleMusic) return "BGM2";
    if (IsChangeGame()) return "BGMChangeGame";
    return type == MusicManager::cityMusic ? "BGM1" : "login";
}

}  // namespace

REGISTER_COMPONENT(MusicManager);

void MusicManager::OnCreate() {
    music_ = Object().Add<AudioSource>();
    music_->loop = true;
    sounds_ = Object().Add<AudioSource>();
}

void MusicManager::PlayMusic(int type) {
    wanted_ = ClipOf(type);
    ChangeMusic();
}

void MusicManager::ChangeMusic() {
    const auto clip = CommonFunManager::IsMusicOpen() ? TextureFactory::Instance().GetAudioClip(wanted_) : nullptr;
    // Without this the music would start afresh in each frame. With music off, or the clip not
    // loaded, the wanted clip is null.
    if (clip == music_->clip) return;
    music_->Stop();
    music_->clip = clip;
    music_->Play();
}

void MusicManager::PlayMusicClip(const std::string& name) {
    if (CommonFunManager::IsSoundOpen()) StartTask(LoadAndPlay(name));
}

Task MusicManager::LoadAndPlay(std::string name) {
    co_await TextureFactory::Instance().LoadAudioClip(name);
    if (const auto clip = TextureFactory::Instance().GetAudioClip(name)) sounds_->PlayOnce(clip);
}

}  // namespace lantern
