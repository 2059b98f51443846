/*
 * Shows queued texts as a rising column of lines, and fixed notes beside them. The fixed step
 * starts waiting lines, and the frame step hands each from the fade-in queue to the holding and
 * fade-out queues before destroying it. New notes enter at the front, so the oldest line is at the
 * back.
 */
#include "ui/notices/floating_manager.h"

#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr float numPerSec = 10;
constexpr float fadeInTime = 0.5F;
constexpr float stopShowTime = 0.5F;
constexpr float fadeOutTime = 0.5F;
/// A fixed note stops changing after this long.
constexpr float fixedTime = 5;

constexpr float lineHeight = 30;
/// While lines keep coming.
constexpr float columnSpeed = 150;
/// Of a line that fades out of a column at rest.
constexpr float driftSpeed = 100;

}  // namespace

REGISTER_COMPONENT(FloatingManager);

Ref<FloatingInfo> FloatingManager::Create(const std::string& text, bool addToFixed) {
    const auto tmpl =
        Resources::TemplateRoot(addToFixed ? "FixedPrefabs/FixFloatingInfo" : "FixedPrefabs/FloatingInfo");
    const auto note = tmpl->Copy(Object())->Require<FloatingInfo>();
    note->label->text = text;
    if (addToFixed) infoList_.push_front(note);
    return note;
}

void FloatingManager::OnFixedStep() {
    if (!infoList_.empty() && infoList_.front() && !infoList_.front()->IsFloating()) {
        infoList_.front()->Object().Destroy();
        infoList_.pop_front();
    }
    // Leaves at least 0.1 seconds between lines. The column's speed drops to 0 once this wait is
    // over and no text is left.
    if (next_ > 0) {
        next_ -= Time::Delta();
    } else if (strList.empty()) {
        speed_ = 0;
    } else {
        StartNextLine();
    }
}

void FloatingManager::StartNextLine() {
    const std::string text = std::move(strList.front());
    strList.pop_front();
    const auto line = Create(text, /*addToFixed=*/false);
    line->SetState(FloatingState::FadeIn);
    next_ = 1 / numPerSec;
    if (!fadeInQueue_.empty() && fadeInQueue_.front()) {
        Vec3 place = line->Object().LocalPosition();
        place.y = fadeInQueue_.front()->Object().LocalPosition().y - lineHeight;
        line->Object().SetLocalPosition(place);
        speed_ = columnSpeed;
    }
    fadeInQueue_.push_front(line);
}

void FloatingManager::OnFrame() {
    // Scripts can reach the notes' objects, and destroy them.
    for (Notes* notes : {&fadeInQueue_, &stopShowQueue_, &fadeOutQueue_, &infoList_}) std::erase(*notes, nullptr);

    for (const auto& line : fadeInQueue_) line->moveSpeed = speed_;
    if (const auto line = StepPhase(fadeInQueue_, fadeInTime)) {
        line->SetState(FloatingState::StopShow);
        stopShowQueue_.push_front(line);
    }
    const auto shown = StepPhase(stopShowQueue_, stopShowTime);
    for (const auto& line : stopShowQueue_) line->moveSpeed = speed_;
    if (shown) {
        shown->SetState(FloatingState::FadeOut);
        // The line has left the holding queue before the loop above, so its speed is set here. It
        // follows a moving column, or drifts off one at rest.
        shown->moveSpeed = speed_ > 0 ? speed_ : driftSpeed;
        fadeOutQueue_.push_front(shown);
    }
    if (const auto faded = StepPhase(fadeOutQueue_, fadeOutTime)) faded->Object().Destroy();
    // The answer is ignored, because fixed notes are removed in the fixed step once their alpha
    // has run out.
    for (const auto& note : infoList_) note->isOutOfTime(Time::Delta(), fixedTime);
}

// Steps every note, then releases at most one per call, the oldest. An empty queue returns before
// back() is reached.
Ref<FloatingInfo> FloatingManager::StepPhase(Notes& notes, float seconds) {
    bool timeIsUp = false;
    for (const auto& note : notes) timeIsUp |= note->isOutOfTime(Time::Delta(), seconds);
    if (!timeIsUp) return {};
    const Ref<FloatingInfo> oldest = notes.back();
    notes.pop_back();
    return oldest;
}

}  // namespace lantern
