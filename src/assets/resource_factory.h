#pragma once

#include <string>
#include <vector>

#include "platform/engine/tasks/task.h"

namespace lantern {

/// The kinds of a window's preload list.
enum class GUIResType { IMAGE, ATLAS, PREFAB, SOUND, SCRIPT, PACKTEX, EFFECT, ANIMATION };

struct ResInfo {
    GUIResType type;
    std::string name;
};

namespace ResourceFactory {

/// Loads, side by side, every asset that is not cached yet, and ends when all of those loads have.
Task LoadAndWait(std::vector<ResInfo> resList);

}  // namespace ResourceFactory
}  // namespace lantern
