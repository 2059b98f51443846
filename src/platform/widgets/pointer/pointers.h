#pragma once

#include <map>
#include <optional>

#include "base/singleton.h"
#include "platform/engine/input/input_event.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

class InputField;

/// Lets pointers reach the colliders that the camera of its object sees. The camera that draws last is asked first.
struct PointerCamera : Component {
    /// One bit for each layer.
    int eventMask = ~0;

    void OnEnable() override;
};
BOOST_DESCRIBE_STRUCT(PointerCamera, (Component), (eventMask))

/// What lies under a screen point.
struct Pick {
    Ref<SceneObject> object;
    Ref<Camera> camera;
    Vec3 worldPoint{};
};

/// The topmost running collider that no panel clips away there: by sorting order, panel depth and widget depth, and
/// then the nearest. A collider without a widget on its object has the lowest depth of the widgets below it.
std::optional<Pick> PickAt(Vec2 screenPoint);

/// The mouse or a finger, from its press to its release.
struct Touch {
    Ref<SceneObject> pressed;
    Ref<Camera> camera;
    /// In screen pixels from the bottom left.
    Vec2 start{};
    Vec2 position{};
    /// How far in front of the camera it hit.
    float distance = 0;
    bool dragging = false;

    /// The point under a screen point, in the plane that was pressed.
    Vec3 WorldPoint(Vec2 screenPoint) const;
    /// A drag's delta in the space of `object`; for none, of the world.
    Vec3 DeltaIn(const Ref<SceneObject>& object, Vec2 pixels) const;
};

/// Turns input into named messages to the object that was pressed: `OnPress(bool)`, `OnDragStart()`, `OnDrag(Vec2)`
/// in screen pixels, `OnDragEnd()`, and `OnClick()` after a release that ends no drag. The object under the mouse gets
/// `OnScroll(float)`, and the field with the focus gets the keyboard.
class Pointers : public Singleton<Pointers> {
public:
    Pointers();

    /// The touch whose message is being delivered, or else the latest.
    const Touch& Current() const { return current_; }
    /// The number of that touch's pointer.
    int CurrentPointer() const { return currentPointer_; }
    bool IsDown(int pointer) const { return touches_.contains(pointer); }
    Vec2 LastScreenPosition() const { return current_.position; }
    Vec3 LastWorldPosition() const { return current_.WorldPoint(current_.position); }
    /// The rest of a touch is a drag of `object`.
    void TakeOver(int pointer, const Ref<SceneObject>& object);

    /// Kept by `InputField::SetFocused`.
    Ref<InputField> focus;

private:
    void Route(const InputEvent& event);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Tell(std::string_view message, const std::any& argument = {}) const;

    std::map<int, Touch> touches_;
    Touch current_;
    int currentPointer_ = mousePointer;
};

}  // namespace lantern
