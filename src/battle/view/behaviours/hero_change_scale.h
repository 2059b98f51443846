#pragma once

#include <memory>

#include "platform/engine/animation/animation_player.h"

namespace lantern {

/// An effect's hold on an actor: after `delayTime` fixed steps it plays a clip on the model's parent, and may knock the
/// model into the air `bruiseNum` times.
class HeroChangeScale : public Component {
public:
    int delayTime = 10;
    std::shared_ptr<AnimationClip> changeAnimClip;
    int bruiseNum = 1;
    float bruiseAniRato = 1;
    bool playAirBruise = false;
    bool airBruiseing = true;

    void OnFixedStep() override;
    /// The players of the model's parent and of the model.
    virtual void SetAnimation(Ref<AnimationPlayer> anim, Ref<AnimationPlayer> animR);

private:
    void PlayChangeClip();
    void StepAirSequence();

    Ref<AnimationPlayer> playAnimation_;
    Ref<AnimationPlayer> playRAnimation_;
    bool start_ = false;
    int timeIndex_ = 0;
    int bruiseCount_ = 0;
};
BOOST_DESCRIBE_STRUCT(HeroChangeScale, (Component),
                      (delayTime, changeAnimClip, bruiseNum, bruiseAniRato, playAirBruise, airBruiseing))

}  // namespace lantern
