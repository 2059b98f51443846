// Bolts and beams that start or end on actors.

#include "battle/view/behaviours/timed_effects.h"
#include "battle/view/skill_effects/find_show_actors.h"
#include "effects/battle_links.h"
#include "effects/register_effect.h"
#include "platform/engine/render/ribbon.h"

namespace lantern {
namespace {

/// Two lines that end on living actors of the attacker's side.
class LinesOnSide : public FindShowActors {
public:
    Ref<LineRenderer> line1;
    Ref<LineRenderer> line2;

protected:
    void Start() override {
        FindShowActors::Start();
        line1->SetPointCount(2);
        line2->SetPointCount(2);
    }

    int DrawActor() const { return Random::Int(0, aliveActorList.Count()); }

    /// The point stays where it is once the actor has left the map.
    static void PutOnActor(LineRenderer& line, int point, const ActorList& actors, int index) {
        if (const auto& actor = actors[index]) line.SetPoint(point, actor->Object().Position());
    }
};
BOOST_DESCRIBE_STRUCT(LinesOnSide, (FindShowActors), (line1, line2))

/// Each line joins another pair of actors in every frame.
struct LineEach : LinesOnSide {
    static constexpr int mostDraws = 10;

    int pos1A = 0;
    int pos1B = 0;
    int pos2A = 0;
    int pos2B = 0;

    void OnFrame() override {
        if (aliveActorList.Count() == 0) return;
        for (int draws = 0; draws < mostDraws; ++draws) {
            for (int* index : {&pos1A, &pos1B, &pos2A, &pos2B}) *index = DrawActor();
            if (pos1A != pos1B && pos2A != pos2B) break;
        }
        PutOnActor(*line1, 0, aliveActorList, pos1A);
        PutOnActor(*line1, 1, aliveActorList, pos1B);
        PutOnActor(*line2, 0, aliveActorList, pos2A);
        PutOnActor(*line2, 1, aliveActorList, pos2B);
    }
};
REGISTER_EFFECT(LineEach, (LinesOnSide), (pos1A, pos1B, pos2A, pos2B));

/// Each line runs from its anchor to one actor, for `duration` seconds. The actor is drawn by the count of the living
/// but taken from the whole side, so a beam may end on one who has fallen.
class LineTarget : public LinesOnSide {
public:
    Ref<SceneObject> startObj1;
    Ref<SceneObject> startObj2;
    float delay = 0;
    float duration = 1;
    float start = 0;
    int pos1A = 0;
    int pos2A = 0;

    void Start() override {
        LinesOnSide::Start();
        pos1A = DrawActor();
        pos2A = DrawActor();
        Show(false);
        if (actorList.Count() == 0) phase_ = Phase::Over;
    }

    void OnFrame() override {
        if (phase_ == Phase::Waiting && start >= delay) Enter(Phase::Shown);
        start += Time::Delta();
        if (phase_ != Phase::Shown) return;
        if (start >= delay + duration) return Enter(Phase::Over);
        line1->SetPoint(0, startObj1->Position());
        line2->SetPoint(0, startObj2->Position());
        PutOnActor(*line1, 1, actorList, pos1A);
        PutOnActor(*line2, 1, actorList, pos2A);
    }

private:
    enum class Phase { Waiting, Shown, Over };

    void Enter(Phase phase) {
        phase_ = phase;
        Show(phase == Phase::Shown);
    }
    void Show(bool shown) const {
        line1->Object().SetActive(shown);
        line2->Object().SetActive(shown);
    }

    Phase phase_ = Phase::Waiting;
};
REGISTER_EFFECT(LineTarget, (LinesOnSide), (startObj1, startObj2, delay, duration, start, pos1A, pos2A));

/// Binds the object's binder anew, and answers the attacker's bone; `otherwise` when no attacker is known.
Ref<SceneObject> AttackersBone(const SceneObject& object, Ref<SceneObject> otherwise) {
    const auto binder = object.Get<FindAtkActor>();
    if (!binder || !binder->AtkActorObj) return otherwise;
    binder->SetObj();
    return binder->atkFromObj;
}

/// A trembling arc from an anchor to the attacker's bone, for `lineTime` seconds.
struct lineRenderPosUpData : Effect {
    Ref<SceneObject> posObjStart;
    Ref<SceneObject> posObjEnd;
    int posNum = 3;
    float noisePower = 30;
    /// Puts the start, the end and the middle at the depths `Z0`, `Z1` and `Z2`.
    bool offsetZ = true;
    int Z0 = -1200;
    int Z1 = -1000;
    int Z2 = -1100;
    float lineTime = 2;
    float startTime = 0;
    Ref<LineRenderer> line;

    void Start() override {
        line = Object().Require<LineRenderer>();
        line->SetEnabled(true);
        line->SetPointCount(posNum);
        posObjEnd = AttackersBone(Object(), posObjEnd);
    }

    void OnFrame() override {
        if (!posObjStart || !posObjEnd) return;
        const Vec3 from = posObjStart->Position();
        const Vec3 to = posObjEnd->Position();
        const Vec3 MidP = (from + to) / 2.0F + Vec3(Random::Reals(Vec2(-noisePower), Vec2(noisePower)), 0);
        line->SetPoint(0, AtDepth(from, Z0));
        line->SetPoint(1, AtDepth(MidP, Z2));
        line->SetPoint(posNum - 1, AtDepth(to, Z1));
        startTime += Time::Delta();
        if (startTime >= lineTime) line->SetEnabled(false);
    }

    Vec3 AtDepth(Vec3 point, int depth) const { return offsetZ ? Vec3(point.x, point.y, depth) : point; }
};
REGISTER_EFFECT(lineRenderPosUpData, (Effect),
                (posObjStart, posObjEnd, posNum, noisePower, offsetZ, Z0, Z1, Z2, lineTime, startTime, line));

/// A beam from an anchor to the attacker's bone, with a launch effect there that outlives the beam.
struct p2pBullet : Effect {
    Ref<SceneObject> startObj;
    Ref<SceneObject> endObj;
    Ref<LineRenderer> line;
    float widthNoise = 30;
    Ref<SceneObject> launchFX;
    /// The launch effect follows the bone for so many fixed steps, and lives as many tenths of a second.
    int launchFXTime = 20;
    int startTime = 0;

    void Start() override {
        if (line) {
            line->SetPointCount(2);
            line->widthMultiplier += Random::Real(-widthNoise, widthNoise);
        }
        startObj = AttackersBone(Object(), startObj);
        if (!launchFX) return;
        launchFX->SetParent(BattleEffectRoot());
        launchFX->GetOrAdd<FXResDestroy>()->timeCount = launchFXTime;
    }

    void OnFixedStep() override {
        if (line) {
            line->SetPoint(0, endObj->Position());
            line->SetPoint(1, startObj->Position());
        }
        if (++startTime < launchFXTime && launchFX) launchFX->SetPosition(startObj->Position());
    }
};
REGISTER_EFFECT(p2pBullet, (Effect), (startObj, endObj, line, widthNoise, launchFX, launchFXTime, startTime));

}  // namespace
}  // namespace lantern
