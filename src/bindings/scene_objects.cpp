/*
 * Gives Lua scripts their access to scene objects, the world, resource templates, time values and
 * random numbers. Three helpers each add a group of entries to one and the same SceneObject class
 * binding, and the facades that follow gather operations and variables that need no object. Most
 * entries point straight at a C++ member; a lambda steps in where a script call has a different
 * shape, to fill in an omitted argument or to turn a list into a Lua table.
 */
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/random.h"
#include "platform/engine/scene/world.h"
#include "platform/lua/binding.h"
#include "platform/lua/tables.h"

namespace lantern {
namespace {

using OptionalObject = std::optional<Ref<SceneObject>>;

// Optional arguments are resolved here, before the engine sees them: an omitted parent becomes
// null and an omitted delay becomes 0, so a bare Destroy() call acts as Destroy(0).
void BindLife(lua::Class<SceneObject>& object) {
    object
        .Static("New",
                [](std::string name, OptionalObject parent) {
                    // The lambda owns its name by value, so the string can be moved on without
                    // another copy.
                    return SceneObject::Create(std::move(name), parent.value_or(nullptr));
                })
        .Method("Copy", [](SceneObject& self, OptionalObject parent) { return self.Copy(parent.value_or(nullptr)); })
        .Method("Destroy", [](SceneObject& self, std::optional<float> delay) { self.Destroy(delay.value_or(0)); })
        .Method("DestroyNow", &SceneObject::DestroyNow)
        .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes)
        .Method("SetActive", &SceneObject::SetActive)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Method("SetLayerInChildren", &SceneObject::SetLayerInChildren);
}

// An omitted third argument counts as true: SetParent(p) keeps the world pose, and only
// SetParent(p, false) keeps the local one.
void SetParent(SceneObject& object, Ref<SceneObject> parent, std::optional<bool> keepWorldPose) {
    object.SetParent(std::move(parent), keepWorldPose.value_or(true) ? Keep::WorldPose : Keep::LocalPose);
}

// Scripts have two ways to change the parent. Assigning the property passes the parent alone and
// so relies on the default of SceneObject::SetParent, while the method goes through the helper
// above, which names the pose to keep. A change to one default does not reach the other.
void BindHierarchy(lua::Class<SceneObject>& object) {
    object
        .Property("parent", &SceneObject::Parent,
                  [](SceneObject& self, Ref<SceneObject> parent) { self.SetParent(std::move(parent)); })
        .Method("SetParent", &SetParent)
        .Property("root", &SceneObject::Root)
        .Property("path", &SceneObject::Path)
        .Property("childCount", &SceneObject::ChildCount)
        .Property("siblingIndex", &SceneObject::SiblingIndex, &SceneObject::SetSiblingIndex)
        .Method("GetChild", &SceneObject::Child)
        .Method("GetChildren", [](SceneObject& self) { return lua::ToTable(self.Children()); })
        .Method("Find", &SceneObject::Find)
        .Method("IsWithin", &SceneObject::IsWithin);
}

// LookAt is registered twice because a member pointer does not carry default arguments: the lambda
// serves calls with a target only, the pointer those with the full parameter list.
void BindPose(lua::Class<SceneObject>& object) {
    object.Property("position", &SceneObject::Position, &SceneObject::SetPosition)
        .Property("rotation", &SceneObject::Rotation, &SceneObject::SetRotation)
        .Property("euler", &SceneObject::Euler, &SceneObject::SetEuler)
        .Property("localRotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation)
        .Property("worldScale", &SceneObject::WorldScale)
        .Property("right", &SceneObject::Right)
        .Property("up", &SceneObject::Up)
        .Property("forward", &SceneObject::Forward)
        .Method("ResetLocalPose", &SceneObject::ResetLocalPose)
        .Method("Translate", &SceneObject::Translate)
        .Method("Rotate", &SceneObject::Rotate)
        .Method("RotateAround", &SceneObject::RotateAround)
        .Method("LookAt", [](SceneObject& self, Vec3 target) { self.LookAt(target); })
        .Method("LookAt", &SceneObject::LookAt)
        .Method("PointToWorld", &SceneObject::PointToWorld)
        .Method("PointToLocal", &SceneObject::PointToLocal);
}

}  // namespace

SCRIPT_BINDINGS(SceneObjects) {
    lua::Class<SceneObject> object(state, "SceneObject");
    BindLife(object);
    BindHierarchy(object);
    BindPose(object);

    // The world is fetched inside each lambda, so a call uses the instance of that moment and
    // registration itself does not touch it.
    lua::Facade(state, "World")
        .Op("Find", [](std::string_view path) { return World::Instance().Find(path); })
        .Op("FindWithTag", [](std::string_view tag) { return World::Instance().FindWithTag(tag); })
        .Op("GetRoots", [] { return lua::ToTable(World::Instance().Roots()); })
        .Variable("sceneName", [] { return World::Instance().SceneName(); });
    lua::Facade(state, "Resources").Op("GetTemplate", &Resources::TemplateRoot);

    // Only scale is given a setter; the other time values are bound with a getter alone.
    lua::Facade(state, "Time")
        .Variable("delta", &Time::Delta)
        .Variable("unscaledDelta", &Time::UnscaledDelta)
        .Variable("now", &Time::Now)
        .Variable("unscaledNow", &Time::UnscaledNow)
        .Variable("frameCount", &Time::FrameCount)
        .Variable("fixedStep", &Time::FixedStep)
        .Variable("scale", &Time::Scale, &Time::SetScale);
    lua::Facade(state, "Random").Op("Int", &Random::Int).Op("Real", &Random::Real);
}

}  // namespace lantern
