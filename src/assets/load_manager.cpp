/*
 * Runs a batch of loads stage by stage and counts those that end well. Loading starts RunStages as
 * a task, which starts a Run task for each entry; Run picks the loader through Load, then raises
 * finished_ or notes the failure. RunStages waits on finished_ between stages, so a failed entry
 * holds back the later stages, and the owner learns of it by polling Failure. Entries belong in
 * the batch before Loading, because RunStages works on a copy while IsComplete and Progress use
 * the live list.
 */
#include "assets/load_manager.h"

#include <algorithm>

#include "assets/async_loader.h"
#include "assets/prefabs_factory.h"
#include "assets/texture_factory.h"
#include "base/sort.h"
#include "core/game_manager.h"
#include "data/tables.h"
#include "platform/engine/scene/world.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

Task LoadTable(std::string name) {
    DataLoader loader = AsyncLoader::Instance().LoadData(name, "GUI/DataTable/", ".bytes");
    co_await loader.Loading();
    // For a file of the package the loader only logs a failed read, so it is turned into an error
    // here to fail the batch.
    if (!loader.ToData()) throw Error("the table {} cannot be read", name);
    Database::LoadTable(name, *loader.ToData());
}

Task LoadWholeScene(std::string name) {
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    co_await prefabs.LoadPrefab(PrefabsFactory::SCENE, name);
    // A failed template load leaves no entry and does not throw; RequirePrefab does, and so a
    // missing scene fails the batch.
    World::Instance().LoadScene(*prefabs.RequirePrefab(PrefabsFactory::SCENE, name), SceneMode::Whole);
}

Task Load(LoadType type, const std::string& name) {
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    TextureFactory& textures = TextureFactory::Instance();
    switch (type) {
        case LoadType::TABLE: return LoadTable(name);
        case LoadType::MAINCITY: return LoadWholeScene(name);
        case LoadType::GUI: return prefabs.LoadPrefab(PrefabsFactory::UIPREFAB, name);
        case LoadType::PREFAB: return prefabs.LoadPrefab(PrefabsFactory::PREFAB, name);
        case LoadType::SCENE: return prefabs.LoadPrefab(PrefabsFactory::SCENE, name);
        case LoadType::MODEL: return prefabs.LoadPrefab(PrefabsFactory::MODEL, name);
        case LoadType::ROLE: return prefabs.LoadPrefab(PrefabsFactory::ROLE, name);
        case LoadType::EFFECT: return prefabs.LoadPrefab(PrefabsFactory::EFFECT, name);
        case LoadType::MAPPREFAB: return prefabs.LoadPrefab(PrefabsFactory::MAPPREFAB, name);
        case LoadType::OTHER: return prefabs.LoadPrefab(PrefabsFactory::PET, name);
        case LoadType::Movie: return prefabs.LoadPrefab(PrefabsFactory::MOVIE, name);
        case LoadType::ATLAS: return textures.LoadAtlas(name);
        case LoadType::TEXTURE: return textures.LoadPackedTex(name);
        case LoadType::IMAGE: return textures.LoadTexture(name, /*wait=*/true);
        case LoadType::Music: return textures.LoadAudioClip(name);
        case LoadType::Animation: return textures.LoadAnimationClip(name);
        case LoadType::InitUI: return GUIManager::Instance().InitUI(name);
        case LoadType::InitPre: return GUIManager::Instance().InitPre(name);
    }
    // Reached only by a value outside the enumeration, since every enumerator returns above.
    throw Error("there is no load type {}", static_cast<int>(type));
}

}  // namespace

void LoadManagerEx::Add(LoadType type, const std::string& name, int stage) {
    // The stage is not compared: adding the same asset again with another stage changes nothing,
    // and the first stage holds.
    const auto isSame = [&](const Entry& entry) { return entry.type == type && entry.name == name; };
    if (std::ranges::none_of(entries_, isSame)) entries_.push_back({type, name, stage});
}

void LoadManagerEx::Loading() {
    finished_ = 0;
    const TaskHandle stages = GameManager::Instance().StartTask(RunStages());
    tasks_.push_back(stages);
}

void LoadManagerEx::Clear() {
    // The tasks work on this object's members, so they are stopped before those are reset.
    for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
    entries_.clear();
    finished_ = 0;
    failure_.clear();
}

float LoadManagerEx::Progress() const {
    // An empty batch counts as done, which also avoids dividing by zero. With 3 of 4 entries ended
    // the result is 0.75.
    return entries_.empty() ? 1 : static_cast<float>(finished_) / static_cast<float>(entries_.size());
}

Task LoadManagerEx::RunStages() {
    std::vector<Entry> queue = entries_;
    SortBy(queue, &Entry::stage);
    for (size_t i = 0; i < queue.size(); ++i) {
        // For the stages 0, 0, 1 the wait comes at i = 2 and lasts until both earlier entries have
        // ended.
        if (i > 0 && queue[i].stage != queue[i - 1].stage) co_await Until([&] { return finished_ == i; });
        tasks_.push_back(GameManager::Instance().StartTask(Run(queue[i])));
    }
}

Task LoadManagerEx::Run(Entry entry) {
    try {
        co_await Load(entry.type, entry.name);
        ++finished_;
    } catch (const std::exception& error) {
        // Only the first failure is kept. finished_ is not raised, so the batch stays incomplete.
        if (failure_.empty()) failure_ = error.what();
    }
}

}  // namespace lantern
