/*
 * Puts the card-drawing scene through its script facades and its components, on a template written
 * out as JSON. The fixture registers the scene, its clips and its textures, enters the scene and
 * leaves the Lua globals `scene` and `card`, so a test starts with the scene loaded. Textures and
 * effects arrive some frames after they are asked for, so they are checked after `framesToLoad`
 * frames, and one test destroys the scene within that time.
 */
#include "features/scenes/card_draw.h"

#include "assets/texture_factory.h"
#include "features/scenes/scene_test.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/material.h"

namespace lantern {
namespace {

class CardDrawTest : public FeatureSceneTest {
protected:
    // The scene is loaded from what has been registered, so templates, archives and the recorder
    // come before Settle, and the Lua globals after it, when there is a scene to find.
    CardDrawTest() {
        windows.AddTemplate(PrefabsFactory::SCENE, "bg_calling", R"({"components": [
            {"class": "GetCardManager", "CameraObj": "eye", "CameraPosStart": "pose1", "CameraPosEnd": "pose2",
             "CameraMoveAnim": "eye", "GetFXPos": "pose3"},
            {"class": "GetCardCallScript", "ani": ["card"], "objs": ["pose0"], "fxObj": "pose1"},
            {"class": "GetCardMove", "obj": ["pose4"]}],
          "children": [)" + Row("pose", 5) + R"(,
            {"name": "eye", "components": [{"class": "AnimationPlayer", "clips": {"GetCardMoveAnimIn": "in.json"}}]},
            {"name": "twin", "components": [{"class": "MeshRenderer", "materials": ["card.json"]}]},
            {"name": "card", "components": [
                {"class": "MeshRenderer", "materials": ["card.json"]}, {"class": "GetCardAniScripts"},
                {"class": "AnimationPlayer", "clips": {"gasya_03_01": "turn.json"}}]}]})",
                            {{"card.json", R"({"shader": "Lantern/Alpha"})"},
                             {"in.json", R"({"tracks": [{"field": "localPosition.z", "keys": [[0, 0], [0.1, 9]]}]})"},
                             {"turn.json", R"({"events": [{"time": 3, "message": "GetCard"}],
                                 "tracks": [{"field": "addColor.g", "keys": [[0, 0], [1, 1]]}]})"}});
        windows.AddTemplate(PrefabsFactory::UIPREFAB, "getcardfxPrefab", "{}");
        for (int face = 1; face <= 7; ++face) {
            const std::string name = fmt::format("z{}", face);
            windows.AddArchive("GUI/texs/", name, {{name + ".png", Image(1, 1).ToPng()}});
        }
        windows.AddRecorder("GetCardUI");
        Settle(SpecialUIs::GETCARD);
        lua.Run("scene = World.Find('GetCardScene') card = scene:Find('card')");
    }

    static std::shared_ptr<Material> MaterialOf(const std::string& name) {
        return Find(name)->Require<MeshRenderer>()->SharedMaterial();
    }
    static bool Shows(int face) {
        StepFrames(framesToLoad);
        const auto texture = TextureFactory::Instance().GetTexture(fmt::format("texs/z{}", face));
        // A texture that is missing and a material without one would both give null, so the check
        // for null keeps them from counting as equal.
        return texture && MaterialOf("card")->GetTexture(mainTexture) == texture;
    }
};

TEST_F(CardDrawTest, TheCardGoesRoundItsSetOfFacesOnAMaterialOfItsOwn) {
    const auto card = Find("card")->Require<GetCardAniScripts>();
    lua.Run("Database.PlayAniClip('gasya_03_01', 0)");
    // The colour track ends at 1 second and the GetCard event is at 3, so 1.1 seconds bring the
    // green to 1 without that event.
    StepSeconds(1.1F);
    EXPECT_EQ(card->Count, 1);
    EXPECT_EQ(card->mata->GetTexture(mainTexture), nullptr);
    EXPECT_EQ(MaterialOf("card")->GetColor("_AddedColor").g, 1);

    lua.Run("game.CardIndex = 2 Database.GetTexture(card) Database.GetTexture(scene)");
    EXPECT_TRUE(Shows(1));
    for (const int face : {2, 3, 4, 5, 6, 7, 1}) {
        card->GetCard();
        EXPECT_TRUE(Shows(face)) << face;
    }
    // `twin` lists the same card.json, so its still having no texture shows that the faces were
    // set on a separate material.
    EXPECT_EQ(MaterialOf("twin")->GetTexture(mainTexture), nullptr);
}

TEST_F(CardDrawTest, ScriptsWorkTheSceneThroughTheFacades) {
    EXPECT_TRUE(windows.Find("GetCardUI"));
    lua.Run("CommonFunManager.StartCameraMove() Database.SetPos(0, Vector3(1, 2, 3)) Database.SetFxObjActive(false)");
    StepSeconds(0.2F);
    EXPECT_EQ(Find("eye")->Position().z, 9);
    EXPECT_EQ(Find("pose0")->Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(Find("pose1"));
    // State 0 takes pose1, at x 1, which still serves as a place though it was hidden above; state
    // 1 takes pose2, at x 2.
    for (const int state : {0, 1}) {
        lua.Run(fmt::format("CommonFunManager.SetCameraPos({})", state));
        EXPECT_EQ(Find("eye")->Position(), Vec3(state + 1, 0, 0));
    }
    // The length is that of the event at 3, beyond the last key at 1; an unknown clip counts as 0.
    ExpectValues({{"Database.GetAniClipTime('gasya_03_01', 0)", "3"}, {"Database.GetAniClipTime('none', 0)", "0"}});
    ExpectScriptErrors({{"Database.SetObjActive(1, true)", "SetObjActive"}});

    for (const int way : {1, -1}) {
        lua.Run(fmt::format("Database.GetCardMoves(scene, Vector3({}, 0, 0), Vector3(0, 2, 3), {}, Vector3(7, 8, 9))",
                            way * 10, way * 30));
        // This is half a unit short of the first vector's x, 10 or -10. Two frames later the
        // object has the y of the last vector, 8, and the z of the second, 3.
        Find("pose4")->SetPosition({way * 9.5F, 0, 0});
        StepFrames(2);
        EXPECT_THAT(Find("pose4")->Position(), IsAt(Vec3(way, 8, 3)));
    }
}

TEST_F(CardDrawTest, LoadsThatOutliveTheSceneLeaveNothingBehind) {
    GetCardManager::Instance()->CreateEffect();
    lua.Run("game.CardIndex = 2 Database.GetTexture(card)");
    // The effect and the texture are still loading here; with the frames stepped first, they would
    // finish while the scene is there.
    Find("GetCardScene")->DestroyNow();
    StepFrames(framesToLoad);
    EXPECT_FALSE(Find("getcardfxPrefab"));
    ExpectValues({{"GetCardManager.Instance", "nil"}});
    ExpectScriptErrors({{"Database.PlayAni('gasya_03_01', 0)", "GetCardCallScript"}});

    Enter(SpecialUIs::GETCARD);
    for (int draw = 0; draw < 3; ++draw) {
        GetCardManager::Instance()->CreateEffect();
        StepFrames(framesToLoad);
    }
    EXPECT_TRUE(Find("GetCardScene/pose3/getcardfxPrefab"));
    EXPECT_EQ(Find("pose3")->ChildCount(), 1);
    EXPECT_EQ(Find("pose3")->LocalPosition(), Vec3(0));
}

TEST_F(CardDrawTest, ADrawReplacesTheLastEffect) {
    const auto scene = GetCardManager::Instance();
    scene->CreateEffect();
    // The second call comes while the first effect still loads, the third once one stands there,
    // and both ways leave a single child.
    scene->CreateEffect();
    StepFrames(framesToLoad);
    scene->CreateEffect();
    StepFrames(framesToLoad);
    EXPECT_EQ(Find("pose3")->ChildCount(), 1);
    EXPECT_EQ(Find("pose3")->Children().front(), scene->getFX);
}

}  // namespace
}  // namespace lantern
