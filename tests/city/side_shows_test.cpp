/*
 * Tests two shows beside the city proper: a panel that swaps the team between two rows of stands,
 * and a pair of figures that patrols between points. The panel is put together in code and driven
 * by fixed steps; the patrol is spawned from a description and driven by frames and seconds.
 */
#include "city/city_test.h"
#include "city/patrol_walker.h"
#include "city/team_display.h"
#include "model/player_info.h"
#include "model/team.h"
#include "net/messages/team.pb.h"
#include "support/engine/archives.h"

namespace lantern {
namespace {

/// The team panel, with a plate over its first stand.
class TeamDisplayTest : public CityTest {
protected:
    TeamDisplayTest() {
        const auto part = [&] { return SceneObject::Create("part", object); };
        panel = object->Add<XJMainCity>();
        panel->camera = part()->Add<Camera>();
        panel->bg1 = panel->bg2 = part()->Add<SpriteWidget>();
        panel->bg3 = panel->bg4 = part()->Add<TextureWidget>();
        panel->bg_change1 = panel->bg_change2 = part()->Add<TextureWidget>();
        panel->skybg = panel->cloud_1 = panel->cloud_2 = part();
        panel->PlayerTitle = Spawn(R"({"components": [{"class": "Panel"},
            {"class": "HeadTitle", "name": "name", "titleName": "title", "titleSpr": "picture"}],
          "children": [{"name": "name", "components": [{"class": "Label"}]},
                       {"name": "title", "components": [{"class": "Label"}]},
                       {"name": "picture", "components": [{"class": "SpriteWidget"}]}]})");
        for (int i = 0; i < XJMainCity::standCount; ++i) {
            panel->HeroPos.Add(part());
            panel->HeroLab.Add(part()->Add<Label>());
        }
    }

    /// Swaps the rows, pressing twice, and tells whose model stands on each stand.
    std::string Switch() const {
        panel->ChangeRole();
        StepFixed(5);
        // Pressed while the first switch is still running, so it has to be ignored; a second swap
        // would bring the old row back.
        panel->ChangeRole();
        StepFixed(1 + framesToLoad);
        std::string shown;
        // A stand with two models gives a dash as an empty one does, so a model left behind spoils
        // the string too.
        for (const auto& stand : panel->HeroPos) shown += stand->ChildCount() == 1 ? stand->Child(0)->name[0] : '-';
        return shown;
    }

    Ref<SceneObject> object = SceneObject::Create("panel");
    Ref<XJMainCity> panel;
};

TEST_F(TeamDisplayTest, SwapsItsRowsOncePerSwitch) {
    // Stands 0 to 2 are the front row and 3 to 5 the back row, so the first switch shows the team
    // at the back and the second at the front.
    EXPECT_EQ(Switch(), "---gk-");
    EXPECT_EQ(Switch(), "gk----");
    EXPECT_EQ(panel->HeroModel[0]->LocalScale(), Vec3(118));
    EXPECT_EQ(panel->HeroModel[0]->Layer(), 18);
    EXPECT_FALSE(panel->PlayerTitle->IsActive() || panel->bg_change1->IsRunning());
}

TEST_F(TeamDisplayTest, AnEmptyFirstStandLeavesTheTitlePlateAsItWas) {
    Session()->player->attrs[PlayerAttrEnum::TITLE] = 1;
    const auto& team = Session()->teamListInfo[0]->list;
    const int lead = team[0]->hid();
    team[0]->set_hid(-1);
    // Set against what each row would do by itself: the back row hides the plate and the front row
    // shows it, so only a switch that leaves the plate alone keeps true here and false further
    // down.
    panel->PlayerTitle->SetActive(true);
    EXPECT_EQ(Switch(), "----k-");
    EXPECT_TRUE(panel->PlayerTitle->IsActive()) << "the back row, which hides the plate, has no one on the first stand";
    panel->PlayerTitle->SetActive(false);
    EXPECT_EQ(Switch(), "-k----");
    EXPECT_FALSE(panel->PlayerTitle->IsActive()) << "the front row has no one on the first stand";

    team[0]->set_hid(lead);
    Switch();
    EXPECT_EQ(Switch(), "gk----");
    EXPECT_TRUE(panel->PlayerTitle->IsActive());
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
    // The only point is 20 units off, so at speeds 5 and 4 the walks take about 4 and 5 seconds.
    // Hence the NPC is still running after 2 seconds, and both stand after 5.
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
