/*
 * Keeps assets by name, with a count of uses. Acquire adds an empty entry and starts a task that
 * reads the archive a frame later, while Load also waits for the outcome. A failed read erases the
 * entry.
 */
#include "assets/asset_cache.h"

#include "assets/async_loader.h"
#include "base/log.h"
#include "core/game_manager.h"

namespace lantern {

Task AssetCache::Load(std::string name) {
    Acquire(name);
    // A vanished entry ends the wait too, so the asset may be missing afterwards.
    co_await Until([&] { return !Has(name) || IsLoaded(name); });
}

void AssetCache::Acquire(const std::string& name) {
    if (name.empty()) return;
    const auto [entry, isNew] = entries_.try_emplace(name);
    ++entry->second.uses;
    if (isNew) GameManager::Instance().StartTask(ReadNextFrame(name));
}

Task AssetCache::ReadNextFrame(std::string name) {
    co_await NextFrame();
    if (!Has(name) || IsLoaded(name)) co_return;  // released meanwhile
    const bool loaded = Guarded(folder_ + name, [&] {
        const auto archive = AsyncLoader::Instance().OpenArchive(folder_, name);
        entries_.at(name).asset = read_(*archive, MainEntry(*archive, name));
    });
    if (!loaded) entries_.erase(name);
}

bool AssetCache::AcquireIfLoaded(const std::string& name) {
    if (IsLoaded(name)) Acquire(name);
    return IsLoaded(name);
}

void AssetCache::Release(const std::string& name) {
    const auto entry = entries_.find(name);
    // Preloaded assets stay even when their count reaches 0.
    if (entry != entries_.end() && --entry->second.uses <= 0 && !preloaded_.contains(name)) entries_.erase(entry);
}

void AssetCache::ReleaseAll() {
    // Drops loaded assets whatever their count, but keeps entries still waiting to be read.
    std::erase_if(entries_,
                  [this](const auto& entry) { return entry.second.asset && !preloaded_.contains(entry.first); });
}

std::shared_ptr<void> AssetCache::Find(const std::string& name) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : entry->second.asset;
}

}  // namespace lantern
