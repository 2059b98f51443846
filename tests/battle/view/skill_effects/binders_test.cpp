/*
 * Checks behaviours that tie an effect to an actor: to its bones, its side, its place in the
 * formation, its clips and its face. Duel supplies hero and enemy, and Cast puts a plain binder to
 * the right hand in front of the behaviour under test. The tests then change an actor's position
 * number, send a message or step time, and read the result from the model or the effect. Where a
 * timetable matters, one character per step is collected into a string and compared as a whole.
 */
#include "battle/view/behaviours/hero_change_scale.h"
#include "duel.h"
#include "effects/role_meta_ani.h"
#include "platform/engine/scene/component_class.h"

namespace lantern {
namespace {

using Binders = Duel;

TEST_F(Binders, MirrorAndTurnOnlyWhatIsShownOnTheEnemy) {
    for (const bool onEnemy : {true, false}) {
        const auto mirrored = Cast("Mirror3D", R"("MirObj": "a", "scale": [2, 3, 4])", hero, onEnemy ? enemy : hero);
        const auto turned = Cast("Rotate3D", R"("RotateObj": "a")", hero, onEnemy ? enemy : hero);
        StepFrames();
        // On the enemy the given scale is used with its x negated, (2, 3, 4) becoming (-2, 3, 4).
        // On the hero the child keeps its scale of 1.
        EXPECT_EQ(mirrored->Require("a")->LocalScale(), onEnemy ? Vec3(-2, 3, 4) : Vec3(1));
        EXPECT_THAT(turned->Require("a")->Forward(), IsNear(onEnemy ? -axisForward : axisForward));
    }
}

TEST_F(Binders, PassAnObjectFromBoneToBone) {
    const auto effect =
        Cast("ChangeBonePos", R"("changeObj": "a", "selectO": "BatkMod", "bone1": "head", "bone2": "handR",
                                                 "bone3": "footL")");
    const auto object = effect->Require("a");
    // The heights are those of the enemy's head, hand and feet. The model in Duel sets no footL,
    // so the third event is expected at the model's own height, 0.
    for (const auto& [event, height] : {std::pair{"chane1", 2}, {"chane2", 1}, {"chane3", 0}}) {
        effect->SendMessage(event);
        EXPECT_THAT(object->Position(), IsNear(Vec3(3, height, 0))) << event;
    }
    effect->SendMessage("SelfDestroy");
    StepFrames();
    // The object has been handed to the bones, so it must be checked that it goes together with
    // the effect.
    EXPECT_FALSE(object);
}

TEST_F(Binders, ARandomBoneCountsFromTheNextBinding) {
    std::set<std::string> bones;
    for (int i = 0; i < 20; ++i) {
        // Cast adds its own FindAtkActor first, so the last one in the list is the behaviour under
        // test.
        const auto binder = Cast("FindAtkActorBoneRand", R"("RolePosObj1": "head", "RolePosObj2": "handR")")
                                ->GetAll<FindAtkActor>()
                                .back();
        StepFrames();
        // Cast has already bound once, and that first binding must give the model itself; the draw
        // between the bones starts with the next SetObj.
        EXPECT_EQ(binder->atkFromObj, binder->rbp->self);
        binder->SetObj();
        bones.insert(binder->atkFromObj->name);
    }
    // The set is sorted and holds object names, so handR appears as "hand". Twenty casts make it
    // very unlikely that one of the two bones is never drawn.
    EXPECT_THAT(bones, testing::ElementsAre("hand", "head"));
}

TEST_F(Binders, ChooseAClipByThePlaceInTheFormation) {
    const std::string fields =
        R"("faa": "/", "AniClips": ["0.json", "1.json", "2.json", "3.json", "4.json", "5.json"])";
    const std::string byPos = fields + R"(, "byPos": true, "isAtkRole": false)";
    // The clips at the positions 0 to 11, and at the formation role's.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"HeroChangeBy", byPos, "012012210210-"},
        {"HeroChangeByRand", byPos, "012012210210-"},
        {"HeroChangeBySix", byPos, "012345210543-"},
        {"HeroChangeBySix", fields + R"(, "byPos": true)", "0000000000000"},
        {"HeroChangeByPos", fields + R"(, "hcs": "/"}, {"class": "HeroChangeScale")", "012012-------"}};
    for (const auto& [behaviour, settings, expected] : cases) {
        std::string chosen;
        for (const int position : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 100}) {
            enemy->TmpID = position;
            // A new player for each position keeps an earlier choice from being read again.
            const auto player = SceneObject::Create("model")->Add<AnimationPlayer>();
            Cast(behaviour, settings)->Require<HeroChangeScale>()->SetAnimation(player, {});
            StepFixed(10);
            chosen += player->IsPlaying() ? player->defaultClip : "-";
        }
        EXPECT_EQ(chosen, expected) << behaviour;
    }
}

TEST_F(Binders, PlayTheEffectsOwnClipByColumn) {
    // The enemy side is mirrored here too: 8 is the left column and 6 the right one. An empty name
    // means that no clip may play, which is why the player doesn't start by itself.
    for (const auto& [position, clip] : {std::pair{8, "l"}, {4, "m"}, {6, "r"}, {100, ""}}) {
        enemy->TmpID = position;
        const auto player = Cast("playAniByPos", R"("faa": "/", "Ani": "/", "aniL": "l", "aniM": "m", "aniR": "r"},
            {"class": "AnimationPlayer", "playAutomatically": false, "clips": {"l": "0.json", "m": "1.json", "r": "2.json"})")
                                ->Require<AnimationPlayer>();
        StepFrames();
        EXPECT_TRUE(*clip ? player->IsPlaying(clip) : !player->IsPlaying()) << position;
    }
}

TEST_F(Binders, HaveAnActorPlayAClip) {
    // A Delay of 3 starts the clip in the third step and a Delay of 0 never does. A loop time of 4
    // has ended it by the fourth step.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Delay": 3)", "--xxxx"}, {R"("Delay": 0)", "------"}, {R"("loopPlay": true, "loopPlayTime": 4)", "xxx---"}};
    for (const auto& [fields, expected] : cases) {
        // The clip of the case before could still be running and would be counted as eating.
        enemy->RoleAni->Stop();
        Cast("roleAniPlay", std::string(R"("fat": "/", "aniName": "eat", "roleSelect": "ShowActorObj", )") + fields);
        std::string eating;
        for (int step = 0; step < 6; ++step) {
            StepFixed();
            eating += enemy->RoleAni->IsPlaying("eat") ? 'x' : '-';
        }
        EXPECT_EQ(eating, expected) << fields;
    }
}

TEST_F(Binders, ChangeTheAttackersFaceForAWhile) {
    const auto grin = hero->RoleAni->Object().Require("grin");
    Cast("ChangeFaceSet", R"("startDelay": 2)");
    // The steps add up: hidden after 2, shown after 3 and still after 6, hidden again after 8.
    for (const auto& [steps, grins] : {std::pair{2, false}, {1, true}, {3, true}, {2, false}}) {
        StepFixed(steps);
        EXPECT_EQ(grin->IsActive(), grins);
    }
}

TEST_F(Binders, EveryHitLeavesACopyOnTheModelWhereTheOriginalStands) {
    SceneObject& model = enemy->RoleAni->Object();
    const size_t shown = model.Tree().size();
    enemy->PlayDam();
    enemy->PlayDam();
    EXPECT_EQ(model.Tree().size(), shown + 2);
    // The copies are the model's last two children. Each is active although the original grin is
    // not, and stands at the enemy's x = 3 plus the grin's own (0, 2, 0.5).
    for (const int index : {model.ChildCount() - 2, model.ChildCount() - 1}) {
        const auto copy = model.Child(index);
        EXPECT_EQ(copy->name, "grin");
        EXPECT_TRUE(copy->IsActive());
        EXPECT_THAT(copy->Position(), IsNear(Vec3(3, 2, 0.5)));
    }
}

// The message's argument names the child whose clip is played. Both keys of that clip hold 0.5, so
// the value doesn't depend on how far the clip has run.
TEST_F(Binders, AnEventPlaysAColourClipOnEveryMarkedMesh) {
    const auto model = Spawn(R"({"components": [{"class": "FindHeroRoleMeta"}], "children": [
        {"name": "body", "components": [{"class": "RoleMeta"}]},
        {"name": "flash", "components": [{"class": "AnimationPlayer", "clips": {"c": "c.json"}, "defaultClip": "c"}]}]})",
                             {{"c.json", R"({"tracks": [{"field": "alphaBlend", "keys": [[0, 0.5], [1, 0.5]]}]})"}});
    StepFrames();
    model->SendMessage("DoAnim", std::string("flash"));
    StepFrames();
    EXPECT_EQ(model->Require("body")->Require<roleMetaAni>()->alphaBlend, 0.5F);
}

TEST_F(Binders, ABuffTipDropsOnlyCompleteRecords) {
    // The number beside the bytes is what startindex must be after reading. In the first case 14 -
    // 5 = 9 bytes are used up and an unfinished rest stays; in the second nothing may be dropped.
    const std::pair<const char*, int> cases[] = {{"1, 0, 0, 0, 65, 0, 0, 0, 0, 2, 0, 0, 0, 66", 5},
                                                 {"255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", 14}};
    for (const auto& [bytes, left] : cases) {
        const auto tip = With("ShowBuffManager", fmt::format(R"("startindex": 14, "data": [{}])", bytes));
        tip->SendMessage("ReadMessage");
        Component& manager = *tip->GetAll().back();
        // The field is read through the component's class description, by name, and so needs no
        // access to the concrete type.
        const auto field = std::ranges::find(manager.Class().fields, "startindex", &ComponentClass::Field::name);
        EXPECT_EQ(std::get<int>(field->get(manager)), left);
    }
}

}  // namespace
}  // namespace lantern
