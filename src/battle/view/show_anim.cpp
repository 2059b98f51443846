/*
 * Runs one skill animation and keeps at most one waiting. Each step goes through Run, which cuts a
 * failing animation short and then calls its callback if that is due. Update drops an animation
 * that is over and starts the waiting one in the same frame.
 */
#include "battle/view/show_anim.h"

#include "base/log.h"
#include "platform/engine/scene/time.h"

namespace lantern {

void ShowAnim::InitInfo(NextRecordInfo use) {
    if (current_) {
        nextRecordInfo_ = std::move(use);
    } else {
        current_ = std::make_shared<SkillAnimation>(renderer_, std::move(use));
        Run(&SkillAnimation::Begin);
    }
}

void ShowAnim::Update() {
    Run(&SkillAnimation::Update);
    if (!current_ || !current_->IsOver()) return;
    current_ = nullptr;
    if (!nextRecordInfo_) return;
    InitInfo(*std::exchange(nextRecordInfo_, {}));
    // The rest of the skill that has ended counts this frame for the one that waited for it.
    if (current_) current_->StartRestAt(Time::Delta());
}

void ShowAnim::ExitFight() {
    nextRecordInfo_.reset();
    if (current_) std::exchange(current_, nullptr)->Halt();
}

void ShowAnim::Run(void (SkillAnimation::*step)()) {
    // This copy keeps the animation alive if the step or the callback clears `current_`.
    const auto animation = current_;
    if (!animation) return;
    if (!Guarded("A skill cannot be shown", [&] { std::invoke(step, *animation); })) animation->CutShort();
    // The step itself may have ended the fight; then no callback may run.
    if (animation != current_) return;
    if (const auto callback = animation->TakeDueCallback()) callback();
}

}  // namespace lantern
