#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/type_name.h"
#include "platform/engine/scene/component.h"

namespace lantern {

class CopyMap;

/// Whether a search also takes objects that are inactive in the hierarchy. The object it starts from always counts.
enum class Search { ActiveOnly, WithInactive };

/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

inline constexpr int layerCount = 32;

/// A node of the scene: a name, a pose, ordered children and components. The world owns it. Hold it by `Ref`; a plain
/// reference holds until the end of the frame, even across its destruction.
class SceneObject final : public Referable {
public:
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    /// A live copy of this tree or template, with the same name and local pose. References inside the tree lead to
    /// their copies. The creation steps run inside the call, once the whole copy stands under `parent`.
    Ref<SceneObject> Copy(Ref<SceneObject> parent = {}) const;

    /// With its children, at the end of the frame in which `delay` seconds of scaled time have passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Spares this root object when a scene is loaded whole.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    std::string name;
    std::string tag;

    int Layer() const { return layer_; }
    void SetLayer(int value);
    void SetLayerInChildren(int value);

    /// Its own flag.
    bool IsActive() const { return active_; }
    /// Never for a template.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent_; }
    SceneObject& Root();
    /// Makes it the last child of `parent`, or a root.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A snapshot, safe to walk while the children change.
    std::vector<Ref<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }
    /// This object and its descendants, depth first.
    std::vector<Ref<SceneObject>> Tree(Search search = Search::ActiveOnly);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// The descendant at a '/' path of names, active or not; "" is the object itself.
    Ref<SceneObject> Find(std::string_view path);
    /// As `Find`, but throws.
    Ref<SceneObject> Require(std::string_view path);
    /// The names from the root down, joined by '/'.
    std::string Path() const;

    // Pose. Setters throw for NaN and infinity. Euler angles read back as set, wrapped into [0, 360).

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return EulerOf(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEuler(Vec3 degrees);
    void SetLocalScale(Vec3 value);
    /// Position zero, no rotation, scale one.
    void ResetLocalPose();

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return EulerOf(Rotation()); }
    /// Along its own axes; exact unless a stretched ancestor skews it.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees);

    Vec3 Right() const { return Rotation() * axisRight; }
    Vec3 Up() const { return Rotation() * axisUp; }
    Vec3 Forward() const { return Rotation() * axisForward; }
    /// Does nothing for a target at its own position.
    void LookAt(Vec3 target, Vec3 up = axisUp);
    /// Along and about its own axes.
    void Translate(Vec3 offset);
    void Rotate(Vec3 degrees);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    const Mat4& LocalToWorld() const;
    Vec3 PointToWorld(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 world) const;
    /// Changes whenever the world pose may have.
    uint32_t PoseVersion() const;

    // Components. They are found by base class; a miss gives a false handle.

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&AddOfClass(typeid(T)));
    }
    Component& AddOfClass(const std::type_info& type);
    Component& AddOfClass(const ComponentClass& componentClass);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// As `Get`, but throws.
    template <class T>
    Ref<T> Require() const {
        if (const Ref<T> found = Get<T>()) return found;
        throw Error("{} has no {}", Path(), TypeName<T>());
    }
    template <class T = Component>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all);
        return all;
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found = Get<T>();
        for (const SceneObject* child : children_) {
            if (!found && child->IsSearched(search)) found = child->GetInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> all;
        for (const auto& object : Tree(search)) object->Collect(all);
        return all;
    }
    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetInParents(Search search = Search::ActiveOnly) const {
        Ref<T> found = Get<T>();
        for (const SceneObject* above = parent_; above && !found; above = above->parent_) {
            if (above->IsSearched(search)) found = above->Get<T>();
        }
        return found;
    }

    /// A named message: calls the described `void` method of that name on every component, enabled or not, of an
    /// active object. The argument's type must be the parameter's exactly (`std::string`, `Ref<SceneObject>`...); a
    /// method without parameters takes any. No receiver is required, and an error in one is logged.
    void SendMessage(std::string_view method, const std::any& argument = {});

    static constexpr Property layer{&SceneObject::Layer, &SceneObject::SetLayer};
    static constexpr Property active{&SceneObject::IsActive, &SceneObject::SetActive};
    static constexpr Property localPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
    static constexpr Property localEuler{&SceneObject::LocalEuler, &SceneObject::SetLocalEuler};
    static constexpr Property localScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

private:
    friend class Component;
    friend class Template;
    friend class World;

    SceneObject() = default;

    /// A root outside the scene, in whose tree nothing runs: a template, or a copy under construction.
    static SceneObject& CreateDormant(std::string name);
    SceneObject& CopyDormant() const;
    void CopyStructure(SceneObject& copy, CopyMap& copies) const;
    void CopyFields(SceneObject& copy, const CopyMap& copies) const;

    void Link(SceneObject* parent);
    void Unlink();
    std::vector<SceneObject*>& Siblings() const;
    void CheckNotDying() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    bool IsSearched(Search search) const { return activeInHierarchy_ || search == Search::WithInactive; }
    void CollectTree(std::vector<Ref<SceneObject>>& tree, Search search);
    template <class T>
    void Collect(std::vector<Ref<T>>& all) const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        }
    }
    std::unique_ptr<Component> TakeOut(Component& component);

    void InvalidatePose();
    Vec3 EulerOf(Quat rotation) const;
    void RememberEuler(Quat rotation, Vec3 degrees);

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = true;
    bool dying_ = false;
    bool keptAcrossScenes_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_ = noRotation;
    Vec3 localScale_{1};
    // The angles last set and the rotation they gave: a rotation has several sets of angles.
    Vec3 setEuler_{0};
    Quat setEulerRotation_ = noRotation;
    mutable Mat4 localToWorld_{1};
    mutable Quat worldRotation_ = noRotation;
    mutable uint32_t poseVersion_ = 0;
    mutable bool poseIsStale_ = true;
};
BOOST_DESCRIBE_STRUCT(SceneObject, (), (name, tag, layer, active, localPosition, localEuler, localScale))

}  // namespace lantern
