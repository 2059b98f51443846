/*
 * Plays the mouse game on a panel built by hand, swinging through the Lua entry point and reading
 * the requests sent to the server. Time moves only when a test steps it, and the random seed is
 * set beforehand, so a round runs the same way each time. A swing takes effect when the hammer's
 * tween is over, not at the call, which is why results are read only after stepping. Requests of
 * type 2 report a hit and those of type 3 the end of the round.
 */
#include "features/mice/hit_mice.h"

#include "config/rows/activity.h"
#include "model/activity.h"
#include "platform/engine/scene/random.h"
#include "platform/widgets/motion/tween.h"
#include "platform/widgets/pictures/sprite_animation.h"
#include "support/engine/frames.h"
#include "support/game/handler_test.h"
#include "ui/controls/click_relays.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Request(const std::string& fields) {
    return "send PBMoleActivityOperationRequest {aid: 4 plan: 2 " + fields + "}";
}

Ref<SceneObject> Animated(Ref<SceneObject> parent) {
    const auto object = SceneObject::Create("part", std::move(parent));
    object->Add<SpriteWidget>();
    object->Add<UISpriteAnimation>();
    return object;
}

class Mice : public HandlerTest {
protected:
    Mice() {
        // The seed must be set before StartMiceGame, which already places the first mouse.
        Random::Seed(1);
        PutRows<ConfigActivityMole>({{.id = 1, .times = 500}, {.id = 2, .times = 500}});
        session->IsHitMiceID = "4_2";
        session->activityinfo->allActivityInfodic.Set("4_2", Hold(ActivityInfo{.aid = 4, .plan = 2}));

        const auto panel = SceneObject::Create("panel", SceneObject::Create("lawn", SceneObject::Create("window")));
        game = panel->Add<HitMice>();
        for (int pos = 0; pos < HitMice::holeCount; ++pos) {
            const auto hole = SceneObject::Create("hole", panel);
            hole->Add<BoxCollider>();
            hole->Add<MobUIClickButton>();
            Animated(hole);
            game->micePos.Add(hole);
            // These lists run parallel to `micePos`: entry n of each belongs to hole n, so every
            // hole must add one object to all of them.
            for (auto list : {game->micePos1, game->hammerPos, game->hitfxPos, game->boomfxPos})
                list.Add(Animated(panel));
            // Short tweens let both the hammer and the hit effect finish within the 0.2 seconds
            // that Swing steps.
            game->hammerPos.Last()->Add<RotationTween>()->duration = 0.1F;
            game->hitfxPos.Last()->Add<AlphaTween>()->duration = 0.1F;
        }
        lua.SetGlobal("panel", panel);
        lua.Run("Database.StartMiceGame(panel, true)");
    }

    Effects Swing(int pos) {
        lua.Run(fmt::format("Database.HitMice({}, 77)", pos));
        StepSeconds(0.2F);
        return TakeRequests();
    }
    int Shown() const {
        // The mouse is the hole's first child, so an active child means an occupied hole.
        return game->micePos.Where([](const auto& hole) { return hole->Child(0)->IsActive(); }).Count();
    }

    Ref<HitMice> game;
};

TEST_F(Mice, EachSwingThatLandsOnAMouseIsReportedOnce) {
    // A copy, as the list changes while the round goes on. The next hole is empty, since only one
    // mouse is out at this point.
    const MiceInfo mouse = game->miceList[0];
    const std::string hit = Request(fmt::format("roundID: 77 type: 2 moleID: {}", mouse.Mid));
    EXPECT_THAT(Swing((mouse.Pos + 1) % HitMice::holeCount), IsEmpty());
    EXPECT_THAT(Swing(mouse.Pos), ElementsAre(hit));
    EXPECT_THAT(Swing(mouse.Pos), ElementsAre(hit));
    EXPECT_EQ(game->micePos[mouse.Pos]->Child(0)->Get<SpriteWidget>()->spriteName, "star_gray");

    // Three swings of 0.2 plus 0.8 make 1.4 seconds, and the mouse is still there. At 1.47 the
    // hammer starts to fall; it needs 0.1 seconds, and by then the mouse has gone.
    StepSeconds(0.8F);
    EXPECT_EQ(Shown(), 1);
    StepSeconds(0.07F);
    EXPECT_THAT(Swing(mouse.Pos), IsEmpty());  // it left while the hammer fell
}

TEST_F(Mice, ABombEndsTheRoundBeforeItsHitAndOnlyOnce) {
    // Turns the waiting mouse into the bomb. The end of the round is sent ahead of the hit, and 31
    // seconds later, past the usual end, no second end may follow.
    game->miceList[0].Mid = 6;
    EXPECT_THAT(Swing(game->miceList[0].Pos),
                ElementsAre(Request("roundID: 77 type: 3"), Request("roundID: 77 type: 2 moleID: 6")));
    StepSeconds(31);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_EQ(Shown(), 1);
}

TEST_F(Mice, TheRoundQuickensAndEndsAfterThirtySeconds) {
    float now = 0;
    // The times count from the start of the round, so each pass steps only the difference from the
    // one before: 0.9, then 0.3, then 3.7.
    for (const auto& [time, allowed] :
         {std::pair(0.9F, 1), {1.2F, 2}, {4.9F, 2}, {5.3F, 3}, {10.4F, 4}, {15.9F, 4}, {16.5F, 5}, {29.8F, 5}}) {
        StepSeconds(time - std::exchange(now, time));
        EXPECT_EQ(game->count, allowed) << time;
        EXPECT_LE(game->miceList.Count(), allowed);
    }
    EXPECT_THAT(TakeRequests(), IsEmpty());
    StepSeconds(0.4F);
    // At 30.2 seconds the round is over. No swing has passed a round number, so the request
    // carries none.
    EXPECT_THAT(TakeRequests(), ElementsAre(Request("type: 3")));
}

TEST_F(Mice, TheNextRoundStartsWithEmptyHoles) {
    StepSeconds(1.6F);
    game->Innit();
    lua.Run("Database.StartMiceGame(panel, false)");
    ASSERT_EQ(Shown(), 1);
    // Seeding again makes the choice of holes repeatable. With two mice in the list and two holes
    // occupied, each must have a hole of its own, and no mouse of the earlier round may still be
    // leaving.
    Random::Seed(1);
    game->count = 4;
    game->StartGame();
    EXPECT_EQ(game->miceList.Count(), 2);
    EXPECT_EQ(Shown(), 2);
    EXPECT_TRUE(std::ranges::none_of(game->micePos1, [](const auto& leaving) { return leaving->IsActive(); }));

    lua.Run("Database.ResetOnClickEnable()");
    EXPECT_FALSE(game->micePos[11]->Get<BoxCollider>()->IsEnabled());
}

}  // namespace
}  // namespace lantern
