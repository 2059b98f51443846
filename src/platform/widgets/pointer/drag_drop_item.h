#pragma once

#include <optional>

#include "base/math.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// Which drags pick an item up. The others are left to a scroll view.
enum class DragRestriction { None, Horizontal, Vertical, PressAndHold };
BOOST_DESCRIBE_ENUM(DragRestriction, None, Horizontal, Vertical, PressAndHold)

/// An object that the player picks up by its collider and carries. Subclasses override the four steps.
class DragDropItem : public Component {
public:
    DragRestriction restriction = DragRestriction::None;
    /// A copy is carried, and the steps run on the copy's component. It is destroyed when the drag ends.
    bool cloneOnDrag = false;
    float pressAndHoldDelay = 1;
    /// What it hangs under while it is carried; with none it stays where it is.
    Ref<SceneObject> dragLayer;

    void OnFrame() override;
    void OnDisable() override;

    void OnPress(bool pressed);
    void OnDragStart();
    void OnDrag(Vec2 delta);
    bool IsCarried() const { return carried_; }

protected:
    /// Lifts it: into the drag layer, with its collider and its scroll relay off.
    virtual void OnDragDropStart();
    /// `delta` is in its parent's units, so it follows the finger on every screen.
    virtual void OnDragDropMove(Vec2 delta);
    /// `surface` is what lies under the finger, or false. Puts it back, with its collider on, and runs the end step.
    virtual void OnDragDropRelease(Ref<SceneObject> surface);
    /// Forgets the drag.
    virtual void OnDragDropEnd();

private:
    void PickUp();
    void Carry();
    void PutBack();
    void SetColliderEnabled(bool enable);

    /// The pointer that pressed it.
    int pointer_ = 0;
    /// While a hold is awaited: the unscaled time at which it picks the item up.
    std::optional<double> heldAt_;
    bool carried_ = false;
    bool isClone_ = false;
    Ref<Component> silencedRelay_;
    Ref<SceneObject> home_;
    Vec3 homePosition_{};
    int homeIndex_ = 0;
};
BOOST_DESCRIBE_STRUCT(DragDropItem, (Component),
                      (restriction, cloneOnDrag, pressAndHoldDelay, dragLayer, OnPress, OnDragStart, OnDrag, IsCarried))

}  // namespace lantern
