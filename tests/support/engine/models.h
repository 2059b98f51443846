#pragma once

#include "support/engine/archives.h"

namespace lantern {

/// "models/flag.gltf" with its buffer and picture. In our axes the flag faces +z and spans x from 0 to -1 and y from
/// 0 to 2; its upper half is red and its lower half blue. The node "cloth" is skinned: its lower edge to "pole", its
/// upper edge to "pole/tip", which stands at y = 2. "stone" is the same mesh, rigid, at x = -2, and turned 90 degrees
/// left.
///
/// `changes` is a JSON patch for the model's document.
ArchiveEntries FlagModel(const std::string& changes = "[]");

/// The same as one .glb file.
std::string BinaryFlagModel();

}  // namespace lantern
