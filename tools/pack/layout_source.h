#pragma once

#include <string>

#include "base/json.h"
#include "ui/layout/layout_file.h"

namespace lantern::pack {

/// The layout that a window's JSON source stands for (docs/scripting.md). Each node gets every key of its kind, since a
/// pooled control would otherwise keep what the previous window set. Throws for a source that is not sound.
/// `parts` holds the nodes, by name, that others can start `from`.
WindowLayout ReadLayoutSource(const std::string& window, const Json& source, const std::optional<Json>& parts = {});

/// For each kind of control, its keys with their defaults.
Json LayoutDefaults();

}  // namespace lantern::pack
