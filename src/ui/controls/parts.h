#pragma once

// How a control finds the parts that its template has left unset.

#include <string_view>

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// The first of its kind on the object or below it.
template <class T>
void FindPart(Ref<T>& part, const SceneObject& object, Search search = Search::ActiveOnly) {
    if (!part) part = object.GetInChildren<T>(search);
}

/// The first of its kind whose object has that name; false when there is none.
template <class T>
Ref<T> PartNamed(SceneObject& object, std::string_view name, Search search = Search::ActiveOnly) {
    for (const auto& part : object.GetAllInChildren<T>(search)) {
        if (part->Object().name == name) return part;
    }
    return {};
}

template <class T>
void FindPart(Ref<T>& part, SceneObject& object, std::string_view name, Search search = Search::ActiveOnly) {
    if (!part) part = PartNamed<T>(object, name, search);
}

/// The `T` of each of the first `count` children, which is false where the child is missing or has none.
template <class T>
List<Ref<T>> PartsOfChildren(const SceneObject& object, int count) {
    List<Ref<T>> parts;
    for (int i = 0; i < count; ++i) parts.Add(i < object.ChildCount() ? object.Child(i)->Get<T>() : nullptr);
    return parts;
}

}  // namespace lantern
