#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"
#include "platform/engine/scene/running_set.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/tasks/task_runner.h"

namespace lantern {

/// The places in a frame where a system of the engine can work.
enum class FrameStage { Input, Layout, Drawing };

enum class SceneMode { Whole, Additive };

/// Owns every scene object and steps the frames.
class World : public Singleton<World> {
public:
    World();
    ~World();

    /// One frame of `elapsed` real seconds: input, pending starts, fixed steps, frame steps, tasks, animation, late
    /// steps, layout, drawing, destruction.
    void Step(float elapsed = Time::frameTime);
    /// Runs `work` in every frame from now on. What it captures must live as long as the world is stepped.
    void EveryFrame(FrameStage stage, std::function<void()> work);

    /// Copies of the children of `scene`, a template's root, become root objects. A whole scene first destroys the
    /// roots that are not kept across scenes, and takes over the scene name.
    void LoadScene(const SceneObject& scene, SceneMode mode);
    const std::string& SceneName() const { return sceneName_; }

    std::vector<Ref<SceneObject>> Roots() const { return {roots_.begin(), roots_.end()}; }
    /// The first active object at a '/' path that starts at any object, or at a root when it begins with '/'.
    Ref<SceneObject> Find(std::string_view path) const;
    Ref<SceneObject> FindWithTag(std::string_view tag) const;
    /// Templates included.
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

    /// Destroys the whole scene at once, so that its last steps run while every manager still stands.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;

    struct Doomed {
        Ref<Referable> target;
        double time;
    };

    SceneObject& Own(std::unique_ptr<SceneObject> object);
    void Enlist(Component& component);
    void DestroyLater(Referable& target, float delay);
    /// The memory of what is destroyed stays until the frame's end, since its methods may still be on the stack.
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Referable> dead) { graveyard_.push_back(std::move(dead)); }

    void RunStage(FrameStage stage);
    void RunStarts();
    void RunSteps(RunningSet<Component>& components, void (Component::*step)());
    void DestroyDue();
    void EmptyGraveyard();
    std::vector<Ref<SceneObject>> ActiveObjects() const;

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::string sceneName_;
    std::vector<std::pair<FrameStage, std::function<void()>>> stageWork_;
    std::vector<Ref<Component>> pendingStarts_;
    RunningSet<Component> fixedSteppers_, frameSteppers_, animators_, lateSteppers_;
    TaskRunner tasks_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Referable>> graveyard_;
    bool stepping_ = false;
};

}  // namespace lantern
