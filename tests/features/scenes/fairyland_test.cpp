/*
 * Tests the Fairyland map by feeding it home responses as text and reading back, as short strings
 * and lists, what stands on the nine nodes and which roads are visible. The opponents have to be
 * told before the scene is entered, or the nodes stay empty; a later Tell with `reset` 1 starts
 * the shown map over. Models load over several frames, so there are also tests for loads that end
 * after a reset or after the map was left. The last test drags the camera.
 */
#include "config/rows/text.h"
#include "features/scenes/fairyland_map.h"
#include "features/scenes/scene_test.h"
#include "platform/engine/animation/animation_player.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// Kept in ascending order: Roads() returns the visible ones in this order, and the cases compare
// whole lists.
constexpr int roadNumbers[] = {11, 12, 21, 22, 32, 41, 42, 51, 52, 62, 71, 81};

class FairylandTest : public FeatureSceneTest {
protected:
    FairylandTest() {
        std::string roads, names;
        for (const int road : roadNumbers) {
            roads += fmt::format(R"(, {{"name": "road{}"}})", road);
            names += fmt::format(R"({}"road{}")", names.empty() ? "" : ", ", road);
        }
        windows.AddTemplate(PrefabsFactory::MAPPREFAB, "map_Fairyland",
                            R"({"components": [{"class": "FairylandMap", "cameraMove": "rig",
            "pos": ["n0", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n8"], "initobj": {"template": "mist.json"},
            "roads": [)" + names +
                                R"(]}], "children": [{"name": "rig"}, )" + Row("n", 9) + roads + "]}",
                            {{"mist.json", "{}"}});
        windows.AddRecorder(FairylandMap::window);
    }

    static void Tell(const std::vector<int>& fought, int reset = 0, int firstHero = knight) {
        std::string fields = fmt::format("reset: {}", reset);
        for (int node = 1; node <= 9; ++node) {
            // Node 1 has the hero given, the other eight the stranger, so a model's first letter
            // tells whose it is.
            fields += fmt::format(" oppo {{pid: {} roleList {{hid: {}}}}}", node, node == 1 ? firstHero : stranger);
        }
        for (const int node : fought) fields += fmt::format(" fight {{id: {}}}", node);
        Dispatch({"PBVisionalHomeResponse", fields});
    }
    /// The first letter of what stands on each node.
    static std::string Nodes() {
        std::string letters;
        for (const auto& node : FairylandMap::Instance()->hero) letters += node->hero ? node->hero->name[0] : '-';
        return letters;
    }
    static std::vector<int> Roads() {
        std::vector<int> shown;
        // The template holds all twelve roads, so one that Find misses is hidden.
        std::ranges::copy_if(roadNumbers, std::back_inserter(shown),
                             [](int road) { return bool(Find(fmt::format("road{}", road))); });
        return shown;
    }
};

// The string has a letter for each node, 1 to 9. After fights 1 and 2, "kssmsmmmm" has models on
// those nodes and on 3 and 5, where the way may go on, with roads 21 and 22 now shown. Fighting 3
// closes 5 again and opens 6. The fights need not come in order, as 7, 4, 1 shows.
TEST_F(FairylandTest, ShowsTheWayTakenAndWhatFollowsIt) {
    const struct {
        std::vector<int> fought;
        const char* nodes;
        std::vector<int> roads;
    } cases[] = {
        {{}, "kmmmmmmmm", {}},
        {{1}, "ksmsmmmmm", {11, 12}},
        {{1, 2}, "kssmsmmmm", {11, 21, 22}},
        {{1, 2, 3}, "kssmmsmmm", {11, 21, 32}},
        {{7, 4, 1}, "kmmsmmssm", {12, 42, 71}},
        {{1, 4, 5, 6, 9}, "kmmsssmms", {12, 41, 51, 62}},
    };
    Tell({});
    Settle(SpecialUIs::FAIRYLAND);
    for (const auto& test : cases) {
        Tell(test.fought, 1);
        StepFrames(framesToLoad);
        EXPECT_EQ(Nodes(), test.nodes);
        EXPECT_EQ(Roads(), test.roads) << test.nodes;
    }
    // The last case has models on nodes 1, 4, 5, 6 and 9; models left over from earlier cases
    // would raise the count.
    EXPECT_EQ(FairylandMap::Instance()->Object().GetAllInChildren<AnimationPlayer>().size(), 5);
    EXPECT_THAT(FairylandMap::Instance()->hero[8]->hero->Position(), IsAt(Vec3(8, 2.2F, 0)));
    Tell({}, 1, /*firstHero=*/0);
    EXPECT_EQ(Nodes(), "mmmmmmmmm");
}

TEST_F(FairylandTest, SaysSoWhenOpponentsAreMissing) {
    PutRows<ConfigUIText>({{.id = 4227, .text = "too few"}});
    Enter(SpecialUIs::FAIRYLAND);
    EXPECT_EQ(Nodes(), "---------");
    EXPECT_THAT(windows.Notes(), ElementsAre("too few"));
}

TEST_F(FairylandTest, ALateModelReachesNeitherAMapThatWasLeftNorANodeThatWasReset) {
    Tell({});
    Settle(SpecialUIs::FAIRYLAND);
    Tell({1}, 1);
    // This reset comes before the models asked for by the line above have loaded.
    Tell({}, 1);
    StepFrames(framesToLoad);
    EXPECT_EQ(Nodes(), "kmmmmmmmm");

    // The same scene is shown again by the time that the load ends.
    const auto left = FairylandMap::Instance();
    left->AddShowModel(999, left->hero[4], left->pos[4]);
    left->Object().DestroyNow();
    game.ChangeState(GameStatus::SPECIALUI);
    StepFrames(framesToLoad);
    EXPECT_EQ(Nodes(), "kmmmmmmmm");
    EXPECT_FALSE(Find("gunman"));
    EXPECT_THAT(windows.TakeCalls(), testing::Contains("FairylandUI_HomeUI.ShowInfo()"));
}

TEST_F(FairylandTest, TheCameraFollowsADragWithinItsBoundsUnlessATipIsShown) {
    Tell({});
    Settle(SpecialUIs::FAIRYLAND);
    const auto rig = Find("rig");
    Hands::Pull({500, 400}, {540, 300}, 2);
    StepFrames(5);
    Hands::Mouse(PointerPhase::Up, {540, 300});
    Hands::Mouse(PointerPhase::Move, {0, 0});
    EXPECT_THAT(rig->Position(), IsAt(Vec3(-1.21F, 11.24F, -10.45F)));
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("FairylandUI_HomeUI.SetPos()", "FairylandUI_HomeUI.SetPos()"));

    // The first OnDrag is followed by the tip with no frame between, and the last comes while it
    // is shown; neither may move the rig, even once the tip is gone.
    lua.Run("FairylandMap.Instance:OnDrag(Vector2(-20, 0)) game.IsShowTip = true");
    Hands::Drag({500, 400}, {300, 400});
    lua.Run("FairylandMap.Instance:OnDrag(Vector2(-20, 0)) game.IsShowTip = false");
    StepFrames(5);
    EXPECT_THAT(rig->Position(), IsAt(Vec3(-1.21F, 11.24F, -10.45F)));

    // So long a drag stops at the bounds, x -5 and z -4, while the height stays.
    lua.Run("FairylandMap.Instance:OnDrag(Vector2(100, 500))");
    StepFrames();
    EXPECT_THAT(rig->Position(), IsAt(Vec3(-5, 11.24F, -4)));
}

}  // namespace
}  // namespace lantern
