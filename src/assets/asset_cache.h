#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/archive/archive.h"
#include "platform/engine/tasks/task.h"

namespace lantern {

/// Assets of one kind by name, each from an archive of its own in one folder, and counted by its uses.
class AssetCache {
public:
    using Reader = std::shared_ptr<void> (*)(Archive&, const std::string& entry);

    template <class T>
    static AssetCache Of(std::string folder) {
        return {std::move(folder), [](Archive& archive, const std::string& entry) -> std::shared_ptr<void> {
                    return archive.Load<T>(entry);
                }};
    }

    /// Counts one use, starts the load if it is the first, and waits for its end. A failure is logged and leaves no
    /// entry. The load itself goes on even when the waiting task is stopped.
    Task Load(std::string name);
    /// As `Load`, without waiting.
    void Acquire(const std::string& name);
    /// Counts one use of an asset that is loaded, and answers whether it is.
    bool AcquireIfLoaded(const std::string& name);
    /// One use less. The last one unloads the asset, unless it is marked as preloaded.
    void Release(const std::string& name);
    void MarkPreloaded(const std::string& name) { preloaded_.insert(name); }
    /// Unloads all that is loaded and not marked as preloaded, whatever its count.
    void ReleaseAll();

    /// Loaded or still loading.
    bool Has(const std::string& name) const { return entries_.contains(name); }
    bool IsLoaded(const std::string& name) const { return Find(name) != nullptr; }
    int Count() const { return static_cast<int>(entries_.size()); }
    /// Null when absent or still loading. `T` is the kind that the cache was made for.
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return std::static_pointer_cast<T>(Find(name));
    }

private:
    struct Entry {
        int uses = 0;
        std::shared_ptr<void> asset;
    };

    AssetCache(std::string folder, Reader read) : folder_(std::move(folder)), read_(read) {}

    std::shared_ptr<void> Find(const std::string& name) const;
    Task ReadNextFrame(std::string name);

    std::string folder_;
    Reader read_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> preloaded_;
};

}  // namespace lantern
