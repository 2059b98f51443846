/*
 * Plays short scripted replays through the battle presenter and checks what appears on screen:
 * places, animations, bars, effects and window calls. The fixture puts config rows in place,
 * builds a replay from text entries, and steps the fight up to its first step. A test then
 * advances by fixed steps, frames or seconds and looks at the actors between them. Rows must be
 * put before the step that uses them is played, and a mid-strike check must come before PlayToEnd,
 * which carries the fight past it.
 */
#include "battle/view/hp_bar_manager.h"
#include "battle/view/story_hooks.h"
#include "config/rows/display.h"
#include "core/layers.h"
#include "platform/widgets/text/label.h"
#include "replays.h"
#include "support/base/errors.h"
#include "support/engine/frames.h"
#include "support/game/presenter_test.h"

namespace lantern {
namespace {

using enum RecordType;
using testing::Contains;
using testing::ElementsAre;

/// A replay of two against three, whose steps the test gives.
class ShownSteps : public PresenterTest {
protected:
    static constexpr int skill = 800;

    ShownSteps() { PutRow(ConfigSkill{.id = skill, .group = skill, .type = 1}); }

    // Positions 0 and 1 stand against 6, 7 and 9, so the tests have a front row and a back row to
    // aim at and a neighbour that takes no part.
    std::string Teams() const { return Roles("attacker", hero, {0, 1}) + Roles("defender", hero, {6, 7, 9}); }
    /// Until the first step is due.
    void Open(const std::vector<std::string>& waves) const {
        SetReplay(FightType::PVP, waves);
        Enter(GameStatus::ARENA);
        // Stops with the teams in place and nothing of the step shown yet, so a test can still
        // note home positions or destroy a component before the first entry plays.
        StepUntil(State::End);
    }
    void OpenStep(const std::string& entries) const { Open({Teams() + Step(entries)}); }
    /// The usual row with another attack model.
    static ConfigAtkTypeModel RowWith(int atkModel) {
        // Copies the shared row, so that a test's changes stay out of it. The copy takes the
        // skill's own id, so a later PutRow in the same test replaces the model used before.
        ConfigAtkTypeModel row = *ConfigAtkTypeModel::Get(usualRow);
        row.id = skill;
        row.atkModel = atkModel;
        row.battackEffectPos = "chest";
        return row;
    }
    // The bar shows health as its horizontal scale: full is 1, and a fall to 40 of 100 gives 0.4.
    float Fill(int position) const { return Actor(position).hpbarManager->hpBar->Object().LocalScale().x; }
    /// The hits that have shown on its model.
    int Marks(int position) const {
        // Inactive parts must be searched too, because the model's own mark is hidden and the
        // subtraction below counts on finding it.
        const auto model = Actor(position).ModelParent->Tree(Search::WithInactive);
        const auto marks = std::ranges::count_if(model, [](const auto& part) { return part->name == hitMark; });
        return static_cast<int>(marks) - 1;  // the model's own, which stays hidden
    }
    Vec3 Place(int position) const { return Actor(position).Object().Position(); }
};

// Each case strikes position 7 once at step 20 of 30 and catches the moment its bar drops. At that
// moment the attacker must still be where its model strikes from; afterwards it must be exactly
// home, with no arrow left over. Model 1 without a projectile and model 100 show no spark and no
// bruise, yet the health still falls.
TEST_F(ShownSteps, EveryAttackModelHitsOnceFromItsPlaceAndGoesHome) {
    const Vec3 home{-2, 0, -2};
    const Vec3 beforeTarget{0, 0, 1};
    const struct {
        int model;
        const char* projectile;
        Vec3 strikesFrom;
        int sparks;
    } cases[] = {
        {0, "-1", beforeTarget, 1}, {1, "2", home, 1},          {1, "-1", home, 0},
        {2, "-1", home, 1},         {3, "-1", beforeTarget, 1}, {4, "-1", beforeTarget, 1},
        {5, "-1", home, 1},         {6, "-1", home, 1},         {100, "-1", home, 0},
    };
    for (const auto& [model, projectile, strikesFrom, sparks] : cases) {
        SCOPED_TRACE(fmt::format("model {} with {}", model, projectile));
        ConfigAtkTypeModel row = RowWith(model);
        row.flyEffectId = projectile;
        row.beAtkTime = {20, 0, 0};
        row.atkAllTime = 30;
        PutRow(row);
        OpenStep(Cast(0, skill, {7}) + HpFallsTo(7, 40));
        // The fall of the bar marks the hit as done, while the attacker has not started back.
        // Checking the place any later would find it on its way home.
        StepUntil([&] { return Fill(7) < 1; });
        EXPECT_LT(glm::distance(Place(0), strikesFrom), 0.01);
        EXPECT_EQ(CountOf("spark"), sparks);
        EXPECT_EQ(Actor(7).RoleAni->IsPlaying("bruise1"), sparks > 0);
        PlayToEnd();
        EXPECT_EQ(Place(0), home);
        EXPECT_EQ(CountOf("arrow"), 0);
    }
}

// The launch step is counted from 0, so createFlyTime 2 needs three calls of StepFixed (steps 0, 1
// and 2). A value of 0 or below launches on the very first one, so -3 neither delays the arrow nor
// loses it.
TEST_F(ShownSteps, AFarAttackLaunchesAtItsStepAndOneDueBeforeTheFirstAtOnce) {
    const struct {
        int createFlyTime;
        int fixedSteps;  // from the strike's start until the arrow flies; the first of them is step 0
    } cases[] = {{-3, 1}, {0, 1}, {2, 3}};
    for (const auto& [createFlyTime, fixedSteps] : cases) {
        SCOPED_TRACE(createFlyTime);
        ConfigAtkTypeModel row = RowWith(1);
        row.flyEffectId = "2";
        row.createFlyTime = createFlyTime;
        PutRow(row);
        OpenStep(Cast(0, skill, {7}) + HpFallsTo(7, 40));
        // Counting has to begin with the strike's own animation, or steps spent before it would be
        // added to the launch time.
        StepUntil([&] { return Actor(0).RoleAni->IsPlaying("attack1"); });
        int steps = 0;
        // The limit of ten ends the loop when no arrow comes; the assertion after it then reports
        // the wrong count instead of hanging.
        for (; CountOf("arrow") == 0 && steps < 10; ++steps) StepFixed();
        ASSERT_EQ(steps, fixedSteps);
        PlayToEnd();
        EXPECT_FLOAT_EQ(Fill(7), 0.4F);
    }
}

// Asks GetTarget directly, with no skill played. Rule 1 gives a point on the target's side, in the
// target's row: z is 2 for position 6 and 4 for position 9. Rule 2 gives a point on the attacker's
// own side, with the row still taken from the target. Rule 3 depends on the whole list of targets
// and on which of them live.
TEST_F(ShownSteps, TheAttackPointFollowsTheRowsRule) {
    // An empty step is enough here, as it puts the actors in place without moving them.
    OpenStep("");
    const auto aim = [&](int rule, int attacker, const std::vector<int>& positions) {
        ActorList targets;
        for (const int position : positions) targets.Add(Actor(position));
        const auto point = GetTarget(rule, Actor(attacker), targets, renderer.Anchors());
        // Height is left out, so only the place on the ground is compared.
        return Vec2(point->Position().x, point->Position().z);
    };
    EXPECT_EQ(aim(1, 0, {6}), Vec2(0, 2));
    EXPECT_EQ(aim(1, 0, {9}), Vec2(0, 4));
    EXPECT_EQ(aim(1, 6, {0}), Vec2(0, -2));
    EXPECT_EQ(aim(2, 6, {9}), Vec2(0, 4));
    EXPECT_EQ(aim(2, 6, {7}), Vec2(0, 2));
    // The row goes by the battle position, so a target of the other half is a back-row target.
    EXPECT_EQ(aim(2, 0, {6}), Vec2(0, -4));
    EXPECT_EQ(aim(2, 0, {1}), Vec2(0, -2));
    EXPECT_EQ(aim(3, 0, {9, 6}), Vec2(-2, 2));
    EXPECT_EQ(aim(3, 0, {9, 6, 7}), Vec2(-2, 4));
    // With 6 dead, the same list {9, 6} gives the back-row point at z 4 instead of z 2, so a dead
    // target no longer draws the aim.
    Actor(6).DoHeroDie();
    EXPECT_EQ(aim(3, 0, {9, 6}), Vec2(-2, 4));
}

// Hits fall at steps 2 and 12. The health entry after the cast belongs to the last hit, so the bar
// must stay full between the two, and a pause must hold it there however long it lasts. The second
// cast then kills position 0, which shows that the entries behind the first skill were kept and
// played in order.
TEST_F(ShownSteps, TheRestOfAStepWaitsForTheLastHitAndForAPause) {
    ConfigAtkTypeModel row = RowWith(2);
    row.beAtkTime = {2, 12, 0};
    row.atkAllTime = 14;
    PutRow(row);
    OpenStep(Cast(0, skill, {7}) + HpFallsTo(7, 40) + Cast(7, skill, {0}) + HpFallsTo(0, 0));
    StepUntil([&] { return CountOf("spark") == 1; });
    // Five steps after the first spark is about step 7, still well before the second hit at step
    // 12.
    StepFixed(5);
    EXPECT_EQ(Fill(7), 1);

    renderer.SetFightStatePause(true);
    // Three seconds would be far more than the remaining steps need if the pause did not hold
    // them.
    StepSeconds(3);
    EXPECT_EQ(Fill(7), 1);
    renderer.SetFightStatePause(false);
    PlayToEnd();
    EXPECT_FLOAT_EQ(Fill(7), 0.4F);
    EXPECT_TRUE(Actor(0).isDie) << "the second skill has waited for the first";
}

// The target dies either from the attack or before it begins. In both cases the body must take the
// remaining hit marks without getting up. Two hit times give two marks in models 0 and 4, while
// the single arrow of model 1 leaves one.
TEST_F(ShownSteps, ADeadTargetLiesStillAndShowsEveryHit) {
    const struct {
        int model;
        std::string entries;
        int hits;
    } cases[] = {
        // Every hit of an attack from behind is a last one: the first lets the target die, the second strikes its body.
        {4, Cast(0, skill, {7}) + HpFallsTo(7, 0), 2},
        {0, HpFallsTo(7, 0) + Cast(0, skill, {7}), 2},
        {1, HpFallsTo(7, 0) + Cast(0, skill, {7}), 1},
    };
    for (const auto& [model, entries, hits] : cases) {
        SCOPED_TRACE(entries);
        ConfigAtkTypeModel row = RowWith(model);
        row.beAtkTime = {4, 10, 0};
        row.atkAllTime = 14;
        row.flyEffectId = "2";
        PutRow(row);
        OpenStep(entries);
        ShowActor& target = Actor(7);
        bool stoodUp = false;
        int marks = 0;
        // Until the body vanishes.
        StepUntil([&] {
            if (!target.ModelParent->IsActive()) return true;
            // Kept once set, since a body that stood up for a moment may be lying again when the
            // loop ends.
            stoodUp = stoodUp || (target.isDie && target.RoleAni->IsPlaying("stand"));
            // Taken on each pass while the body is still visible, so the value left at the end is
            // the last count before it vanished.
            marks = Marks(7);
            return false;
        });
        EXPECT_TRUE(target.isDie);
        EXPECT_FALSE(stoodUp);
        EXPECT_EQ(marks, hits);
        PlayToEnd();
    }
}

// The first of two targets loses its animation component before the strike. It must be skipped
// without a mark or a spark, the second target must still be hit, and the step must be able to
// finish.
TEST_F(ShownSteps, ATargetWhoseAnimationHasGoneIsPassedOver) {
    PutRow(RowWith(0));
    OpenStep(Cast(0, skill, {7, 6}));
    Actor(7).RoleAni->DestroyNow();
    StepUntil([&] { return Marks(6) == 1; });
    EXPECT_EQ(Marks(7), 0);
    EXPECT_EQ(CountOf("spark"), 1);
    PlayToEnd();
}

// Measures in whole frames how long the skills go on after the last attacker is back: five frames
// for a lone skill, four for one that had to wait for another. The numbers hold for this frame
// length, so changing it means counting anew.
TEST_F(ShownSteps, ASkillThatWaitedForAnotherRestsAFrameLessAtHome) {
    // An eighth of a second is exact in binary, so adding up frames brings no rounding that could
    // shift the count by one.
    constexpr float eighth = 0.125F;
    const auto stepUntil = [](const std::function<bool()>& holds) {
        for (int frame = 0; !holds(); ++frame) {
            // A failed assertion leaves just this lambda, so the test goes on after it; the limit
            // is here to stop an endless wait.
            ASSERT_LT(frame, 100);
            StepFrames(1, eighth);
        }
    };
    PutRow(RowWith(0));
    // Who struck last, and the frames from its return home to the end of the step's skills.
    const std::tuple<std::string, int, int> cases[] = {
        {Cast(0, skill, {7}), 0, 5},
        {Cast(0, skill, {7}) + Cast(1, skill, {6}), 1, 4},
    };
    for (const auto& [entries, attacker, frames] : cases) {
        SCOPED_TRACE(entries);
        OpenStep(entries);
        const Vec3 home = Place(attacker);
        const auto isHome = [&] { return glm::distance(Place(attacker), home) < 1e-4F; };
        // The attacker starts at home, so its departure must be awaited first. Without this, the
        // next wait would be over at once.
        stepUntil([&] { return !isHome(); });
        stepUntil(isHome);
        int rested = 0;
        for (; !renderer.showAnim.IsOver() && rested < 100; ++rested) StepFrames(1, eighth);
        EXPECT_EQ(rested, frames);
    }
}

// The attacker vanishes at step 2. With lastHide 3 it may reappear during the strike, but with 100
// the hide is far longer, so it must be the end of the strike that brings it back.
TEST_F(ShownSteps, AnAttackerHiddenInItsStrikeIsShownAgainWhenItEnds) {
    const struct {
        int model;
        int lastHide;  // from step 2
    } cases[] = {{0, 3}, {4, 3}, {4, 100}};
    for (const auto& [model, lastHide] : cases) {
        SCOPED_TRACE(fmt::format("model {} hidden for {}", model, lastHide));
        ConfigAtkTypeModel row = RowWith(model);
        row.startHide = 2;
        row.lastHide = lastHide;
        PutRow(row);
        OpenStep(Cast(0, skill, {7}));
        StepUntil([&] { return !Actor(0).Object().IsActive(); });
        PlayToEnd();
        EXPECT_TRUE(Actor(0).Object().IsActive());
    }
}

// Scale and rotation are spoiled in the middle of the strike, after the first mark. Model 2 must
// set them back to 1 and zero at its end, whereas model 6 must leave scale 2 and the quarter turn
// as they are.
TEST_F(ShownSteps, ASkillCastInPlaceStraightensTheModelAndATeamSkillLeavesIt) {
    const Vec3 turned{0, 90, 0};
    // The attack model, and whether the model is straightened at the strike's end.
    for (const auto& [model, straightened] : {std::pair(2, true), std::pair(6, false)}) {
        SCOPED_TRACE(model);
        PutRow(RowWith(model));
        OpenStep(Cast(0, skill, {7}));
        StepUntil([&] { return Marks(7) == 1; });
        SceneObject& figure = *Actor(0).ModelParent;
        figure.SetLocalScale(Vec3(2));
        figure.SetLocalEuler(turned);
        PlayToEnd();
        EXPECT_EQ(figure.LocalScale(), Vec3(straightened ? 1 : 2));
        EXPECT_LT(glm::distance(figure.LocalEuler(), straightened ? Vec3(0) : turned), 0.01);
    }
}

// Ending the fight freezes the skill rather than completing it. A second later the attacker stands
// exactly where it was stopped, still playing its run, and has been neither sent home nor moved on
// to the target.
TEST_F(ShownSteps, AFightThatEndsInMidSkillLeavesTheAttackerAsItWas) {
    PutRow(RowWith(0));
    OpenStep(Cast(0, skill, {7}));
    const Vec3 home = Place(0);
    StepUntil([&] { return glm::distance(Place(0), home) > 1; });
    const Vec3 onTheWay = Place(0);
    renderer.SetFightStateEnd();
    StepSeconds(1);
    EXPECT_EQ(Place(0), onTheWay);
    EXPECT_TRUE(Actor(0).RoleAni->IsPlaying("move"));
}

// The cut-in window comes first, and two seconds later the fight is still held in State::Show.
// UseSkillOver lets the strike begin, and then only attacker 0 and target 7 remain visible, on
// layer 20 before the grey camera. The end of the skill must undo the whole of this.
TEST_F(ShownSteps, ACutInComesFirstAndOnlyThoseWhoTakePartStandOut) {
    PutRow(ConfigSkill{.id = skill, .group = skill, .showTex = "face", .type = 2});
    ConfigAtkTypeModel row = RowWith(0);
    row.isBlack = row.isHide = 1;
    PutRow(row);
    OpenStep(Cast(0, skill, {7}));
    StepSeconds(2);
    // The test does not lift this pause itself, yet the fight has to reach its end once
    // UseSkillOver has been called.
    renderer.SetFightStatePause(true);
    EXPECT_EQ(renderer.State(), State::Show);
    EXPECT_THAT(windows.TakeCalls(), Contains("UseSkillUI.ShowSkillUse(<read-only ConfigSkill>, true)"));

    CommonFunManager::UseSkillOver();
    const auto shown = [&] {
        std::string layers = manager.skillCameraObj->IsActive() ? "grey" : "clear";
        for (const auto& actor : renderer.actors.All()) {
            layers += actor->Object().IsActive() ? fmt::format(" {}", actor->ModelParent->Layer()) : " -";
        }
        return layers;
    };
    // The actors come in order of position 0, 1, 6, 7, 9, so the two numbers stand for 0 and 7 and
    // each dash for a hidden bystander.
    EXPECT_EQ(shown(), "grey 20 - - 20 -");
    PlayToEnd();
    EXPECT_EQ(shown(), "clear 12 12 12 12 12");
}

// Feeds entries straight to one actor once the replay is over. The first shows on step 1 and the
// second, four steps later, on step 5, where it kills. The body lies for 31 more steps and is then
// hidden, and a later entry with health left brings the actor back standing.
TEST_F(ShownSteps, EntriesAreShownFourStepsApartThroughDeathAndRevival) {
    OpenStep("");
    PlayToEnd();
    ShowActor& actor = Actor(7);
    actor.AddRecordAttack({.type = HP_CRICHANGE, .delta = -40, .last = 60});
    // The loss is beyond the range of 32 bits, so the label shows whether the number keeps its
    // full width on the way.
    actor.AddRecordAttack({.type = HP_CHANGE, .delta = -5000000000, .last = 0});
    StepFixed(4);
    EXPECT_FALSE(actor.isDie);
    StepFixed();
    EXPECT_TRUE(actor.RoleAni->IsPlaying("die"));
    EXPECT_FALSE(actor.hpbarManager->IsRunning());
    std::vector<std::string> numbers;
    for (const auto& label : renderer.roots.FontManager->GetAllInChildren<Label>()) numbers.push_back(label->text);
    EXPECT_THAT(numbers, ElementsAre("-40", "-5000000000"));

    StepFixed(30);
    EXPECT_FALSE(actor.PlayRecordAttackOver());
    StepFixed();
    EXPECT_FALSE(actor.ModelParent->IsActive());

    actor.AddRecordAttack({.type = HP_CHANGE, .delta = 50, .last = 50});
    StepSeconds(1);
    EXPECT_FALSE(actor.isDie);
    EXPECT_TRUE(actor.RoleAni->IsPlaying("stand"));
    EXPECT_FLOAT_EQ(Fill(7), 0.5F);
}

// Position 0 gets two stacks, and position 1 gets two and loses one. Each must show a single
// effect, so the count is 2 and not 3. Removing buff 404, which was never added, must change
// nothing. The second wave lets the first one end in State::Waiting, where effects, freeze and
// icons have to be gone.
TEST_F(ShownSteps, ABuffShowsUntilItsLastStackOrTheWaveEnds) {
    PutRow(ConfigBuff{.id = 5, .icon = 12, .effect = ice});
    const std::string stacks = Entry(ADD_BUFF, 0, 5) + Entry(ADD_BUFF, 0, 5) + Entry(ADD_BUFF, 1, 5) +
                               Entry(ADD_BUFF, 1, 5) + Entry(DEL_BUFF, 1, 5) + Entry(DEL_BUFF, 1, 404);
    Open({Teams() + Step(stacks), Teams()});
    StepFrames(2);
    EXPECT_EQ(CountOf("ice"), 2);
    EXPECT_TRUE(Actor(0).isForzen);
    EXPECT_FALSE(Actor(0).RoleAni->IsPlaying());
    EXPECT_EQ(Actor(1).hpbarManager->buffSprList[0]->spriteName, "12");

    StepUntil(State::Waiting);
    EXPECT_EQ(CountOf("ice"), 0);
    EXPECT_FALSE(Actor(0).isForzen);
    EXPECT_EQ(Actor(1).hpbarManager->buffSprList[0]->spriteName, "");
}

// The first SetBuff finds no loaded prefab and shows nothing, but its stack still counts. After
// loading, the second call shows the effect, and two removals are then needed: one glow is left
// after the first and none after the second.
TEST_F(ShownSteps, ABuffWhoseEffectIsNotLoadedYetIsTriedAgain) {
    constexpr int glow = 4;
    PutRow(ConfigEffectTable{.id = glow, .name = "glow", .createEffectPos = "chest"});
    windows.AddTemplate(PrefabsFactory::EFFECT, "glow", R"({"layer": 13})");
    const ConfigBuff buff{.id = 6, .icon = -1, .effect = glow};
    OpenStep("");
    ShowActor& actor = Actor(0);
    actor.SetBuff(true, buff);
    EXPECT_EQ(CountOf("glow"), 0);

    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    manager.StartTask(prefabs.LoadPrefab(PrefabsFactory::EFFECT, "glow"));
    StepUntil([&] { return prefabs.CheckPrefab(PrefabsFactory::EFFECT, "glow"); });
    actor.SetBuff(true, buff);
    EXPECT_EQ(CountOf("glow"), 1);
    for (const int left : {1, 0}) {
        actor.SetBuff(false, buff);
        StepFrames();
        EXPECT_EQ(CountOf("glow"), left);
    }
}

// The resource row names a model with no template. Exactly one error is logged, and the actor
// falls back to the resource whose id equals defaultHeroID, so both actors still get a figure.
TEST_F(ShownSteps, AModelThatIsMissingGivesWayToTheResourceOfTheDefaultHerosId) {
    constexpr int ghost = 41;
    constexpr int ghostMonster = monster + 1;
    PutRow(ConfigRoleResourceTable{.id = ghost, .resourceName = "ghost"});
    PutRow(ConfigMonster{.id = ghostMonster, .resourceID = ghost, .attrID = 1});
    manager.defaultHeroID = model;  // a resource, and no hero
    LogCapture log;
    Open({Roles("attacker", hero, {0}) + Roles("defender", ghostMonster, {6})});
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("Role/ghost")));
    ASSERT_TRUE(renderer.actors.GetActorById(6));
    EXPECT_EQ(Actor(6).resourceID, model);
    EXPECT_EQ(CountOf("figure"), 2);
}

// Sides are swapped, so the player's heroes stand at 6 and the enemy at 0. Of the team entries,
// just 101 with its 22 reaches the window; the rage and the cooldown of 100 are dropped. On the
// bars, a rage of 7 is written as "x7", while a rage of 1 lights one bean and hides the number.
TEST_F(ShownSteps, RageReachesTheBarOrTheWindowOfTheOwnSide) {
    // The player is the second side.
    Open({Roles("attacker", hero, {6}) + Roles("defender", hero, {0}) +
          Step(Entry(RAGE_CHANGE, 6, 7, 7) + Entry(RAGE_CHANGE, 0, 1, 1) + Entry(RAGE_CHANGE, 100, 1, 11) +
               Entry(RAGE_CHANGE, 101, 1, 22) + Entry(CD_CHANGE, 100, 1) + Entry(ROUND_CHANGE, 0, 2))});
    // Drops the calls made while entering, so that the exact list below holds those of the step
    // alone.
    windows.TakeCalls();
    StepFrames();
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("FightUI.SetTeamRange(22)", "FightUI.SetRoundNum(2)"));
    EXPECT_EQ(Actor(6).hpbarManager->powerNum->spriteName, "x7");
    EXPECT_TRUE(Actor(0).hpbarManager->powerBeans[0]->IsRunning());
    EXPECT_FALSE(Actor(0).hpbarManager->powerBeans[1]->IsRunning());
    EXPECT_FALSE(Actor(0).hpbarManager->powerNum->IsRunning());
}

// The new role stands in the old one's place at once, leaving five figures and not six, but the
// next entry has to wait. At 0.9 of the 1 second the battle is still held, and only then does the
// replacement's own skill play.
TEST_F(ShownSteps, AReplacementTakesThePlaceAndHoldsTheBattle) {
    manager.WaitingReplaceHeroTimer = 1;
    OpenStep(Entry(CHANGEROLE, 1, lead, 1) + Cast(1, skill, {7}) + HpFallsTo(7, 40));
    StepSeconds(0.9F);
    EXPECT_EQ(renderer.State(), State::SetTime);
    EXPECT_EQ(Actor(1).roleID, lead);
    EXPECT_EQ(CountOf("figure"), 5);
    PlayToEnd();
    EXPECT_FLOAT_EQ(Fill(7), 0.4F);
}

// Three casts fail in different ways: nobody stands at position 5, skill 404 has no row, and the
// last one asks for attack animation 9. Each logs one error, and the health entry behind them is
// still shown.
TEST_F(ShownSteps, WhatCannotBeShownIsLoggedAndTheBattleGoesOn) {
    ConfigAtkTypeModel row = RowWith(0);
    row.atkAni = 9;
    PutRow(row);
    OpenStep(Cast(5, skill, {7}) + Cast(0, 404, {7}) + Cast(0, skill, {7}) + HpFallsTo(7, 40));
    // Begins after OpenStep, so that only errors from playing the step are counted.
    LogCapture log;
    PlayToEnd();
    EXPECT_EQ(log.errors.size(), 3);
    EXPECT_FLOAT_EQ(Fill(7), 0.4F);
    EXPECT_EQ(Place(0), Vec3(-2, 0, -2));
}

// EffectOffset swaps the first and third numbers and negates both for one side, so "1,2,3" becomes
// (3, 2, 1) or (-3, 2, -1). BoneOffset keeps the order and, in the case shown, negates the outer
// two. A missing third number counts as 0, and "-1" means no offset.
TEST(EffectOffsets, AreMirroredBySide) {
    EXPECT_EQ(EffectOffset("1,2,3", true), Vec3(-3, 2, -1));
    EXPECT_EQ(EffectOffset("1,2,3", false), Vec3(3, 2, 1));
    EXPECT_EQ(EffectOffset("0,2", true), Vec3(0, 2, 0));
    EXPECT_EQ(BoneOffset("1,2,3", false), Vec3(-1, 2, -3));
    EXPECT_EQ(BoneOffset("-1", true), Vec3(0));
}

}  // namespace
}  // namespace lantern
