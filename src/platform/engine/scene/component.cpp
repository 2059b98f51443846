/*
 * Takes a component through its life. `Refresh` compares the state that is due with the steps
 * already run and runs what is missing, so enabling, activation and ending all go through it. The
 * end has two parts: `End` runs the last steps, then `Release` expires the refs and hands the
 * component to the world.
 */
#include "platform/engine/scene/component.h"

#include "base/log.h"
#include "platform/engine/scene/component_class.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/world.h"

namespace lantern {

void Component::SetEnabled(bool enable) {
    enabled_ = enable;
    if (object_) Refresh();  // a constructor may choose to start disabled
}

TaskHandle Component::StartTask(Task task) {
    if (ended_ || !object_->IsActiveInHierarchy()) {
        LogWarning("{} on {}: a task cannot start on an inactive object", class_->name, object_->Path());
        return {};
    }
    hostsTasks_ = true;
    return World::Instance().tasks_.Start(std::move(task), this, class_->name);
}

void Component::StopAllTasks() {
    if (std::exchange(hostsTasks_, false)) World::Instance().tasks_.StopAllOf(this);
}

void Component::Destroy(float delay) {
    World::Instance().DestroyLater(*this, delay);
}

void Component::DestroyNow() {
    if (ended_) return;
    End();
    Release();
}

void Component::Refresh() {
    const auto isActive = [this] { return !ended_ && object_->IsActiveInHierarchy(); };
    if (!created_ && isActive()) {
        // Set before the step, so that a `Refresh` from within `OnCreate` does not run it again.
        created_ = true;
        Run(&Component::OnCreate);
    }
    if (!isActive()) StopAllTasks();

    // Activity is asked anew, because `OnCreate` may have deactivated the object or ended the
    // component.
    if (running_ == (enabled_ && isActive())) return;
    // Flipped before the step: if `OnEnable` disables the component, the nested call sees it
    // running and runs `OnDisable`.
    running_ = !running_;
    if (running_) World::Instance().Enlist(*this);
    Run(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Run(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        LogError("{} on {}: {}", class_->name, object_->Path(), error.what());
    }
}

void Component::End() {
    if (std::exchange(ended_, true)) return;
    // With `ended_` set this can only stop tasks and run a due `OnDisable`, not create or enable.
    Refresh();
    if (created_) Run(&Component::OnDestroy);
}

void Component::Release() {
    if (!IsAlive()) return;
    Expire();
    World::Instance().Bury(object_->TakeOut(*this));
}

}  // namespace lantern
