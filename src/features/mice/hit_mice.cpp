/*
 * Runs a round of the mice game. `StartGame` clears the board and starts two timers, one that ends
 * the round and one that raises `count`. `Innit` draws mice, each `Raise` starts a `Stay`, and
 * when that is over `DesAndSetFalse` takes the mouse off `miceList` and asks for a refill, which
 * leads back to `Innit`. Hits come in through `HaveHitMice` and are reported to the server. The
 * waits are tasks of this component, so `StopAllTasks` freezes the board.
 */
#include "features/mice/hit_mice.h"

#include <algorithm>

#include "config/rows/activity.h"
#include "data/session.h"
#include "model/activity.h"
#include "net/send/message_send.h"
#include "platform/engine/scene/random.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/motion/tween.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "ui/controls/click_relays.h"

namespace lantern {

REGISTER_COMPONENT(HitMice);

namespace {

constexpr int bomb = 6;
constexpr int mostMice = 5;
constexpr float roundSeconds = 30;

std::string FramePrefix(int kind) {
    if (kind == bomb) return "boom_";
    return kind == 1 || kind == 2 ? "normal_" : "mooncake_";
}

void ShowFrames(SceneObject& object, const std::string& prefix) {
    object.SetActive(true);
    const auto frames = object.Require<UISpriteAnimation>();
    frames->namePrefix = prefix;
    frames->ResetToBeginning();
}

/// `then` takes the place of what an unfinished play was to do.
void Replay(Tween& tween, std::function<void()> then) {
    tween.onFinished = std::move(then);
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace

void HitMice::OnCreate() {
    MiceTypeCount = ConfigActivityMole::Count();
}

// A script may start the round before the first frame.
void HitMice::Prepare() {
    if (prepared_) return;
    mob.Clear();
    const auto window = Object().Parent()->Parent();
    // The five lists by hole run in parallel. `micePos` sets the length here, but `Innit` draws
    // from `holeCount`, so each list needs 12 entries.
    for (int pos = 0; pos < micePos.Count(); ++pos) {
        mob.Add(micePos[pos]->Require<BoxCollider>());
        ClearHole(pos);
        hammerPos[pos]->SetActive(false);
        hitfxPos[pos]->SetActive(false);
        micePos[pos]->Require<ClickRelay>()->SetSendMessageObj(window);
    }
    // Read only once, so the session must already name the activity when the first frame or the
    // first round comes.
    const auto activity = Session()->activityinfo->allActivityInfodic.At(Session()->IsHitMiceID);
    aid = activity->aid;
    plan = activity->plan;
    prepared_ = true;
}

void HitMice::ClearHole(int pos) {
    if (const auto mouse = Mouse(pos)) mouse->SetActive(false);
    micePos1[pos]->SetActive(false);
    boomfxPos[pos]->SetActive(false);
}

Ref<SceneObject> HitMice::Mouse(int pos) const {
    return micePos[pos]->ChildCount() > 0 ? micePos[pos]->Child(0) : nullptr;
}

bool HitMice::IsUp(int pos) const {
    const auto mouse = Mouse(pos);
    return mouse && mouse->IsActive();
}

bool HitMice::HasEmptyHole() const {
    for (int pos = 0; pos < holeCount; ++pos) {
        if (!IsUp(pos)) return true;
    }
    return false;
}

void HitMice::StartGame() {
    Prepare();
    // The tasks of the last round go first; an old `Stay` would otherwise take away a mouse of the
    // new one.
    StopAllTasks();
    for (int pos = 0; pos < micePos.Count(); ++pos) ClearHole(pos);
    miceList.Clear();
    Innit();
    StartTask(TimeRound());
    StartTask(RaiseCount());
}

Task HitMice::TimeRound() {
    co_await Seconds(roundSeconds);
    EndRound();
}

Task HitMice::RaiseCount() {
    // The rises come 1, 5, 10, 16 and 26 seconds into the round. From a `count` of 1 the fourth
    // reaches 5, and the last changes nothing.
    static constexpr float pauses[] = {1, 4, 5, 6, 10};
    for (const float pause : pauses) {
        co_await Seconds(pause);
        count = std::min(count + 1, mostMice);
    }
}

void HitMice::EndRound() {
    StopAllTasks();
    Report(Operation::RoundEnd, 0);
}

void HitMice::Report(Operation operation, int moleID) const {
    MessageSend::Instance().SendPBMoleActivityOperationRequest(aid, plan, roundID, static_cast<int>(operation), moleID);
}

void HitMice::Innit() {
    // The bound shrinks as `miceList` grows: with 4 missing and free holes drawn, passes 0 and 1
    // each raise a mouse, and pass 2 stops at a bound of 2. An occupied hole leads to a new draw
    // by a nested call, which runs the loop afresh. `HasEmptyHole` keeps that from going on
    // forever on a full board.
    for (int pass = 0; pass < count - miceList.Count() && HasEmptyHole(); ++pass) {
        const MiceInfo drawn{.Pos = Random::Int(0, holeCount), .Mid = Random::Int(1, MiceTypeCount + 1)};
        IsUp(drawn.Pos) ? Innit() : Raise(drawn);
    }
}

void HitMice::Raise(MiceInfo mouse) {
    if (const auto figure = Mouse(mouse.Pos)) {
        const std::string prefix = FramePrefix(mouse.Mid);
        // The leaving figure is dressed now, since `Leave` gets only the hole and not the kind.
        // Kind 3, for one, gives it "mooncake_5".
        const auto leaving = micePos1[mouse.Pos]->Require<UISpriteAnimation>();
        leaving->Upend = false;
        leaving->Pause();
        leaving->namePrefix = prefix;
        const auto lastFrame = micePos1[mouse.Pos]->Require<SpriteWidget>();
        lastFrame->spriteName = prefix + "5";
        lastFrame->MakePixelPerfect();
        ShowFrames(*figure, prefix);
    }
    miceList.Add(mouse);
    StartTask(Stay(mouse));
}

Task HitMice::Stay(MiceInfo mouse) {
    constexpr float secondMs = 1000;
    // `times` is in milliseconds, and a second is added: 1500 makes 2.5 seconds.
    co_await Seconds((static_cast<float>(ConfigActivityMole::Get(mouse.Mid)->times) + secondMs) / secondMs);
    DesAndSetFalse(mouse.Pos);
}

void HitMice::DesAndSetFalse(int pos) {
    if (!IsUp(pos)) return;
    StartTask(Leave(pos));
    // Taken off at once, before the leaving has played, so that `ResetInnit` already sees the free
    // place.
    if (const auto entry = std::ranges::find(miceList, pos, &MiceInfo::Pos); entry != miceList.end())
        miceList.Items().erase(entry);
    ResetInnit();
}

Task HitMice::Leave(int pos) {
    constexpr float overlapSeconds = 0.01F;
    constexpr float leavingSeconds = 0.6F;
    const auto leaving = micePos1[pos];
    leaving->SetActive(true);
    leaving->Require<UISpriteAnimation>()->ResetToBeginning1();
    co_await Seconds(overlapSeconds);
    ResetGameObj(Mouse(pos));
    co_await Seconds(leavingSeconds);
    ResetGameObj(leaving);
}

void HitMice::ResetInnit() {
    if (miceList.Count() < count) StartTask(Refill());
}

Task HitMice::Refill() {
    constexpr float soonest = 0.3F;
    constexpr float latest = 1.5F;
    // `Innit` compares with `count` again after the wait, so a refill that finds the places taken
    // adds nothing.
    co_await Seconds(Random::Real(soonest, latest));
    Innit();
}

void HitMice::HaveHitMice(int pos, int64_t round) {
    const auto hammer = hammerPos[pos];
    roundID = round;
    hammer->SetActive(true);
    Replay(*hammer->Require<RotationTween>(), [game = Ref<HitMice>(this), hammer, pos, round] {
        hammer->SetActive(false);
        if (game && game->IsUp(pos)) game->HitMiceCtr(pos, round);
    });
}

void HitMice::HitMiceCtr(int pos, int64_t round) {
    const auto flash = hitfxPos[pos];
    // Set again, because a swing at another hole may have changed it since this one began, and
    // `Report` sends the member.
    roundID = round;
    ShowFrames(*flash, "hit_");
    Replay(*flash->Require<AlphaTween>(), [flash] { flash->SetActive(false); });

    // A mouse that has begun to leave is off the list already, so hitting it only shows the flash.
    for (const MiceInfo& mouse : miceList.Where([&](const MiceInfo& one) { return one.Pos == pos; })) {
        if (mouse.Mid == bomb) {
            ShowFrames(*boomfxPos[pos], "fx_");
            // For a bomb the server hears of the round's end before the hit itself.
            EndRound();
        }
        Report(Operation::Hit, mouse.Mid);
        Mouse(pos)->Require<SpriteWidget>()->spriteName = "star_gray";
    }
}

void HitMice::CancelOnclickEnable() {
    for (const auto& box : mob) box->SetEnabled(false);
}

}  // namespace lantern
