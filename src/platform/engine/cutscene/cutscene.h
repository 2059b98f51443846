#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/animation_hold.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// What happens to one object at one time of a cutscene.
struct CutsceneEvent {
    float time = 0;
    /// An event whose target is gone is passed over.
    Ref<SceneObject> target;
    /// Shows or hides the target, before the message.
    std::optional<bool> active;
    /// A named message to the target, such as "Play" to start a clip or a sound.
    std::string message;
    std::optional<std::string> argument;
};
BOOST_DESCRIBE_STRUCT(CutsceneEvent, (), (time, target, active, message, argument))

/// A timeline of events, in scaled time. An event may pause, stop or restart the cutscene, or destroy it.
class Cutscene : public Component {
public:
    /// In any order; those of one time happen in the order of the list.
    std::vector<CutsceneEvent> events;
    /// It lasts at least until its last event.
    float duration = 0;
    bool playOnStart = false;
    /// Called when the timeline reaches its end, but not on `Stop`.
    std::function<void()> onFinished;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { Stop(); }

    /// Resumes a paused cutscene and starts a stopped one. A playing one goes on.
    void Play();
    /// The timeline stands still, and with it all that is animated in this object's tree.
    void Pause();
    /// Goes back to the beginning. What the events have done stays.
    void Stop();

    bool IsPlaying() const { return run_ && !IsPaused(); }
    bool IsPaused() const { return pause_.has_value(); }
    float RunningTime() const { return run_ ? run_->time : 0; }

private:
    struct Run {
        std::vector<CutsceneEvent> events;
        size_t next = 0;
        float time = 0;
    };

    void Finish();

    std::shared_ptr<Run> run_;
    std::optional<AnimationHold> pause_;
};
BOOST_DESCRIBE_STRUCT(Cutscene, (Component),
                      (events, duration, playOnStart, Play, Pause, Stop, IsPlaying, IsPaused, RunningTime))

}  // namespace lantern
