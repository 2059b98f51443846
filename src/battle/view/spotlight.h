#pragma once

#include <vector>

#include "battle/view/show_actor.h"

namespace lantern {

class ActorRoster;

enum class Greying { Restore, StandOut };

/// Moves a tree to the layers that the skill camera draws over the greyed scene, or back. Other layers are kept.
void ChangeLayerIncludeChildren(SceneObject& obj, Greying changeType);

/// Singles out those who take part in a skill, by greying the scene or by hiding the other actors.
class Spotlight {
public:
    void SetIsBlack(ShowActor& attacker, const ActorList& defenders);
    /// One more object that stands out.
    void Add(SceneObject& object);
    void restoreBlack();

    void SetIsHide(const ActorRoster& roster, const ShowActor& attacker, const ActorList& defenders);
    void ShowAtStepEnd(SceneObject& object) { hidden_.emplace_back(object); }
    /// An actor that has been replaced must not be shown again.
    void Forget(const ShowActor& actor);
    void restoreHide();

    void Restore() {
        restoreBlack();
        restoreHide();
    }

private:
    void Hide(ShowActor& actor);

    std::vector<Ref<SceneObject>> standingOut_;
    std::vector<Ref<SceneObject>> hidden_;
    /// Hiding stops their clips.
    std::vector<Ref<ShowActor>> stopped_;
};

}  // namespace lantern
