/*
 * Turns objects into paths below a root and back.
 */
#include "ui/object_paths.h"

namespace lantern::GameUtils {
namespace {

constexpr std::string_view rootPath = "/";

}  // namespace

std::string GetRelativeHierarchy(const SceneObject& root, const SceneObject& child) {
    if (&child == &root) return std::string(rootPath);
    // The extra 1 skips the slash: below "Canvas/Bag", "Canvas/Bag/list/item" is cut at 11 and
    // gives "list/item".
    return child.IsWithin(root) ? child.Path().substr(root.Path().size() + 1) : child.Path();
}

Ref<SceneObject> FindGameObject(SceneObject& root, std::string_view path) {
    return path == rootPath ? Ref(&root) : root.Find(path);
}

}  // namespace lantern::GameUtils
