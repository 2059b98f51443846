#pragma once

#include <vector>

#include "platform/engine/tasks/task.h"
#include "ui/layout/layout_file.h"

namespace lantern {

using ResInfo = GUILoadInfo;

namespace ResourceFactory {

/// Loads, side by side, every asset that is not cached yet, and ends when all of those loads have.
Task LoadAndWait(std::vector<ResInfo> resList);

}  // namespace ResourceFactory
}  // namespace lantern
