/*
 * Copies an object tree in two passes over one CopyMap. CopyStructure builds the objects and
 * components and records each pair, then CopyFields fills in the component fields. References can
 * point anywhere in the tree, so the map must be complete before the first field is copied. The
 * copy stays dormant until Copy hands it to SetParent.
 */
#include "platform/engine/scene/component_class.h"
#include "platform/engine/scene/copy_map.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

Ref<SceneObject> SceneObject::Copy(Ref<SceneObject> parent) const {
    if (parent) parent->CheckNotDying();
    SceneObject& copy = CopyDormant();
    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

SceneObject& SceneObject::CopyDormant() const {
    SceneObject& copy = CreateDormant(name);
    CopyMap copies;
    CopyStructure(copy, copies);
    CopyFields(copy, copies);
    return copy;
}

void SceneObject::CopyStructure(SceneObject& copy, CopyMap& copies) const {
    copies.Add(*this, copy);
    copy.tag = tag;
    copy.layer_ = layer_;
    copy.active_ = active_;
    copy.localPosition_ = localPosition_;
    copy.localRotation_ = localRotation_;
    copy.localScale_ = localScale_;
    copy.RememberEuler(setEulerRotation_, setEuler_);
    // CopyFields pairs components and children by index, so both must be added in the source's
    // order.
    for (const auto& component : components_) copies.Add(*component, copy.AddOfClass(component->Class()));
    for (const SceneObject* child : children_) {
        SceneObject& childCopy = CreateDormant(child->name);
        childCopy.Link(&copy);
        child->CopyStructure(childCopy, copies);
    }
}

void SceneObject::CopyFields(SceneObject& copy, const CopyMap& copies) const {
    for (size_t i = 0; i < components_.size(); ++i) {
        components_[i]->Class().copyFields(*components_[i], *At(copy.components_, i), copies);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->CopyFields(*At(copy.children_, i), copies);
}

}  // namespace lantern
