// Behaviours that hold their object at a place, an angle or a size.

#include "effects/placers.h"

#include "effects/move_type.h"
#include "effects/register_effect.h"
#include "platform/engine/render/camera.h"

namespace lantern {

// Both types are described in the header but registered here, in one source file, so that
// including the header elsewhere does not register them again.
REGISTER_COMPONENT(freezeTimeRotate);
REGISTER_COMPONENT(SetObjPos);

namespace {

struct positionUpdate : Component {
    Ref<SceneObject> targetObj;

    void OnFrame() override { Object().SetPosition(targetObj->Position()); }
};
REGISTER_EFFECT(positionUpdate, (Component), (targetObj));

struct positionUpdateAtMiddlePoint : Component {
    Ref<SceneObject> startObj;
    Ref<SceneObject> endObj;

    void OnFrame() override { Object().SetPosition((startObj->Position() + endObj->Position()) / 2.0F); }
};
REGISTER_EFFECT(positionUpdateAtMiddlePoint, (Component), (startObj, endObj));

struct followObj : Component {
    Ref<SceneObject> targetObj;
    float slowRate = 0.5F;  ///< the longest step in a frame, whatever its time
    Vec3 posOffset{};
    bool EnableLookat = true;

    void OnFrame() override {
        // The step stops at the goal instead of passing it: at 0.5 a frame, a gap of 2 closes in
        // four frames.
        Object().SetPosition(MoveTowards(Object().Position(), targetObj->Position() + posOffset, slowRate));
        // Aims from the new position at the target itself, not at the offset place it moves to.
        if (EnableLookat) Object().LookAt(targetObj->Position());
    }
};
REGISTER_EFFECT(followObj, (Component), (targetObj, slowRate, posOffset, EnableLookat));

struct angleWorldZero : Component {
    Vec3 Zero{};

    // These are world angles, set again each frame, so a turning parent does not carry the object
    // along.
    void OnFrame() override { Object().SetEuler(Zero); }
};
REGISTER_EFFECT(angleWorldZero, (Component), (Zero));

struct angleWorldZero180 : angleWorldZero {
    // Only the default differs. `Zero` is still a field that a template can set.
    angleWorldZero180() { Zero = {0, 180, 0}; }
};
REGISTER_EFFECT(angleWorldZero180, (angleWorldZero), ());

struct lookatcam_FixedUpdate : Component {
    // Holds the world angles at 0. No camera takes part.
    void OnLateStep() override { Object().SetEuler({}); }
};
REGISTER_EFFECT(lookatcam_FixedUpdate, (Component), ());

struct LookAtCamCG : Component {
    Ref<SceneObject> target;

    void OnFrame() override { Object().LookAt(target->Position()); }
};
REGISTER_EFFECT(LookAtCamCG, (Component), (target));

/// Copies some of its target's angles. The others stay at 0, or as `Onenable` found them.
struct singleAxisLookat : Component {
    Ref<SceneObject> targetObj;
    bool axisX = false;
    bool axisY = false;
    bool axisZ = false;
    Vec3 lookatAngle{};

    // NOLINTNEXTLINE(bugprone-virtual-near-miss): an event method by this name, deliberately not the enable step
    void Onenable() { lookatAngle = Object().Euler(); }
    void OnFrame() override {
        const glm::bvec3 copied(axisX, axisY, axisZ);
        // The mask picks whole components: with only `axisY` on, (0, 0, 0) and a target at (10,
        // 20, 30) give (0, 20, 0). An axis switched off later keeps the last angle copied. With no
        // axis on, the target is not read at all.
        if (glm::any(copied)) lookatAngle = glm::mix(lookatAngle, targetObj->Euler(), copied);
        Object().SetEuler(lookatAngle);
    }
};
REGISTER_EFFECT(singleAxisLookat, (Component), (targetObj, axisX, axisY, axisZ, Onenable));

struct NoMirror : Component {
    bool NoScaleMirror = true;
    bool NoScaleAngles = true;

    void OnStart() override {
        // The world scale also shows a mirrored parent. Under a parent at -1, a local x of 2
        // becomes -2, which makes the world x positive again. This happens once, so later
        // mirroring is not undone.
        if (NoScaleMirror && Object().WorldScale().x < 0)
            Object().SetLocalScale(Object().LocalScale() * Vec3(-1, 1, 1));
        if (NoScaleAngles) Object().SetEuler({0, 90, 0});
    }
};
REGISTER_EFFECT(NoMirror, (Component), (NoScaleMirror, NoScaleAngles));

/// Turns `rotateObj` round when its own object stands under a parent of that name.
struct RotateByParent : Component {
    Ref<SceneObject> rotateObj;
    std::string MirrorParentName;
    bool operateX = false;
    bool operateY = false;
    bool operateZ = false;

    void OnStart() override {
        if (!rotateObj || Object().Parent()->name != MirrorParentName) return;
        // Each switch counts as 0 or 1, so `operateY` alone adds (0, 180, 0) to the angles already
        // there.
        rotateObj->SetLocalEuler(rotateObj->LocalEuler() + Vec3(operateX, operateY, operateZ) * 180.0F);
    }
};
REGISTER_EFFECT(RotateByParent, (Component), (rotateObj, MirrorParentName, operateX, operateY, operateZ));

struct ChangeScaleByPos : Component {
    MoveType mMoveType = MoveType::Move_X;  ///< here x measures along z, and z along x
    Ref<SceneObject> baseObj;
    float changePer = 1000;
    float startScale = 1;

    void OnFrame() override {
        const Vec3 gap = baseObj->Position() - Object().Position();
        Vec3 crossed(gap.z, gap.y, gap.x);
        // The result is the same on all three axes and follows the sign of the gap: with the
        // defaults, a gap of 500 along z gives 1 + 0.5 = 1.5, and one of -500 gives 0.5.
        Object().SetLocalScale(Vec3(startScale + Quotient(Along(mMoveType, crossed), changePer)));
    }
};
REGISTER_EFFECT(ChangeScaleByPos, (Component), (mMoveType, baseObj, changePer, startScale));

struct SetPlaneSize : Component {
    Vec3 size{540};
    Ref<Camera> cam;

    void OnStart() override { cam = Camera::Main(); }
    void OnFrame() override {
        // The assignment replaces `size` before it is applied, so neither its default nor a
        // template's value reaches the scale. Without a main camera at the start, the scale is
        // left alone.
        if (cam) Object().SetLocalScale(size = Vec3(cam->orthographicSize));
    }
};
REGISTER_EFFECT(SetPlaneSize, (Component), (size));

}  // namespace
}  // namespace lantern
