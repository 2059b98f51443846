// What ties an effect to a bone, to a side or to a model's meshes.

#include "battle/view/behaviours/find_atk_actor.h"
#include "effects/register_effect.h"
#include "effects/role_meta_ani.h"

namespace lantern {
namespace {

void PutOn(SceneObject& object, Ref<SceneObject> bone) {
    if (!bone) return;
    object.SetParent(bone);
    object.SetLocalPosition({});
}

/// The first binder of the object decides.
bool IsShownOnEnemy(const SceneObject& effect) {
    const auto shownOn = effect.Require<FindAtkActor>()->ShowActorObj;
    return shownOn && !shownOn->isMine;
}

/// The bone that it draws counts from the next `SetObj` on, such as that of a line effect.
struct FindAtkActorBoneRand : FindAtkActor {
    fromObj RolePosObj1 = fromObj::self;
    fromObj RolePosObj2 = fromObj::self;

    void OnStart() override {
        SetObj();
        RolePosObj = Random::ItemOf(std::array{RolePosObj1, RolePosObj2});
    }
};
REGISTER_EFFECT(FindAtkActorBoneRand, (FindAtkActor), (RolePosObj1, RolePosObj2));

/// Rides on the attacker's bone.
struct ParentBonePos : Component {
    Ref<FindAtkActor> fat;

    void OnStart() override { PutOn(Object(), fat->atkFromObj); }
};
REGISTER_EFFECT(ParentBonePos, (Component), (fat));

BOOST_DEFINE_ENUM_CLASS(BoneOwner, AtkMod, BatkMod)

/// The events of the effect's clip pass `changeObj` from bone to bone.
class ChangeBonePos : public FindAtkActor {
public:
    Ref<SceneObject> changeObj;
    BoneOwner selectO = BoneOwner::AtkMod;
    fromObj bone1 = fromObj::self;
    fromObj bone2 = fromObj::self;
    fromObj bone3 = fromObj::self;

    void chane1() { MoveTo(bone1); }
    void chane2() { MoveTo(bone2); }
    void chane3() { MoveTo(bone3); }
    void SelfDestroy() { changeObj->Destroy(); }

private:
    void MoveTo(fromObj bone) const {
        const auto bones = selectO == BoneOwner::AtkMod ? rbp : rbp2;
        if (bones) PutOn(*changeObj, bones->getBonePos(std::string(EnumName(bone))));
    }
};
REGISTER_EFFECT(ChangeBonePos, (FindAtkActor),
                (changeObj, selectO, bone1, bone2, bone3, chane1, chane2, chane3, SelfDestroy));

struct Rotate3D : FindAtkActor {
    Ref<SceneObject> RotateObj;

    void OnStart() override {
        if (IsShownOnEnemy(Object())) RotateObj->SetLocalEuler({0, 180, 0});
    }
};
REGISTER_EFFECT(Rotate3D, (FindAtkActor), (RotateObj));

struct Mirror3D : FindAtkActor {
    Ref<SceneObject> MirObj;
    bool x = true;
    bool y = false;
    bool z = false;
    Vec3 scale{1};

    void OnStart() override {
        if (IsShownOnEnemy(Object())) MirObj->SetLocalScale(glm::mix(scale, -scale, glm::bvec3(x, y, z)));
    }
};
REGISTER_EFFECT(Mirror3D, (FindAtkActor), (MirObj, x, y, z, scale));

/// Lets the events of a clip play colour clips on the meshes of a model.
struct FindHeroRoleMeta : Component {
    /// By default its own object.
    Ref<SceneObject> heroObj;
    MeshColorPlayers roleMeshAnimList;

    void OnStart() override { CheckObj(heroObj ? heroObj : Ref<SceneObject>(Object())); }

    void CheckObj(Ref<SceneObject> obj) { roleMeshAnimList.Add(*obj); }

    void DoAnim(Ref<AnimationPlayer> doanim) { roleMeshAnimList.Play(*doanim); }
    /// An event names the player by its path below this object.
    void DoAnim(const std::string& path) { DoAnim(Object().Require(path)->Require<AnimationPlayer>()); }
};
REGISTER_EFFECT(FindHeroRoleMeta, (Component),
                (heroObj, CheckObj, (void(Ref<AnimationPlayer>))DoAnim, (void(const std::string&))DoAnim));

}  // namespace
}  // namespace lantern
