#pragma once

#include <deque>
#include <map>

#include "platform/engine/scene/scene_object.h"
#include "ui/layout/kinds.h"

namespace lantern {

/// The ready objects of one kind of control, parked under an inactive holder.
class GUISubPool {
public:
    GUISubPool(Ref<SceneObject> model, int count, SceneObject& poolObject);

    /// The oldest parked object, or else a new copy.
    Ref<SceneObject> Get();
    void Put(SceneObject& obj);

private:
    Ref<SceneObject> model_;
    Ref<SceneObject> root_;
    std::deque<Ref<SceneObject>> objList_;
};

/// The control pool, filled from the built-in templates "GUIPrefab/...". It grows on demand and never shrinks.
class GUIPool : public Component {
public:
    void OnCreate() override;

    /// False for a kind that has no template.
    Ref<SceneObject> Get(GUIType type);
    /// Resets nothing in the object.
    void Put(GUIType type, SceneObject& obj);
    /// By the kind of its control; false when it has none.
    bool Put(SceneObject& obj);

private:
    void Register(const std::string& name, int count);

    std::map<GUIType, GUISubPool> poolList_;
};
BOOST_DESCRIBE_STRUCT(GUIPool, (Component), ())

}  // namespace lantern
