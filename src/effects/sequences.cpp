// Short scripted sequences.

#include "assets/update_texts.h"
#include "effects/camera_shakes.h"
#include "effects/register_effect.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/scene/curve.h"
#include "platform/widgets/text/label.h"

namespace lantern {
namespace {

BOOST_DEFINE_ENUM_CLASS(AniEnmu, AniEnmu_Move, AniEnmu_Ani)

/// One entry of a `charactar_AniPlay`. It either moves along z from `startPos` past `endPos`, or lasts `time` steps.
struct AniInfo {
    AniEnmu aniType = AniEnmu::AniEnmu_Move;
    std::string aniName;
    float aniSpeed = 1;
    int time = 0;
    Vec3 startPos{};
    Vec3 endPos{};
    Vec3 StartRota{0, 0, -15};
    Vec3 ChangeRota{};  ///< degrees a second, about the world's axes
    float RotaSpeed = 1;
    float speed = 0;
    bool bCurve = false;  ///< `MoveCurve` scales the speed
    Curve MoveCurve;
    // Seconds into `MoveCurve`. A value set beforehand is where the curve begins.
    float CurveRunTime = 0;
    std::shared_ptr<AnimationClip> ShakeAni;
    int ShakeTime = 0;
};
BOOST_DESCRIBE_STRUCT(AniInfo, (),
                      (aniType, aniName, aniSpeed, time, startPos, endPos, StartRota, ChangeRota, RotaSpeed, speed,
                       bCurve, MoveCurve, CurveRunTime, ShakeAni, ShakeTime))

/// Leads a figure through its entries, and then hides it.
class charactar_AniPlay : public Effect {
public:
    Ref<AnimationPlayer> Ani;
    List<AniInfo> PlayAni;

    void OnFrame() override {
        if (!IsAt(AniEnmu::AniEnmu_Move)) return;
        AniInfo& entry = PlayAni[state_];
        // The frame's time is added before the curve is read, so the first frame already reads it
        // a little past its beginning.
        const float factor = entry.bCurve ? entry.MoveCurve.Evaluate(entry.CurveRunTime += Time::Delta()) : 1;
        Object().Translate(axisForward * factor * entry.speed * Time::Delta());
        SceneObject& model = Ani->Object();
        model.SetRotation(FromEuler(entry.ChangeRota * entry.RotaSpeed * Time::Delta()) * model.Rotation());
        const float z = Object().LocalPosition().z;
        // The direction of travel decides the test: from 0 to 10 the entry ends above 10, and from
        // 10 to 0 it ends below 0. Equal ends count as travel downwards.
        if (entry.endPos.z > entry.startPos.z ? z > entry.endPos.z : z < entry.endPos.z) RunNext();
    }
    void OnFixedStep() override {
        // The count has to exceed `time`: with a `time` of 3, the next entry begins on the fourth
        // step.
        if (IsAt(AniEnmu::AniEnmu_Ani) && ++steps_ > PlayAni[state_].time) RunNext();
        // The index is checked again because the line above may just have gone past the last
        // entry.
        if (!PlayAni.HasIndex(state_) || !PlayAni[state_].ShakeAni) return;
        if (shakeSteps_.Tick(PlayAni[state_].ShakeTime + 1)) AddShake();
    }
    void RunNext() {
        // The state begins at -1, so the first call takes entry 0. An empty list hides the object
        // at once, and past the end the state stays out of range, which keeps `OnFrame` and
        // `OnFixedStep` idle.
        if (!PlayAni.HasIndex(++state_)) return Object().SetActive(false);
        const AniInfo& entry = PlayAni[state_];
        steps_ = 0;
        shakeSteps_ = {};
        Ani->SetSpeed(entry.aniName, entry.aniSpeed);
        Ani->Play(entry.aniName);
        // An entry of the other kind plays wherever the one before it left the object.
        if (entry.aniType == AniEnmu::AniEnmu_Move) Object().SetLocalPosition(entry.startPos);
        // This also discards the turns that `ChangeRota` gave the model during the previous entry.
        Ani->Object().SetLocalEuler(entry.StartRota);
    }
    void AddShake() {
        if (shaker_) Shake(*shaker_, PlayAni[state_].ShakeAni);
    }

private:
    void Start() override {
        shaker_ = CameraRigShaker();
        RunNext();
    }
    bool IsAt(AniEnmu kind) const { return PlayAni.HasIndex(state_) && PlayAni[state_].aniType == kind; }

    Ref<AnimationPlayer> shaker_;
    int state_ = -1;
    int steps_ = 0;
    StepCounter shakeSteps_;
};
REGISTER_EFFECT(charactar_AniPlay, (Effect), (Ani, PlayAni, RunNext, AddShake));

/// A loop of particle bursts beside two animations. `PlayTime` holds the steps before each burst.
class BreakGuid : public Effect {
public:
    List<Ref<ParticleSystem>> Part;
    List<int> PlayTime;
    Ref<AnimationPlayer> PlayAni;
    Ref<AnimationPlayer> PlayAni2;

    void OnFixedStep() override {
        // `due_` is a running total. With a `PlayTime` of 10 and 5, the bursts come on steps 11
        // and 16, and the second one also restarts the loop from step 0.
        if (++steps_ <= due_) return;
        // When `Part` is shorter than `PlayTime`, the wait still passes, without a burst.
        if (Part.HasIndex(burst_)) Part[burst_]->Play();
        if (!PlayTime.HasIndex(++burst_)) return Start();
        due_ += PlayTime[burst_];
    }

private:
    void Start() override {
        steps_ = 0;
        burst_ = 0;
        // Read without a check, so `PlayTime` must have at least one entry.
        due_ = PlayTime[0];
        for (const auto& player : {PlayAni, PlayAni2}) {
            // Stopping first makes both animations begin again with each round of bursts, even if
            // they are still playing.
            player->Stop();
            player->Play();
        }
    }

    int steps_ = 0;
    int due_ = 0;
    int burst_ = 0;
};
REGISTER_EFFECT(BreakGuid, (Effect), (Part, PlayTime, PlayAni, PlayAni2));

/// The loading text, with dots that come and go.
class label_ANI : public Effect {
public:
    List<std::string> words{"", ".", "..", "..."};
    int delayTime = 0;

    void OnFixedStep() override {
        if (!steps_.Tick(delayTime)) return;
        // Wraps round: four words are shown in the order 0, 1, 2, 3, 0. As `shown_` begins at 0,
        // the first change shows word 1.
        shown_ = Remainder(shown_ + 1, words.Count());
        Show(words[shown_]);
    }

private:
    void Start() override { Show(""); }
    void Show(const std::string& ending) const {
        // The loading text is looked up again at each change, rather than kept from the start.
        Object().Require<Label>()->text = TextOf(UpdateText::Loading) + ending;
    }

    StepCounter steps_;
    int shown_ = 0;
};
REGISTER_EFFECT(label_ANI, (Effect), (words, delayTime));

}  // namespace
}  // namespace lantern
