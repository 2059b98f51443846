/*
 * Runs a timeline on a sorted copy of the events, so that edits to `events` count from the next
 * start. Each frame fires what has come due, in order, and ends the run once no event is left and
 * `duration` has passed. `run_` marks a cutscene as begun, and `pause_` holds it still.
 */
#include "platform/engine/cutscene/cutscene.h"

#include "base/sort.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

void Fire(const CutsceneEvent& event) {
    if (event.target && event.active) event.target->SetActive(*event.active);
    if (!event.target || event.message.empty()) return;
    event.target->SendMessage(event.message, event.argument ? std::any(*event.argument) : std::any());
}

}  // namespace

REGISTER_COMPONENT(Cutscene);

void Cutscene::OnStart() {
    if (playOnStart && !run_) Play();
}

void Cutscene::OnFrame() {
    if (!IsPlaying()) return;
    const auto run = run_;  // an event may end or replace it
    const float until = run->time + Time::Delta();
    while (run->next < run->events.size() && run->events[run->next].time <= until) {
        const CutsceneEvent& event = run->events[run->next++];
        // During an event the clock shows that event's time. In a frame from 1.0 to 1.5, an event
        // at 1.2 that pauses leaves the time at 1.2, and the rest of the frame is dropped.
        run->time = std::max(run->time, event.time);
        Fire(event);
        // `run` keeps the events alive, but after a stop or restart it is no longer the current
        // run and must not go on.
        if (run != run_ || IsPaused() || !IsRunning()) return;
    }
    run->time = until;
    if (run->next == run->events.size() && until >= duration) Finish();
}

void Cutscene::Play() {
    pause_.reset();
    if (run_) return;
    run_ = std::make_shared<Run>(Run{events});
    SortBy(run_->events, &CutsceneEvent::time);
}

void Cutscene::Pause() {
    if (run_) pause_.emplace(Object());
}

void Cutscene::Stop() {
    run_.reset();
    pause_.reset();
}

void Cutscene::Finish() {
    Stop();
    // Stopped first, so the callback can start the cutscene again. It is copied because it may
    // replace `onFinished` or destroy this object while it runs.
    if (const auto callback = onFinished) callback();
}

}  // namespace lantern
