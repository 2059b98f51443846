#pragma once

// The behaviours through which an actor drives its model.

#include <vector>

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// The effects that a model shows while it runs, and while it stands.
struct RunStandFX : Component {
    std::vector<Ref<SceneObject>> runFX;
    std::vector<Ref<SceneObject>> standFX;

    void DoMove(bool isMove);
};
BOOST_DESCRIBE_STRUCT(RunStandFX, (Component), (runFX, standFX, DoMove))

class ChangeFace : public Component {
public:
    Ref<SceneObject> norFace;
    std::vector<Ref<SceneObject>> changeFace;

    void OnFixedStep() override;
    /// Shows face `type` for `time` fixed steps. A face that the model lacks is ignored.
    void ChangeRoleFace(int type, int time);

private:
    bool bChange_ = false;
    int stepsLeft_ = 0;
};
BOOST_DESCRIBE_STRUCT(ChangeFace, (Component), (norFace, changeFace, ChangeRoleFace))

/// Told of every hit on the model.
struct DamPlay : Component {
    virtual void PlayDam() {}
};
BOOST_DESCRIBE_STRUCT(DamPlay, (Component), (PlayDam))

}  // namespace lantern
