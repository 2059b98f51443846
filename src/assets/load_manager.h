#pragma once

#include <string>
#include <vector>

#include "platform/engine/tasks/task.h"

namespace lantern {

namespace LoadManager {

enum class LoadType {
    TABLE,
    GUI,  ///< a window template
    PREFAB,
    ATLAS,
    TEXTURE,  ///< a packed texture
    IMAGE,
    SCENE,
    MODEL,
    ROLE,
    EFFECT,
    MAPPREFAB,
    OTHER,     ///< a pet template
    MAINCITY,  ///< a scene that replaces the current one
    Music,
    Movie,
    InitUI,
    InitPre,
    Animation,
};

}  // namespace LoadManager

using LoadManager::LoadType;

/// A batch of loads, which its owner fills, starts and then polls. Destroying it stops the batch.
class LoadManagerEx {
public:
    LoadManagerEx() = default;
    LoadManagerEx(const LoadManagerEx&) = delete;
    LoadManagerEx& operator=(const LoadManagerEx&) = delete;
    ~LoadManagerEx() { Clear(); }

    /// Queues an entry, unless it is queued already. The entries of a stage start together, when those of the stages
    /// before it have ended.
    void Add(LoadType type, const std::string& name, int stage = 0);
    void Loading();
    void Clear();

    bool IsComplete() const { return finished_ == entries_.size(); }
    float Progress() const;
    /// Why the batch will never complete; "" while nothing has failed. A missing asset is only logged, since the game
    /// can go on without it; a table or a scene fails the batch.
    const std::string& Failure() const { return failure_; }

private:
    struct Entry {
        LoadType type;
        std::string name;
        int stage;
    };

    Task RunStages();
    Task Run(Entry entry);

    std::vector<Entry> entries_;
    std::vector<TaskHandle> tasks_;
    size_t finished_ = 0;
    std::string failure_;
};

}  // namespace lantern
