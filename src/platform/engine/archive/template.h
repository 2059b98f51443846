#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace lantern {

class Archive;

/// A tree of objects outside the scene, in which nothing runs: `Root()->Copy()` brings it to life. The tree is
/// destroyed with this asset; its copies are not. docs/content.md describes the file.
class Template {
public:
    static std::shared_ptr<Template> Load(Archive& archive, const std::string& entry);

    /// An empty template, to be built by code.
    explicit Template(std::string name);
    /// A template of a tree as it is now.
    explicit Template(const SceneObject& tree);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    Ref<SceneObject> Root() const { return root_; }
    /// Keeps a template that this one refers to alive.
    void Retain(std::shared_ptr<Template> other) { retained_.push_back(std::move(other)); }

private:
    Ref<SceneObject> root_;
    std::vector<std::shared_ptr<Template>> retained_;
};

}  // namespace lantern
