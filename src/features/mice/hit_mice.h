#pragma once

#include <cstdint>

#include "base/list.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// A mouse that is up.
struct MiceInfo {
    int Pos = 0;  ///< its hole
    int Mid = 0;  ///< its kind, a row of `ConfigActivityMole`
};

/// A round of hit-the-mice, on a grandchild of the activity's window. The window's script gets the taps on the holes
/// and answers with `HaveHitMice`; the server keeps the score.
class HitMice : public Component {
public:
    static constexpr int holeCount = 12;

    // Each by hole.
    List<Ref<SceneObject>> micePos;   ///< the holes; the first child of each is its mouse
    List<Ref<SceneObject>> micePos1;  ///< a mouse that is leaving
    List<Ref<SceneObject>> hammerPos;
    List<Ref<SceneObject>> hitfxPos;
    List<Ref<SceneObject>> boomfxPos;

    /// In order of appearance.
    List<MiceInfo> miceList;
    /// How many may be up at once. It rises during a round, and the next round goes on from there.
    int count = 1;
    /// That of the last swing.
    int64_t roundID = 0;

    void OnCreate() override;
    void OnStart() override { Prepare(); }

    void StartGame();
    /// The mice stay as they are.
    void StopGame() { StopAllTasks(); }
    /// Swings the hammer, which hits the mouse that is up when it lands.
    void HaveHitMice(int pos, int64_t round);
    void HitMiceCtr(int pos, int64_t round);
    /// No more taps arrive.
    void CancelOnclickEnable();
    /// Adds about half of the missing mice.
    void Innit();
    /// The same after a short while.
    void ResetInnit();
    /// Lets the mouse of this hole leave.
    void DesAndSetFalse(int pos);
    void ResetGameObj(Ref<SceneObject> obj) { obj->SetActive(false); }

private:
    enum class Operation { Hit = 2, RoundEnd = 3 };

    void Prepare();
    void ClearHole(int pos);
    /// False for a hole without a child.
    Ref<SceneObject> Mouse(int pos) const;
    bool IsUp(int pos) const;
    bool HasEmptyHole() const;
    void Raise(MiceInfo mouse);
    void EndRound();
    void Report(Operation operation, int moleID) const;

    Task TimeRound();
    Task RaiseCount();
    Task Stay(MiceInfo mouse);
    Task Leave(int pos);
    Task Refill();

    List<Ref<BoxCollider>> mob;
    int MiceTypeCount = 0;
    int aid = 0;
    int plan = 0;
    bool prepared_ = false;
};
BOOST_DESCRIBE_STRUCT(HitMice, (Component),
                      (micePos, micePos1, hammerPos, hitfxPos, boomfxPos, count, roundID, StartGame, StopGame,
                       HaveHitMice, HitMiceCtr, CancelOnclickEnable, Innit, ResetInnit, DesAndSetFalse, ResetGameObj))

}  // namespace lantern
