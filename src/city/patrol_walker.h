#pragma once

#include "city/figures.h"

namespace lantern {

/// For trying out a scene's navigation mesh: one figure walks between random points, and another follows it.
class AutoNavTestSpript : public Component {
public:
    /// The parent of the points; by default the scene's "pointgroup".
    Ref<SceneObject> point;
    List<Ref<SceneObject>> pointGroup;
    int pointCount = 0;
    Ref<CityPlayerState> Player;
    Ref<CityPlayerState> NPC;
    /// Where the follower was in the last frame.
    Vec3 laseNpcVec{};
    Vec3 currTarget{};
    bool isMove = false;
    /// Seconds left to stand.
    float time = 0;

    void OnStart() override;
    void OnFrame() override;

    void SetPlayerTarget();
    Vec3 GetNextPoint() const;
};
BOOST_DESCRIBE_STRUCT(AutoNavTestSpript, (Component),
                      (point, pointGroup, pointCount, Player, NPC, laseNpcVec, currTarget, isMove, time,
                       SetPlayerTarget, GetNextPoint))

}  // namespace lantern
