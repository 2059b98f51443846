#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/archive/archive.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// Entry names and their bytes.
using ArchiveEntries = std::map<std::string, std::string>;

/// The bytes of a zip file.
std::string Zipped(const ArchiveEntries& entries);

/// An archive named "test.pak".
std::shared_ptr<Archive> MakeArchive(const ArchiveEntries& entries);

/// A live copy of the template that `json` describes. `assets` are the entries that it may name.
Ref<SceneObject> Spawn(const std::string& json, ArchiveEntries assets = {});

}  // namespace lantern
