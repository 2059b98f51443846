#pragma once

#include "base/describe.h"
#include "base/ref.h"
#include "platform/engine/tasks/task.h"

namespace lantern {

class ComponentClass;
class SceneObject;

/// A part of a scene object. A behaviour is a component that overrides some steps (publicly); it is visited for
/// those alone. An error in a step is logged and the frame goes on.
///
/// Describe every class beside its declaration, and name it in `REGISTER_COMPONENT` in its source file. Described
/// fields are what templates set and copies take along. A constructor has no object yet: use `OnCreate`.
class Component : public Referable {
public:
    /// Once, inside the add or the copy; on an inactive object, at its first activation.
    virtual void OnCreate() {}
    /// Each time it begins to run: it is enabled and its object is active.
    virtual void OnEnable() {}
    /// Once, before the first of the four repeated steps.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After the frame steps and tasks: for clips, tweens, particles and agents.
    virtual void OnAnimate() {}
    virtual void OnLateStep() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. References to the dying tree still hold.
    virtual void OnDestroy() {}

    SceneObject& Object() const { return *object_; }
    const ComponentClass& Class() const { return *class_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enable);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running_; }

    /// Runs the task's first step. It ends when the object is deactivated or this component destroyed, and does not
    /// start on an inactive object.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    /// At the end of the frame in which `delay` seconds of scaled time have passed.
    void Destroy(float delay = 0);
    void DestroyNow();

    static constexpr Property enabled{&Component::IsEnabled, &Component::SetEnabled};

private:
    friend class SceneObject;
    friend class World;

    /// Runs whichever of the creation, enable and disable steps is due.
    void Refresh();
    void Run(void (Component::*step)());
    /// The last steps. Refs expire only with `Release`, so that a whole tree can end before any of it is gone.
    void End();
    void Release();

    SceneObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool ended_ = false;
    bool hostsTasks_ = false;
};
BOOST_DESCRIBE_STRUCT(Component, (), (enabled))

}  // namespace lantern
