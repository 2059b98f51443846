// Behaviours that play the clips of the player beside them, or set their speeds.

#include "effects/register_effect.h"
#include "effects/showing.h"
#include "platform/engine/animation/animation_player.h"

namespace lantern {
namespace {

struct ClipUser : Effect {
    /// By default the one on its own object.
    Ref<AnimationPlayer> ani;

    AnimationPlayer& Player() const { return *(ani ? ani : Object().Require<AnimationPlayer>()); }
};
BOOST_DESCRIBE_STRUCT(ClipUser, (Effect), (ani))

struct PlayAni : ClipUser {
    List<std::string> aniList;
    float PlaySpeed = 1;

    void Start() override {
        for (int i = 0; i < aniList.Count(); ++i) i == 0 ? Player().Play(aniList[i]) : Player().PlayQueued(aniList[i]);
        Player().SetAllSpeeds(PlaySpeed);
    }
};
REGISTER_EFFECT(PlayAni, (ClipUser), (aniList, PlaySpeed));

struct SetAniInfo {
    float speed = 1;
    std::string AniName;
};
BOOST_DESCRIBE_STRUCT(SetAniInfo, (), (speed, AniName))

struct FBX_AniClipSpeed : ClipUser {
    List<SetAniInfo> Anis;

    void Start() override {
        for (const SetAniInfo& entry : Anis) Player().SetSpeed(entry.AniName, entry.speed);
    }
};
REGISTER_EFFECT(FBX_AniClipSpeed, (ClipUser), (Anis));

struct AniPlay_GameSpeed : ClipUser {
    float animationSpeed = 0.5F;

    void Start() override { Player().SetAllSpeeds(animationSpeed); }
};
REGISTER_EFFECT(AniPlay_GameSpeed, (ClipUser), (animationSpeed));

struct randomAniSpeed : ClipUser {
    float PlaySpeed = 1;
    float PlaySpeedMin = 0;
    float PlaySpeedMax = 0;

    void Start() override { Player().SetAllSpeeds(PlaySpeed = Random::Real(PlaySpeedMin, PlaySpeedMax)); }
};
REGISTER_EFFECT(randomAniSpeed, (ClipUser), (PlaySpeed, PlaySpeedMin, PlaySpeedMax));

/// Draws among the clips that the template lists and those of the player's states, and plays the one drawn by its
/// name; a state's clip goes by the state's name, which is the one that the player knows it by.
struct playRandAniClip : ClipUser {
    List<std::shared_ptr<AnimationClip>> aniClips;

    void Start() override {
        std::vector<std::string> names;
        for (const auto& clip : aniClips) names.push_back(clip ? clip->name : "");
        for (const auto& [name, clip] : Player().Clips()) {
            aniClips.Add(clip);
            names.push_back(name);
        }
        if (!names.empty()) Player().Play(Random::ItemOf(names));
    }
};
REGISTER_EFFECT(playRandAniClip, (ClipUser), (aniClips));

struct ModelAniInfo {
    std::string AniName;
    int PlayTime = 0;  ///< in fixed steps
    float PlaySpeed = 1;
};
BOOST_DESCRIBE_STRUCT(ModelAniInfo, (), (AniName, PlayTime, PlaySpeed))

/// Plays each entry for its time.
struct PlayModelAni : ClipUser {
    List<ModelAniInfo> aniList;
    int NowAni = 0;
    int NowTime = 0;

    void Start() override {
        if (!aniList.empty()) PlayAni();
    }
    void OnFixedStep() override {
        if (aniList.HasIndex(NowAni) && ++NowTime >= aniList[NowAni].PlayTime && aniList.HasIndex(++NowAni)) PlayAni();
    }
    void PlayAni() {
        const ModelAniInfo& entry = aniList[NowAni];
        Player().Play(entry.AniName);
        Player().SetSpeed(entry.AniName, entry.PlaySpeed);
        NowTime = 0;
    }
};
REGISTER_EFFECT(PlayModelAni, (ClipUser), (aniList, NowAni, NowTime, PlayAni));

/// Again and again, jumps to a random place and size and plays a clip there.
class PlayRandAni : public Component {
public:
    int minTime = 0, maxTime = 0;
    Ref<AnimationPlayer> playAni;
    float minDisZ = 0, maxDisZ = 0;
    float minDisY = 0, maxDisY = 0;
    float miniScale = 1, maxScale = 1;

    // The draws come in this order: the wait first at the start and last at each jump, then z, y and size.
    void OnStart() override {
        DrawWait();
        startPosition_ = Object().LocalPosition();
        startScale_ = Object().LocalScale();
        Place();
    }
    void OnFixedStep() override {
        if (!steps_.Tick(wait_)) return;
        Place();
        playAni->Play();
        DrawWait();
    }

private:
    void DrawWait() { wait_ = Random::Int(minTime, maxTime); }
    void Place() {
        const float z = Random::Real(minDisZ, maxDisZ);
        const float y = Random::Real(minDisY, maxDisY);
        Object().SetLocalPosition(startPosition_);
        Object().Translate({startPosition_.x, y, z});
        Object().SetLocalScale(startScale_ * Random::Real(miniScale, maxScale));
    }

    Vec3 startPosition_{};
    Vec3 startScale_{};
    StepCounter steps_;
    int wait_ = 0;
};
REGISTER_EFFECT(PlayRandAni, (Component),
                (minTime, maxTime, playAni, minDisZ, maxDisZ, minDisY, maxDisY, miniScale, maxScale));

struct random_time_playAni : Component {
    std::string aniName;
    List<Ref<AnimationPlayer>> AniObj;
    int MaxDelay = 0;
    int MinDelay = 0;
    int Delay = 0;
    StepCounter steps;

    void OnStart() override { rand(); }
    void OnFixedStep() override {
        if (!steps.Tick(Delay)) return;
        for (const auto& player : AniObj) player->Play(aniName);
        rand();
    }
    void rand() { Delay = Random::Int(MinDelay, MaxDelay); }
};
REGISTER_EFFECT(random_time_playAni, (Component), (aniName, AniObj, MaxDelay, MinDelay, Delay, rand));

/// Shows `Obj1` in place of `Obj2` while a clip plays.
struct AniClipPlayingTestOpen : ClipUser {
    std::string aniClipName1;
    std::string aniClipName2;  ///< has no effect
    bool open = false;
    SceneObjects Obj1;
    SceneObjects Obj2;

    void Start() override {
        Player();
        ShowAll(Obj1, false);
    }
    void OnFixedStep() override {
        if (Player().IsPlaying(aniClipName1) == open) return;
        open = !open;
        ShowAll(Obj1, open);
        ShowAll(Obj2, !open);
    }
};
REGISTER_EFFECT(AniClipPlayingTestOpen, (ClipUser), (aniClipName1, aniClipName2, open, Obj1, Obj2));

// Templates carry these two, but they have no effect.

struct AnimationReversePlay : Component {
    std::string _aniName;
    Ref<SceneObject> _aniObj;

    std::string ClipName() const { return _aniName; }
    void SetClipName(std::string name) { _aniName = std::move(name); }
    Ref<SceneObject> Target() const { return _aniObj; }
    void SetTarget(Ref<SceneObject> target) { _aniObj = target; }

    static constexpr Property AniName{&AnimationReversePlay::ClipName, &AnimationReversePlay::SetClipName};
    static constexpr Property AniObj{&AnimationReversePlay::Target, &AnimationReversePlay::SetTarget};
};
REGISTER_EFFECT(AnimationReversePlay, (Component), (_aniName, _aniObj, AniName, AniObj));

struct PlayClip {
    Ref<AnimationPlayer> animationC;
    std::shared_ptr<AnimationClip> clip;
};
BOOST_DESCRIBE_STRUCT(PlayClip, (), (animationC, clip))

struct playAniByAniPlus : Component {
    List<PlayClip> playWorks;

    void play1() {}
    void play2() {}
};
REGISTER_EFFECT(playAniByAniPlus, (Component), (playWorks, play1, play2));

}  // namespace
}  // namespace lantern
