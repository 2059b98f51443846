// Figures of the scenery that choose for themselves what to do.

#include "effects/register_effect.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

/// Facing back, a figure is also mirrored.
void Face(SceneObject& figure, bool back) {
    // The half turn reverses x and z and the mirroring reverses x again, so in its parent the
    // figure ends up flipped along z alone. The scale is overwritten, so a figure of another size
    // would return to 1.
    figure.SetLocalEuler({0, back ? 180 : 0, 0});
    figure.SetLocalScale({back ? -1 : 1, 1, 1});
}

void Advance(SceneObject& figure, float speed) {
    figure.Translate(axisForward * speed * Time::Delta());
}

/// One of the first `count` positions, by their weights.
int WeightedDraw(const List<int>& weights, int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += weights[i];
    // With weights 1, 2, 3, 4 a draw of 3 becomes 2, then 0, then -3, which selects position 2.
    // Before the last position a weight of 0 is passed over, since subtracting it cannot turn the
    // draw negative.
    int drawn = Random::Int(0, sum);
    for (int i = 0; i < count - 1; ++i) {
        drawn -= weights[i];
        if (drawn < 0) return i;
    }
    // The last position takes whatever remains, so there is a valid result even if rounding out
    // the weights leaves nothing.
    return count - 1;
}

Ref<AnimationPlayer> PlayerWithin(const SceneObject& figure) {
    return Required(figure.GetInChildren<AnimationPlayer>(), "the figure's animation");
}

// Plays one randomly drawn action after another. `ChooseAction` starts each, and the two update
// methods watch for its end: standing ends by a count of fixed steps, running by leaving the
// bounds, attacking and idling when the clip is over.
class WendrixAI : public Effect {
public:
    List<int> ActPer;  ///< the weights of standing, running, attacking and idling
    List<int> AtkPer;  ///< the weights of the three attacks
    Ref<SceneObject> Actor;
    // `MinDis` and `MaxDis` bound a run along the figure's local z.
    float MaxDis = 0;
    float MinDis = 0;
    // In fixed steps, not seconds. The count has to exceed it, so 50 ends on the 51st step.
    int standTime = 0;
    float runSpeed = 10;
    Ref<SceneObject> laser, laserA, laserB, Flag1, Flag2;
    Ref<AnimationPlayer> laserAni, Atk3Ani, QuakeAni1, QuakeAni3;

    void OnFixedStep() override {
        if (action_ == stand && ++stood_ > standTime) ChooseAction();
    }
    void OnFrame() override {
        if (action_ == attack && !player_->IsPlaying()) ChooseAction();
        // Tested after the attack's end, so an attack that gives way to a run already moves in the
        // same frame.
        if (action_ == run) {
            Advance(*Actor, runSpeed);
            if (IsOutOfBounds()) ChooseAction();
        }
        if (action_ == idle && !player_->IsPlaying()) ChooseAction();
    }

private:
    // In the order of the weights in `ActPer`, because the drawn position is cast straight to an
    // action.
    enum Action { stand, run, attack, idle, actionCount };

    void Start() override {
        player_ = PlayerWithin(*Actor);
        // Needs `player_`, as it plays the first clip at once.
        ChooseAction();
        GiveClone(Atk3Ani->Object().Require<MeshRenderer>());
    }
    bool IsOutOfBounds() const { return Actor->LocalPosition().z > MaxDis || Actor->LocalPosition().z < MinDis; }

    void ChooseAction() {
        // Clears the effects of every action first, so that the chosen one has to start only its
        // own.
        for (const auto& player : {QuakeAni1, QuakeAni3, laserAni}) player->Stop();
        for (const auto& effect : {laser, laserA, laserB, Flag1, Flag2}) effect->SetActive(false);
        stood_ = 0;
        action_ = static_cast<Action>(WeightedDraw(ActPer, actionCount));
        if (action_ == run) return Run();
        if (action_ == attack) return Attack(1 + WeightedDraw(AtkPer, 3));
        player_->Play(action_ == stand ? "stand" : "idle");
    }
    void Run() {
        player_->Play("run");
        // A run ends just outside the bounds, and the figure stays there through other actions
        // until the next run turns it round. Within the bounds it keeps its facing.
        if (IsOutOfBounds()) Face(*Actor, /*back=*/Actor->LocalPosition().z > MaxDis);
        QuakeAni1->Play("earthquake_2");
        QuakeAni3->Play("earthquake_1");
    }
    void Attack(int number) {
        if (number == 1) {
            Flag1->SetActive(true);
        } else if (number == 2) {
            Flag2->SetActive(true);
            QuakeAni1->Play("earthquake_4");
            QuakeAni3->Play("earthquake_3");
        } else {
            // `Face` leaves the angles at zero only for the front, so `laserA` serves that side
            // and `laserB` the other.
            laser->SetActive(true);
            (Actor->LocalEuler() == Vec3(0) ? laserA : laserB)->SetActive(true);
            QuakeAni3->Play("earthquake_5");
            Atk3Ani->Play();
            laserAni->Play();
        }
        player_->Play(fmt::format("att0{}", number));
    }

    Ref<AnimationPlayer> player_;
    Action action_ = stand;
    int stood_ = 0;
};
REGISTER_EFFECT(WendrixAI, (Effect),
                (ActPer, AtkPer, Actor, MaxDis, MinDis, standTime, runSpeed, laser, laserA, laserB, Flag1, Flag2,
                 laserAni, Atk3Ani, QuakeAni1, QuakeAni3));

/// Runs to and fro about a home that moves with the camera.
class MonkeyAI : public Effect {
public:
    int MoveDis = 200;
    int MoveSpeed = 300;
    int StayTimeFrom = 0;
    int StayTimeTo = 20;
    // Fixed steps to wait before the next run. The preset value governs the first wait; each
    // finished run draws a new one.
    int StayTime = 0;

    void OnFixedStep() override {
        if (running_ || ++waited_ <= StayTime) return;
        running_ = true;
        waited_ = 0;
        ChooseTarget();
        player_->Play("run00");
    }
    void OnFrame() override {
        if (!running_) return;
        Advance(Object(), MoveSpeed);
        const float x = Object().Position().x;
        // Tests for having passed the target, since a frame's step can jump over the exact spot.
        if (goesLeft_ ? x >= target_ : x <= target_) return;
        running_ = false;
        player_->Play("stand01");
        StayTime = Random::Int(StayTimeFrom, StayTimeTo);
    }

private:
    void Start() override {
        player_ = PlayerWithin(Object());
        player_->Play("stand01");
        // Kept relative to the camera, which `ChooseTarget` adds back. A start at x 900 with an
        // orthographic size of 100 gives 700; with the camera at x 50, home is then 750.
        homeFromCamera_ = Truncate(Object().Position().x) - 2 * Truncate(Camera::Main()->orthographicSize);
    }
    void ChooseTarget() {
        const int home = Truncate(Camera::Main()->Object().Position().x) + homeFromCamera_;
        const float x = Object().Position().x;
        if (x == home) return;
        goesLeft_ = x > home;
        Face(Object(), /*back=*/goesLeft_);
        // The target lies at home or on its far side, so the run always leads back to home at
        // least. With home 750 and `MoveDis` 200, a figure at 900 goes left to somewhere from 550
        // to 750.
        target_ = home + (goesLeft_ ? Random::Int(-MoveDis, 0) : Random::Int(0, MoveDis));
    }

    Ref<AnimationPlayer> player_;
    int homeFromCamera_ = 0;
    int target_ = 0;
    int waited_ = 0;
    bool goesLeft_ = false;
    bool running_ = false;
};
REGISTER_EFFECT(MonkeyAI, (Effect), (MoveDis, MoveSpeed, StayTimeFrom, StayTimeTo, StayTime));

/// Its followers play exactly while the boss runs.
struct BossMove : Component {
    Ref<AnimationPlayer> BossActor;
    List<Ref<AnimationPlayer>> Playani;
    bool bMove = false;

    void OnFixedStep() override {
        // Acts only when the boss's state changes; otherwise the followers would be started or
        // stopped again on every fixed step.
        if (!BossActor || BossActor->IsPlaying("run00") == bMove) return;
        bMove = !bMove;
        for (const auto& follower : Playani) bMove ? follower->Play() : follower->Stop();
    }
    /// Scenes' clips send this; it has no effect.
    void AddShake() {}
};
REGISTER_EFFECT(BossMove, (Component), (BossActor, Playani, AddShake));

}  // namespace
}  // namespace lantern
