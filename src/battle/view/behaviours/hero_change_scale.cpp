/*
 * Plays an effect's clip on the model's parent after a delay, then steps the model through its air
 * clips. `SetAnimation` supplies both players and restarts the delay, and the fixed steps do the
 * rest.
 */
#include "battle/view/behaviours/hero_change_scale.h"

#include "battle/view/role_clips.h"
#include "platform/engine/animation/play_as_default.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr const char* upClip = "BruiseUp00";
constexpr const char* downClip = "BruiseDown00";

}  // namespace

REGISTER_COMPONENT(HeroChangeScale);

void HeroChangeScale::SetAnimation(Ref<AnimationPlayer> anim, Ref<AnimationPlayer> animR) {
    timeIndex_ = 0;
    start_ = true;
    playAnimation_ = anim;
    playRAnimation_ = animR;
    // Without a delay the clip starts in this very call, not at the next fixed step.
    if (delayTime == 0) PlayChangeClip();
}

void HeroChangeScale::OnFixedStep() {
    // With a `delayTime` of 10, steps 1 to 9 end here and the tenth plays the clip.
    if (++timeIndex_ < delayTime) return;
    if (start_ && changeAnimClip) PlayChangeClip();
    if (playAirBruise && airBruiseing && playRAnimation_ && playRAnimation_->HasClip(upClip)) StepAirSequence();
}

void HeroChangeScale::PlayChangeClip() {
    start_ = false;
    if (playAnimation_ && changeAnimClip) PlayAsDefault(*playAnimation_, changeAnimClip->name, changeAnimClip);
}

void HeroChangeScale::StepAirSequence() {
    AnimationPlayer& model = *playRAnimation_;
    if (bruiseCount_ == 0) {
        model.SetSpeed(upClip, bruiseAniRato);
        model.Play(upClip);
        model.PlayQueued(upClip);
        bruiseCount_ = 1;
    } else if (model.IsPlaying()) {
        // The next clip waits until the player has finished, queued clips included.
        return;
    } else if (bruiseCount_ < bruiseNum) {
        model.Play(upClip);
        ++bruiseCount_;
    } else {
        model.Play(downClip);
        model.PlayQueued(RoleClip::stand);
        playAirBruise = false;
    }
}

}  // namespace lantern
