/*
 * Drives the frame and keeps the objects, dormant ones included, in objects_, while roots_ orders
 * those that stand in the scene. Components come in through Enlist, which queues their start and
 * joins them to the lists of the steps their class has. RunSteps drains the queued starts before
 * it walks such a list. Delayed destruction waits in doomed_ and dead memory in graveyard_, and
 * Step settles both last.
 */
#include "platform/engine/scene/world.h"

#include <algorithm>

#include "base/log.h"
#include "platform/engine/scene/animation_hold.h"
#include "platform/engine/scene/component_class.h"

namespace lantern {

// Asking for the time makes it before the world, so that it is still there for the last steps.
World::World() {
    Time::Now();
}

World::~World() {
    // Clear takes the roots of the scene; templates are in objects_ but not in roots_, so the loop
    // after it takes those.
    Clear();
    while (!objects_.empty()) objects_.begin()->second->Root().DestroyNow();
    EmptyGraveyard();
}

void World::Step(float elapsed) {
    if (std::exchange(stepping_, true)) throw Error("a frame cannot be stepped from inside another");
    Time::BeginFrame(elapsed);
    RunStage(FrameStage::Input);
    RunStarts();
    Time::RunDueFixedSteps([this] { RunSteps(fixedSteppers_, &Component::OnFixedStep); });
    RunSteps(frameSteppers_, &Component::OnFrame);
    tasks_.Step();
    RunSteps(animators_, &Component::OnAnimate);
    RunSteps(lateSteppers_, &Component::OnLateStep);
    RunStage(FrameStage::Layout);
    RunStage(FrameStage::Drawing);
    DestroyDue();
    EmptyGraveyard();
    stepping_ = false;
}

void World::EveryFrame(FrameStage stage, std::function<void()> work) {
    stageWork_.emplace_back(stage, std::move(work));
}

void World::RunStage(FrameStage stage) {
    for (size_t i = 0; i < stageWork_.size(); ++i) {
        // The work is copied and the loop goes by index because it may call EveryFrame, which can
        // move the vector's elements while it runs.
        if (stageWork_[i].first == stage) Guarded("frame", std::function(stageWork_[i].second));
    }
}

void World::RunStarts() {
    while (!pendingStarts_.empty()) {
        // Taking the whole list lets a start queue further ones, which the outer loop picks up.
        for (const auto& component : std::exchange(pendingStarts_, {})) {
            // A component that is not running leaves the queue with started_ still false, so the
            // next Enlist queues it again. One queued twice starts once.
            if (!component || !component->IsRunning() || std::exchange(component->started_, true)) continue;
            component->Run(&Component::OnStart);
        }
    }
}

void World::RunSteps(RunningSet<Component>& components, void (Component::*step)()) {
    // What an earlier stage created gets its start before its first step.
    RunStarts();
    const bool animates = &components == &animators_;
    components.ForEach([=](Component& component) {
        if (!animates || !AnimationHold::Covers(component.Object())) component.Run(step);
    });
}

void World::Enlist(Component& component) {
    if (!component.started_) pendingStarts_.emplace_back(component);
    if (component.Class().hasFixedStep) fixedSteppers_.Join(component);
    if (component.Class().hasFrameStep) frameSteppers_.Join(component);
    if (component.Class().hasAnimateStep) animators_.Join(component);
    if (component.Class().hasLateStep) lateSteppers_.Join(component);
}

SceneObject& World::Own(std::unique_ptr<SceneObject> object) {
    SceneObject& owned = *object;
    objects_.emplace(&owned, std::move(object));
    return owned;
}

void World::DestroyLater(Referable& target, float delay) {
    // The due time is on the scaled clock, so a time scale of 0 holds it back. A delay of 0 is due
    // at the next DestroyDue.
    doomed_.push_back({target, Time::Now() + delay});
}

// A last step may doom more, which goes in the same frame.
void World::DestroyDue() {
    for (size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].time > Time::Now()) continue;
        // A copy of the handle, since a last step may add to doomed_ and move its elements.
        const Ref<Referable> target = doomed_[i].target;
        if (const auto object = target.As<SceneObject>()) object->DestroyNow();
        if (const auto component = target.As<Component>()) component->DestroyNow();
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.target; });
}

void World::Bury(SceneObject& object) {
    // Extracting takes the object out of objects_ at once without freeing it.
    Bury(std::move(objects_.extract(&object).mapped()));
}

// Destructors may release templates, which fills the graveyard again.
void World::EmptyGraveyard() {
    while (!graveyard_.empty()) std::exchange(graveyard_, {});
}

void World::Clear() {
    while (!roots_.empty()) roots_.back()->DestroyNow();
}

void World::LoadScene(const SceneObject& scene, SceneMode mode) {
    // Copied before any old root goes, so an error while copying leaves the current scene
    // standing.
    SceneObject& copy = scene.CopyDormant();
    if (mode == SceneMode::Whole) {
        sceneName_ = scene.name;
        // Walks a snapshot, as destruction changes roots_, and tests each handle because an
        // earlier root's last steps may have destroyed a later one.
        for (const auto& root : Roots()) {
            if (root && !root->keptAcrossScenes_) root->DestroyNow();
        }
    }
    // Every root is in place before the first creation step, which may look for the others.
    std::vector<Component*> created;
    for (const auto& root : copy.Children()) {
        // Link does not leave the old sibling list, so Unlink must come first.
        root->Unlink();
        root->Link(nullptr);
        root->SpreadActive(created);
    }
    copy.DestroyNow();
    for (Component* component : created) component->Refresh();
}

std::vector<Ref<SceneObject>> World::ActiveObjects() const {
    std::vector<Ref<SceneObject>> active;
    for (SceneObject* root : roots_) {
        if (root->IsActiveInHierarchy()) root->CollectTree(active, Search::ActiveOnly);
    }
    return active;
}

Ref<SceneObject> World::Find(std::string_view path) const {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot);
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& start : fromRoot ? Roots() : ActiveObjects()) {
        // For "/a/b" the part passed on is "/b"; SceneObject::Find skips the empty name before the
        // slash.
        const auto found = start->name == first ? start->Find(path.substr(first.size())) : nullptr;
        // SceneObject::Find also returns inactive objects, so such a match is passed over and the
        // next start is tried.
        if (found && found->IsActiveInHierarchy()) return found;
    }
    return {};
}

Ref<SceneObject> World::FindWithTag(std::string_view tag) const {
    for (const auto& object : ActiveObjects()) {
        if (object->tag == tag) return object;
    }
    return {};
}

}  // namespace lantern
