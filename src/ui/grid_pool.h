#pragma once

#include <deque>

#include "base/ordered_map.h"
#include "platform/engine/scene/scene_object.h"
#include "ui/script/lua_plus_delegate.h"

namespace lantern {

/// Marks a list item of the item pool.
class GUIPoolObj : public Component {
public:
    /// The template that the item was copied from.
    Ref<SceneObject> keyObj;

    void OnStart() override;
    /// Lets the item's script reset itself in "InitInfo". An item that never started has nothing to reset.
    void Clear() const { lpd_.CallIfDefined(lpd_.luaObject); }

private:
    LuaPlusDelegate lpd_;
};
BOOST_DESCRIBE_STRUCT(GUIPoolObj, (Component), (keyObj))

/// The item pool: idle list items, filed under their templates.
class GridPool {
public:
    GridPool();

    /// The oldest idle item, still inactive, or else a new copy.
    Ref<SceneObject> Take(SceneObject& model);
    /// Throws for an object that did not come from this pool.
    void Put(SceneObject& item);
    void Prepare(SceneObject& model, int count);

    /// What the idle items are parked under.
    Ref<SceneObject> Holder() const { return holder_; }
    /// The idle items by template, the oldest first. Some may have been destroyed since.
    const OrderedMap<Ref<SceneObject>, std::deque<Ref<SceneObject>>>& Idle() const { return idle_; }

private:
    Ref<SceneObject> holder_ = SceneObject::Create("GUIGridPool");
    OrderedMap<Ref<SceneObject>, std::deque<Ref<SceneObject>>> idle_;
};

}  // namespace lantern
