/*
 * Checks behaviours that change how a model looks: fading after-images, colours driven by fields,
 * shadow casting and a visibility trigger. Each test spawns a small scene from JSON with its
 * materials given as in-memory assets, then steps frames or sends messages by name. Results are
 * read from the drawn material or from pixels of a rendered picture. Comparing the drawn material
 * with the shared one shows whether a behaviour has kept its changes to its own copy.
 */
#include "effect_stage.h"
#include "effects/role_animation.h"
#include "effects/role_meta_ani.h"
#include "support/engine/models.h"

namespace lantern {
namespace {

struct RoleLooks : EffectStage {
    /// A skinned flag that leaves green after-images under "ghosts".
    static Ref<SceneObject> Haunted(std::string_view fields) {
        // The ghost material joins the model's own files in one archive, so both are found by
        // name. Its alpha of 0.8 is where each fade starts.
        ArchiveEntries assets = FlagModel();
        assets["ghost.json"] = R"({"shader": "Lantern/Alpha", "values": {"_TintColor": [0, 1, 0, 0.8]}})";
        // Doubled braces are literal ones for fmt, and the single {} takes the extra fields. The
        // text before it ends in a comma, so the fields must hold at least one entry. The parent
        // is scaled by 3 so that a copy taking on that scale would show.
        return Spawn(fmt::format(R"({{"children": [{{"name": "flag", "from": "models/flag.gltf"}},
            {{"name": "ghosts", "localScale": [3, 3, 3], "components": [{{"class": "GhostMeshPro", "mate": "ghost.json",
              "transformOriginal": "flag/cloth", "SkinMeshOriginal": "flag/cloth", {}}}]}}]}})",
                                 fields),
                     assets);
    }
};

TEST_F(RoleLooks, AfterImagesStayWhereTheModelWas) {
    const auto model = Haunted(R"("objsCount": 3, "timeSpacing": 0.25, "colorLife": 2)");
    const auto ghosts = model->Require("ghosts");
    // This single frame sets the phase: from here, every two frames of 0.125 s make up one spacing
    // of 0.25 s and yield one after-image.
    StepFrames(1, 0.125F);
    // Three copies are used in turn, so child 1 comes round again on the fourth pass. The model
    // moves to x = 2, 3, 1 and 2, and each copy must stand where the model was when it was taken.
    for (const int next : {1, 2, 0, 1}) {
        model->Require("flag")->SetPosition({next + 1, 0, 0});
        StepFrames(2, 0.125F);
        EXPECT_THAT(ghosts->Child(next)->Position(), IsNear(Vec3(next + 1, 0, 0)));
    }
    // Takes the model itself out of the sampled places, so that only its after-images are seen
    // there.
    model->Require("flag")->SetPosition({0, 50, 0});
    const Image picture = DrawFrame();
    // The oldest is the faintest, and none has taken its parent's scale.
    EXPECT_GT(Seen(picture, {0.5, 1, 0}).g, Seen(picture, {2.5, 1, 0}).g);
    // The oldest copy must still be visible, or being fainter than the others would prove nothing.
    EXPECT_GT(Seen(picture, {2.5, 1, 0}).g, 0.2F);
    EXPECT_THAT(Seen(picture, {0.5, 3, 0}), IsColor(Color::black));
}

// The fade lasts 0.5 s, which is four frames, and alpha starts at 0.8, so each frame takes off
// 0.2. After reaching 0 the same copy must be taken again at its full 0.8, not stay clear.
TEST_F(RoleLooks, AnAfterImageTakenAnewFadesOn) {
    const auto ghosts = Haunted(R"("timeSpacing": 0.5, "colorLife": 0.5)")->Require("ghosts");
    std::vector<int> percents;
    for (int frame = 0; frame < 16; ++frame) {
        StepFrames(1, 0.125F);
        const auto ghost = ghosts->Child(0);
        // Frames in which the copy is hidden are left out, so the list holds only the shades of a
        // copy on show. Whole percents avoid comparing rounded floats.
        if (ghost->IsActive())
            percents.push_back(static_cast<int>(std::lround(Drawn(ghost).GetColor("_TintColor").a * 100)));
    }
    const auto gone = std::ranges::find(percents, 0);
    ASSERT_NE(gone, percents.end());
    // Six samples are taken: four before the first zero, the zero itself and the one after it.
    EXPECT_THAT(std::vector(gone - 4, gone + 2), testing::ElementsAre(80, 60, 40, 20, 0, 80));
}

TEST_F(RoleLooks, ClipColoursAreMixedWithTheMaterialsOwn) {
    const auto body = Spawn(R"({"components": [{"class": "SkinnedMeshRenderer", "materials": ["m.json"]},
        {"class": "roleMetaAni", "bChange": true, "alphaBlend": 0.25, "ColorM": "#FF0000", "OutlineColorM": [2, 2, 2, 1],
         "AddColorM": [1, 0, 0, 0]}]})",
                            {{"m.json", R"({"shader": "Pramix/CelImaged",
                                            "values": {"_OutlineColor": [0.5, 0, 0, 1], "_AddedColor": [0.5, 0, 0, 1]}})"}});
    StepFrames();
    // The three colours are combined in three ways. The main one is a mix, where a quarter of red
    // over white leaves 0.75 of green and blue. The outline is a product, 0.5 x 2 = 1. The added
    // one is a sum, 0.5 + 1 = 1.5, which is not cut off at 1.
    EXPECT_EQ(Drawn(body).GetColor(mainColor), (Color{1, 0.75, 0.75, 1}));
    EXPECT_EQ(Drawn(body).GetColor("_OutlineColor"), red);
    EXPECT_EQ(Drawn(body).GetColor("_AddedColor").r, 1.5F);
    // The shared material must stay white, or every other object using it would change colour too.
    EXPECT_EQ(Shared(body).GetColor(mainColor), Color::white);

    // After a reset the material's own colours must come back unmixed, so the mix cannot have
    // overwritten the values it started from.
    body->SendMessage("Reset");
    StepFrames();
    EXPECT_EQ(Drawn(body).GetColor(mainColor), Color::white);
    EXPECT_EQ(Drawn(body).GetColor("_AddedColor").r, 0.5F);
}

TEST_F(RoleLooks, APlainMeshStartsFromItsMaterialsColoursButForTheAdditiveOnes) {
    // Both materials hold the same blue and differ only in their file name, so it is the name that
    // makes the second one start from white.
    for (const auto& [material, expected] :
         {std::pair{"skin.json", blue}, {"character_color_add2.json", Color::white}}) {
        const auto body = Spawn(fmt::format(R"({{"components": [{{"class": "MeshRenderer", "materials": ["{}"]}},
                                                {{"class": "RoleAnimation_mesh", "Change": true}}]}})",
                                            material),
                                {{material, R"({"shader": "Lantern/Lit", "values": {"_Color": "#0000FF"}})"}});
        StepFrames();
        EXPECT_EQ(Drawn(body).GetColor(mainColor), expected);
    }
}

TEST_F(RoleLooks, AMeshCanStopCastingItsShadow) {
    SceneObject& body = Add("quad", Paint(red))->Object();
    body.Add<RoleAnimation>();
    body.SendMessage("CastShadowOff");
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red));
    // Drawing with a replacement shader is the probe for shadow casting: a mesh that casts none is
    // left out of such a picture, though the ordinary one above still shows it.
    camera->replacementShader = Shader::Named(ShaderName::unlit);
    EXPECT_THAT(Seen(DrawFrame()), IsColor(Color::black));
    body.SendMessage("CastShadowOn");
    EXPECT_THAT(Seen(DrawFrame()), IsColor(red));
}

TEST_F(RoleLooks, AnArmedTriggerSwitchesOnce) {
    const auto model = With("RolePosTrigger", R"("objs": ["a"], "setVisible": true, "trigger": false)");
    model->SendMessage("SetTrigger");
    // Had the second message switched again, "a" would be back on show. No frame is stepped, so
    // the messages alone must bring about the change.
    model->SendMessage("SetTrigger");
    EXPECT_FALSE(model->Require("a")->IsActive());
}

}  // namespace
}  // namespace lantern
