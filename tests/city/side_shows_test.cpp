#include "city/city_test.h"
#include "city/patrol_walker.h"
#include "city/team_display.h"

namespace lantern {
namespace {

TEST_F(CityTest, TheTeamDisplaySwapsItsRowsOncePerSwitch) {
    const auto object = SceneObject::Create("panel");
    const auto part = [&] { return SceneObject::Create("part", object); };
    XJMainCity& panel = *object->Add<XJMainCity>();
    panel.camera = part()->Add<Camera>();
    panel.bg1 = panel.bg2 = part()->Add<SpriteWidget>();
    panel.bg3 = panel.bg4 = part()->Add<TextureWidget>();
    panel.bg_change1 = panel.bg_change2 = part()->Add<TextureWidget>();
    panel.skybg = panel.cloud_1 = panel.cloud_2 = part();
    panel.PlayerTitle = part();
    for (int i = 0; i < XJMainCity::standCount; ++i) {
        panel.HeroPos.Add(part());
        panel.HeroLab.Add(part()->Add<Label>());
    }
    const auto afterSwitch = [&] {
        panel.ChangeRole();
        StepFixed(5);
        panel.ChangeRole();
        StepFixed(1 + framesToLoad);
        std::string shown;
        for (const auto& stand : panel.HeroPos) shown += stand->ChildCount() == 1 ? stand->Child(0)->name[0] : '-';
        return shown;
    };
    EXPECT_EQ(afterSwitch(), "---gk-");
    EXPECT_EQ(afterSwitch(), "gk----");
    EXPECT_EQ(panel.HeroModel[0]->LocalScale(), Vec3(118));
    EXPECT_EQ(panel.HeroModel[0]->Layer(), 18);
    EXPECT_FALSE(panel.PlayerTitle->IsActive() || panel.bg_change1->IsRunning());
}

TEST_F(CityTest, ThePatrolWalkerCountsDownOnlyWhileItStands) {
    town::Enter();
    const auto patrol =
        Spawn(R"({"components": [{"class": "AutoNavTestSpript", "Player": "a", "NPC": "b"}], "children": [
        {"name": "pointgroup", "children": [{"name": "only", "localPosition": [20, 0, 0]}]},
        {"name": "a", "components": [{"class": "NavAgent"}, {"class": "CityPlayerState", "agent": ".", "MoveSpeed": 5}]},
        {"name": "b", "components": [{"class": "NavAgent"}, {"class": "CityPlayerState", "agent": ".", "MoveSpeed": 4}]}]})")
            ->Require<AutoNavTestSpript>();
    StepFrames();
    const float stay = patrol->time;
    StepSeconds(2);
    EXPECT_EQ(patrol->time, stay);
    EXPECT_EQ(patrol->NPC->currState, PlayerState::run);
    StepSeconds(3);
    EXPECT_LT(patrol->time, stay);
    EXPECT_EQ(patrol->Player->currState, PlayerState::stand);
    EXPECT_EQ(patrol->NPC->currState, PlayerState::stand);
}

}  // namespace
}  // namespace lantern
