/*
 * Puts GUI_MODEL controls through scripted and direct calls in a window and checks where the
 * loaded figure stands, which clip it plays, what it hides and which of several overlapping loads
 * wins. The fixture lays down config rows, templates and one window, because a request goes from
 * an id through those rows to a template name. Loading takes frames, so the tests request a model,
 * step frames and then look at the first child of ModelParent, where the finished figure hangs.
 */
#include "bindings/controls/control_test.h"
#include "config/rows/display.h"
#include "config/rows/hero.h"
#include "data/session.h"
#include "features/common/screen_measures.h"
#include "support/engine/pixels.h"
#include "ui/controls/gui_model.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class ModelView : public ControlTest {
protected:
    ModelView() {
        Database::OnEnterGame();
        // A hero reaches its template through resourceID: 20101 leads to resource row 1 and so to
        // "knight". The pet 60001 has no hero row and shares its id with its resource row.
        PutRows<ConfigHero>({{.id = 20101, .resourceID = 1}, {.id = 20102, .resourceID = 2}});
        PutRows<ConfigRoleResourceTable>(
            {{.id = 1, .resourceName = "knight", .resourceOffset = "1,2,3", .resUIOffset = "0", .resUIScale = "2,2,2"},
             {.id = 2, .resourceName = "mage"},
             {.id = 60001, .resourceName = "fox", .resUIOffset = "5,6"}});
        // One red sphere makes up the figure, so a pixel's color tells whether it is in front. The
        // clips keep "active" true throughout and so change nothing visible.
        const char* figure = R"({"components": [{"class": "AnimationPlayer", "clips": {
            "stand1": "loop.json", "stand": "loop.json", "cheer": "once.json", "interact": "once.json"}}],
            "children": [{"name": "body", "components": [
                {"class": "MeshRenderer", "mesh": "sphere", "materials": ["red.json"]}]}]})";
        const ArchiveEntries clips{
            {"loop.json", R"({"wrap": "Loop", "tracks": [{"field": "active", "keys": [[0, true], [1, true]]}]})"},
            {"once.json", R"({"tracks": [{"field": "active", "keys": [[0, true], [1, true]]}]})"},
            {"red.json", R"({"shader": "Lantern/Unlit", "values": {"_Color": "#FF0000"}})"}};
        windows.AddTemplate(PrefabsFactory::ROLE, "knight", figure, clips);
        windows.AddTemplate(PrefabsFactory::ROLE, "mage", figure, clips);
        windows.AddTemplate(PrefabsFactory::PET, "fox", figure, clips);
        // The backdrop is wider than the figure, which leaves blue visible 200 units beside the
        // centre.
        Show(R"({"name": "backdrop", "kind": "GUI_SPRITE", "UISPRITENAME": "white", "COLOR": "#0000FFFF",
                 "size": [600, 600]},
                {"name": "stage", "kind": "GUI_MODEL", "SHOW3": true})");
        model = The<GUIModel>("stage");
    }

    // Four frames are enough for the load to end. With fewer, Figure could still find the previous
    // model.
    Ref<SceneObject> Shown(int id) const {
        Run(fmt::format("The('stage', 'GUIModel'):AddShowModel({}, 8, false, 1)", id));
        StepFrames(4);
        return Figure();
    }
    Ref<SceneObject> Figure() const { return model->Object().Require("ModelParent")->Child(0); }

    Ref<GUIModel> model;
};

TEST_F(ModelView, PlacesHeroesAndPetsByTheirRows) {
    Ref<SceneObject> figure = Shown(20101);
    EXPECT_EQ(figure->Position(), Vec3(0, 0, -100));
    EXPECT_EQ(figure->LocalScale(), Vec3(240));
    EXPECT_EQ(figure->Layer(), 8);
    EXPECT_TRUE(Session()->GetCardLoadFlag);

    EXPECT_EQ(Shown(60001)->LocalPosition(), Vec3(5, 6, 0));
    // The mode has to change before the next request. The same hero then takes its place from
    // resourceOffset "1,2,3" instead of resUIOffset "0".
    model->is3DMode = true;
    figure = Shown(20101);
    EXPECT_EQ(figure->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(figure->Parent()->LocalScale(), Vec3(150));
    // Three models have been shown by now, so a single child proves that replaced ones leave no
    // parent behind.
    EXPECT_EQ(model->Object().ChildCount(), 1);
}

TEST_F(ModelView, GreetsFirstAndThenAnswersDragsAndClicks) {
    const auto turntable = Shown(20101)->Parent();
    // This drag comes while the greeting still runs and must not turn the figure. Two seconds
    // later the looping "stand1" plays and drags count.
    Hands::Drag({640, 360}, {660, 360}, 1);
    EXPECT_EQ(turntable->LocalEuler().y, 0);
    StepSeconds(2);
    EXPECT_TRUE(model->ani->IsPlaying("stand1"));
    Hands::Drag({640, 360}, {670, 360}, 1);
    // A drag to the right turns the figure by a negative angle, which Euler angles report as 360
    // minus the turn.
    EXPECT_NEAR(turntable->LocalEuler().y, 360 - 100 * CommonFunManager::GetZoomValue(), 0.1);
    Click("stage");
    EXPECT_TRUE(model->ani->IsPlaying("interact"));
}

TEST_F(ModelView, StandsAtItsWindowsDepthInFrontOfItAndBehindTheWindowsOpenedOverIt) {
    windows.AddWindow("Over", R"({"children": [
        {"name": "cover", "kind": "GUI_SPRITE", "UISPRITENAME": "white", "size": [300, 300]}]})");
    Run("The('stage', 'GUIModel'):AddShowModel(20101, GameObjectLayerEnum.GUI, false, 0)");
    StepFrames(4);
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const auto seen = [] { return DrawFrame().At(640, 360); };
    // The second probe shows that the window's own sprite is still drawn where the figure does not
    // cover it.
    const auto besideTheModel = [] { return DrawFrame().At(640 + 200, 360); };
    EXPECT_THAT(seen(), IsColor(red));
    EXPECT_THAT(besideTheModel(), IsColor(blue));

    windows.Open("Over");
    EXPECT_THAT(seen(), IsColor(Color::white));
    gui.CloseWindow("Over");
    StepFrames();
    EXPECT_THAT(seen(), IsColor(red));
}

TEST_F(ModelView, ASlowLoadReplacesNeitherALaterModelNorTheNextWindows) {
    Shown(20102);
    // The mage has been loaded once already and the knight has not, so the earlier request can end
    // after the later one. The callback must run once, for the mage alone.
    Run(R"(local stage = The("stage", "GUIModel")
           stage:AddShowModel(20101, 8, false, 1)
           stage:AddShowModelUseResourceID(2, 8, function(figure) Trace(figure.name) end, 1))");
    StepFrames(5);
    EXPECT_EQ(Figure()->name, "mage");
    EXPECT_THAT(TakeTrace(), ElementsAre("mage"));

    model->AddShowModel(60001, 8, false, 1);
    // The clear comes while the pet is still loading, and the five frames give that load time to
    // end and be dropped.
    model->OnClear();
    StepFrames(5);
    EXPECT_EQ(model->Object().ChildCount(), 0);
}

TEST_F(ModelView, ANewVoiceCutsOffTheOneBefore) {
    windows.CacheTemplate(PrefabsFactory::HEROSOUND, "mageSound", "{}");
    model->AddHeroSound(2);
    // Ref turns false once its object is destroyed, which is how the test sees that the second
    // voice removed the first. Resource id 2 leads to "mage" and so to the template "mageSound".
    const Ref<SceneObject> first = GUIModel::heroSound();
    model->AddHeroSound(2);
    StepFrames();
    EXPECT_FALSE(first);
    ExpectValues({{"GUIModel.heroSound.name", R"("mageSound")"}});
    StepSeconds(11);
    EXPECT_FALSE(GUIModel::heroSound());
}

}  // namespace

}  // namespace lantern
