/*
 * Plays a cutscene over the game and puts the display back afterwards. LoadMovie clears away an
 * earlier movie, narrows the window camera to the movie's layer and starts Play, which waits for
 * the template and hands over to Begin. The end comes through CloseMovie, which has Discard undo
 * the camera mask, the raised objects and the use of the template before the game goes on.
 * isPlayCG marks the time in which there is something to undo.
 */
#include "assets/moive_manager.h"

#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "battle/view/story_hooks.h"
#include "city/city.h"
#include "city/city_control.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "features/guide/guide_events.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr const char* skipWindow = "CGOverUI";

/// In a movie: opens a talk when it starts, and holds the movie until that is closed.
struct MoiveOpenTalk : Component {
    int openStoryId = 0;

    void OnStart() override {
        if (openStoryId > 0) CommonFunManager::PlayCGStory(openStoryId);
    }
};
BOOST_DESCRIBE_STRUCT(MoiveOpenTalk, (Component), (openStoryId))
REGISTER_COMPONENT(MoiveOpenTalk);

int& WindowCameraMask() {
    return GameManager::Instance().guiCamera->cullingMask;
}

}  // namespace

REGISTER_COMPONENT(MoiveManager);

void MoiveManager::LoadMovie(const std::string& name, int openRecord) {
    Discard();
    opensRecord_ = openRecord == 1;
    // opensRecord_ is set before this because CloseMovie reads it. isPlayCG is still false, so
    // Discard leaves the camera mask and the caches alone.
    if (IsChangeGame()) return CloseMovie();
    isPlayCG = true;
    windowCameraMask_ = std::exchange(WindowCameraMask(), MaskOf(Layer::CGStory));
    load_ = StartTask(Play(name));
}

Task MoiveManager::Play(std::string name) {
    // Noted before the wait, because Discard may come during the load and releases the template by
    // this name.
    name_ = name;
    co_await PrefabsFactory::Instance().LoadPrefab(PrefabsFactory::MOVIE, name);
    if (!Guarded("The movie cannot be played", [&] { Begin(name); })) CloseMovie();
}

void MoiveManager::Begin(const std::string& name) {
    movie_ = PrefabsFactory::Instance().RequirePrefab(PrefabsFactory::MOVIE, name)->Copy();
    scene = movie_->GetInChildren<Cutscene>();
    if (!scene) throw Error("\"{}\" has no cutscene", name);
    if (const auto city = City::Instance().Controller()) city->Object().SetActive(false);
    scene->onFinished = [this] { CloseMovie(); };
    scene->Play();
    // The window may arrive after the movie has ended, so isPlayCG is looked at again then.
    OpenThen(skipWindow, [this](const WindowScript&) { isPlayCG ? ShowOverMovie(skipWindow) : Close(skipWindow); });
}

void MoiveManager::ShowOverMovie(const std::string& window) {
    const WindowPtr found = GUIManager::Instance().FindWindow(window);
    if (!isPlayCG || !found) return;
    for (const auto& object : found->formObj->Tree(Search::WithInactive)) {
        // Only objects of the GUI layer are moved and remembered, so Discard can return them all
        // to that one layer.
        if (object->Layer() != LayerIndex(Layer::GUI)) continue;
        object->SetLayer(LayerIndex(Layer::CGStory));
        raised_.push_back(object);
    }
}

void MoiveManager::StopScene() {
    if (isPlayCG) CloseMovie();
}

void MoiveManager::CloseMovie() {
    // Read first, since Discard resets it.
    const bool opensRecord = opensRecord_;
    Discard();
    City::Instance().Resume();
    CommonFunManager::ResumeAfterMovie();
    if (opensRecord) GUIManager::Instance().OpenRecord("");
    TellGuide("CGOver");
}

void MoiveManager::Discard() {
    opensRecord_ = false;
    // Clearing the flag here makes a second call return at once, so the mask is restored and the
    // template released once for each movie.
    if (!std::exchange(isPlayCG, false)) return;
    load_.Stop();
    if (scene) std::exchange(scene, {})->Stop();
    if (movie_) {
        movie_->SetActive(false);
        std::exchange(movie_, {})->Destroy();
    }
    PrefabsFactory::Instance().ReleasePrefab(PrefabsFactory::MOVIE, name_);

    // Controls and the dimmed background outlive their window, so each object is put back by itself.
    for (const auto& object : std::exchange(raised_, {})) {
        if (object) object->SetLayer(LayerIndex(Layer::GUI));
    }
    WindowCameraMask() = windowCameraMask_;
    CloseIfOpen(skipWindow);
}

}  // namespace lantern
