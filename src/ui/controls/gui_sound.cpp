/*
 * Turns a saved name into an audio source's clip and back, and plays it on request.
 */
#include "ui/controls/gui_sound.h"

#include "assets/texture_factory.h"
#include "features/common/settings_stores.h"
#include "platform/engine/scene/register_component.h"
#include "ui/controls/widget_keys.h"

namespace lantern {

REGISTER_COMPONENT(GUISound);
REGISTER_BIND_TYPE(GUISOUND, GUISound);

void GUISound::OnLoad(const CtrlInfo& info, SceneObject& root) {
    GUIControl::OnLoad(info, root);
    if (const auto name = info.Find(Keys::TEXT)) audio->clip = BuiltInSound(*name);
}

CtrlInfo GUISound::OnSave(SceneObject& root, Preloads preloads) {
    CtrlInfo info = GUIControl::OnSave(root, preloads);
    if (audio->clip) {
        // The clip is also listed as a preload of the window.
        preloads.Add({GUIResType::SOUND, SoundName(audio->clip)});
        info.Put(Keys::TEXT, SoundName(audio->clip));
    }
    return info;
}

void GUISound::PlaySound() {
    if (!CommonFunManager::IsSoundOpen()) return;
    // Stopped first, so that a call during playback starts the clip from its beginning.
    audio->Stop();
    audio->Play();
}

void GUISound::PlayMusicClip(const std::string& clipName) {
    const auto clip = TextureFactory::Instance().GetAudioClip(clipName);
    // Checked before the clip is replaced: with sound off, the source keeps its former one.
    if (!clip || !CommonFunManager::IsSoundOpen()) return;
    audio->clip = clip;
    PlaySound();
}

}  // namespace lantern
