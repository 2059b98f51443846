#pragma once

#include <memory>
#include <string>

#include "base/ref.h"
#include "platform/engine/archive/archive.h"

namespace lantern {

class SceneObject;

/// The assets that are built into the application: one archive, open from start to end.
namespace Resources {

void Mount(std::shared_ptr<Archive> archive);
/// Throws when none is mounted.
Archive& BuiltIn();
bool Has(const std::string& entry);
/// The entry for a path that leaves out the extension ("Sound/buttonClick"); empty when there is none.
std::string EntryOf(const std::string& path);

/// Null when there is no such resource; a damaged one throws.
template <Asset T>
std::shared_ptr<T> Find(const std::string& path) {
    const std::string entry = EntryOf(path);
    return entry.empty() ? nullptr : BuiltIn().Load<T>(entry);
}

/// The root of a built-in template, to be copied. Throws when there is none.
Ref<SceneObject> TemplateRoot(const std::string& path);

}  // namespace Resources
}  // namespace lantern
