#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// What grids and tables need of the windows' pools. The window manager replaces these functions.
struct ItemPool : Singleton<ItemPool> {
    std::function<Ref<SceneObject>(Ref<SceneObject> source)> take = [](auto source) { return source->Copy(); };
    std::function<void(Ref<SceneObject> item)> giveBack = [](auto item) { Discard(*item); };
    /// A window control belongs to the control pool, so a list does not destroy it.
    std::function<bool(SceneObject& item)> isControl = [](auto&) { return false; };

    /// Detaches, deactivates and destroys.
    static void Discard(SceneObject& item);
};

/// Arranges its object's active children, when it is told to. It remembers those that it added from templates.
class ItemList : public Component {
public:
    virtual void Reposition() = 0;

protected:
    Ref<SceneObject> Adopt(Ref<SceneObject> item, const std::optional<std::string>& name);
    static void Drop(const Ref<SceneObject>& item, bool intoPool);
    void DropAll(bool intoPool);
    std::vector<Ref<SceneObject>> ActiveChildren() const;

    std::vector<Ref<SceneObject>> added_;
};
BOOST_DESCRIBE_STRUCT(ItemList, (Component), (Reposition))

}  // namespace lantern
