/*
 * Follows materials from archive files to pixels. The first tests load them from small archives
 * made in memory and check values, textures and the text of errors. Then comes the way renderers
 * share, copy and replace materials, read from the draw list instead of the picture. The rest
 * draws with built-in shaders and with shaders that an archive brings along, which must be mounted
 * before a material asks for them by name.
 */
#include "platform/engine/archive/resources.h"
#include "platform/engine/render/draw_list.h"
#include "stage.h"

namespace lantern {
namespace {

using MaterialUse = Stage;

TEST_F(MaterialUse, AFileGivesValuesAndTexturesByName) {
    const auto archive = MakeArchive({{"dye.png", Image(4, 2, red).ToPng()},
                                      {"dye.png.sampling", R"({"filter": "Nearest"})"},
                                      {"skin.json", R"({"shader": "Pramix/CelImaged", "queue": 2000,
        "values": {"_Color": "#00FF00", "_OutlineWidth": 0.5, "_LightPos": [5, 30, -15, 0]},
        "textures": {"_MainTex": "dye.png", "_NoiseTex": {"texture": "dye.png", "tiling": [2, 3]}}})"}});
    const auto material = archive->Load<Material>("skin.json");
    // Changing the shader must keep the queue and the values from the file. What the file leaves
    // out, such as _MultColor, has the shader's default.
    material->SetShader(Shader::Named("Pramix/CelImaged_LIT"));
    EXPECT_EQ(material->name, "skin");
    EXPECT_EQ(material->Queue(), 2000);
    EXPECT_EQ(material->GetColor("_Color"), green);
    EXPECT_EQ(material->GetColor("_MultColor"), Color::white);
    EXPECT_EQ(material->GetFloat("_OutlineWidth"), 0.5);
    EXPECT_EQ(material->GetVector("_LightPos"), Vec4(5, 30, -15, 0));
    EXPECT_EQ(material->GetTiling("_NoiseTex"), Vec2(2, 3));
    // Two names for one file must give the very same texture object, not two loads of it.
    EXPECT_EQ(material->GetTexture("_MainTex"), material->GetTexture("_NoiseTex"));
    EXPECT_EQ(material->GetTexture("_MainTex")->sampling->filter, TextureFilter::Nearest);
    EXPECT_TRUE(material->Has("_FresColor"));
    EXPECT_FALSE(material->Has("_TintColor"));
}

TEST_F(MaterialUse, DamagedFilesAreNamed) {
    // The first 60 bytes hold the PNG signature and the whole header, so this file is recognised
    // and fails only when its pixels are decoded. The material that uses it must report the
    // picture's name, not its own.
    const auto archive = MakeArchive({{"cut.png", Image(64, 64, red).ToPng().substr(0, 60)},
                                      {"text.png", "hello"},
                                      {"a.json", R"({"shader": "Lantern/Lit", "textures": {"_MainTex": "cut.png"}})"},
                                      {"b.json", R"({"shader": "Nobody/Knows"})"},
                                      {"c.json", "{}"}});
    EXPECT_ERROR(archive->Load<Texture>("text.png"), "test.pak: text.png: not a PNG");
    EXPECT_ERROR(archive->Load<Material>("a.json"), "test.pak: cut.png: the image is damaged");
    EXPECT_ERROR(archive->Load<Material>("b.json"), "Nobody/Knows");
    EXPECT_ERROR(archive->Load<Material>("c.json"), "c.json");
}

TEST_F(MaterialUse, OwnCopiesAndClonesChangeOneRendererAndTheSharedMaterialAll) {
    const auto asset = Paint(red);
    const auto one = Add("quad", asset);
    const auto other = Add("quad", asset);
    // Reads the colour from what would be drawn, by the order in which the quads were added.
    const auto drawn = [&](int index) { return DrawList::For(*camera).opaque.at(index).material->GetColor(mainColor); };

    const auto own = one->OwnMaterial();
    own->SetColor(mainColor, green);
    // This still reaches the common asset, so the other quad turns blue while the first keeps its
    // own green copy.
    one->SharedMaterial()->SetColor(mainColor, blue);
    EXPECT_EQ(one->OwnMaterials(), Materials{own});
    EXPECT_EQ(drawn(0), green);
    EXPECT_EQ(drawn(1), blue);

    const auto clone = one->CloneMaterial();
    // The clone was taken while own was green and has replaced it on the renderer, so this change
    // must no longer show.
    own->SetColor(mainColor, red);
    EXPECT_EQ(one->OwnMaterial(), clone);
    EXPECT_EQ(drawn(0), green);

    // A new shared material also drops the renderer's own copy.
    one->SetSharedMaterial(other->SharedMaterial());
    EXPECT_EQ(drawn(0), blue);
}

// Each shader goes on a plain quad and on a skinned one, whose vertices follow a single bone with
// full weight. With all passes of both drawn, the frame has twice as many draw calls as there are
// passes.
TEST_F(MaterialUse, EveryBuiltInShaderCompilesRigidAndSkinned) {
    Geometry skinned = *ShapeNamed("quad");
    skinned.skin.assign(skinned.vertices.size(), {.weights{1, 0, 0, 0}});
    skinned.bindPoses = {Mat4(1)};
    int passes = 0;
    for (const std::string& name : Shader::BuiltInNames()) {
        const auto skin = Add("quad", Material::Create(name))->Object().Add<SkinnedMeshRenderer>();
        skin->mesh = std::make_shared<Mesh>(skinned);
        skin->SetSharedMaterial(Material::Create(name));
        passes += static_cast<int>(Shader::Named(name)->passes.size());
    }
    DrawFrame();
    EXPECT_EQ(Display::Instance().DrawCalls(), 2 * passes);
}

TEST_F(MaterialUse, ToonShadesByLightPosAndLosesItsOutlineInTheLitForm) {
    camera->background = blue;
    const auto material = Paint(red, "Pramix/CelImaged");
    material->SetVector("_LightPos", {30, 0, 0, 0});
    material->SetColor("_OutlineColor", green);
    material->SetFloat("_OutlineWidth", 0.05);
    Add("sphere", material, {}, 4);
    // The light stands far to the right, so the right side has the full colour and the left the
    // shaded 0.65. The ball's radius is 2, which puts x = 2.2 in the outline.
    const Image outlined = DrawFrame();
    EXPECT_THAT(Seen(outlined, {1, 0, 0}), IsColor(red));
    EXPECT_THAT(Seen(outlined, {-1, 0, 0}), IsColor({0.65, 0, 0}));
    EXPECT_THAT(Seen(outlined, {2.2, 0, 0}), IsColor(green));

    material->SetColor(mainColor, {1, 0, 0, 0.5});
    // Half red over the blue background: no green of the outline may shine through the translucent
    // ball.
    EXPECT_THAT(Seen(DrawFrame(), {1, 0, 0}), IsColor({0.5, 0, 0.5}));
    material->SetShader(Shader::Named("Pramix/CelImaged_LIT"));
    EXPECT_THAT(Seen(DrawFrame(), {2.2, 0, 0}), IsColor(blue));
}

TEST_F(MaterialUse, AnOutlineStaysClosedAtHardEdges) {
    const auto material = Paint(red, "Vantor/ForceToon");
    material->SetColor("_OutlineColor", green);
    material->SetFloat("_OutlineWidth", 0.05);
    Add("cube", material, {}, 4);
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {2.15, 0, 0}), IsColor(green));
    // The corner is the hard part: pushing each face out along its own normal would leave a gap
    // here.
    EXPECT_THAT(Seen(picture, {2.15, 2.15, 0}), IsColor(green));
}

TEST_F(MaterialUse, ContentBringsItsOwnShadersAndABrokenOneIsReportedOnce) {
    // The path below Shaders gives the name, as in Art/Flat, while the source is looked up from
    // Shaders itself and not from beside the JSON file.
    Resources::Mount(
        MakeArchive({{"Shaders/Art/Flat.json", R"({"source": "flat.glsl", "values": {"_Ink": "#00FF00"}})"},
                     {"Shaders/flat.glsl",
                      "#ifdef VERTEX\nvoid main() { PlaceVertex(); }\n#else\n"
                      "uniform vec4 _Ink;\nvoid main() { Emit(_Ink); }\n#endif"},
                     {"Shaders/Art/Broken.json", R"({"like": "Lantern/Lit", "source": "broken.glsl"})"},
                     {"Shaders/broken.glsl", "nonsense"}}));
    EXPECT_EQ(Shader::Find("Art/Absent"), nullptr);
    // Lies in front of the green quad, so green is seen only if the broken one is left out.
    Add("quad", Material::Create("Art/Broken"), {0, 0, -1});
    Add("quad", Material::Create("Art/Flat"));
    const LogCapture log;
    // Two frames are drawn with the broken shader, but the log may hold one error.
    DrawFrame();
    EXPECT_THAT(Seen(DrawFrame()), IsColor(green));
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Art/Broken")));
}

}  // namespace
}  // namespace lantern
