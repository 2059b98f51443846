/*
 * Spawns a small flag model from a test archive and checks the outcome both as objects and as
 * pixels. The fixture turns the stage camera to the model's front, and SpawnFlag patches the
 * model's JSON before loading, so one model serves both the good and the damaged cases. Tests then
 * find nodes by path, or draw a frame and read colours from it. Damaged models must raise an error
 * that begins with the archive and entry names.
 */
#include "platform/engine/archive/template.h"
#include "stage.h"
#include "support/engine/models.h"

namespace lantern {
namespace {

MATCHER_P(IsAt, expected, "") {
    return glm::distance(arg, expected) < 1e-4F;
}

/// Looks at the front of a model, which faces +z.
struct Models : Stage {
    // Seen from +z, the picture is mirrored against the plain stage: world -x now lies on the
    // right half of the screen.
    Models() {
        camera->Object().SetPosition({0, 0, 10});
        camera->Object().SetEuler({0, 180, 0});
    }

    static Ref<SceneObject> SpawnFlag(const std::string& changes = "[]") {
        return Spawn(R"({"from": "models/flag.gltf"})", FlagModel(changes));
    }
};

TEST_F(Models, ComeInOurAxesAndLookAsInTheFile) {
    for (const std::string file : {"models/flag.gltf", "flag.glb"}) {
        ArchiveEntries entries = FlagModel();
        entries["flag.glb"] = BinaryFlagModel();
        const auto flag = Spawn(fmt::format(R"({{"from": "{}"}})", file), entries);
        EXPECT_THAT(flag->Require("stone")->Position(), IsAt(Vec3(-2, 0, 0)));
        EXPECT_THAT(flag->Require("stone")->Forward(), IsAt(-axisRight));
        EXPECT_THAT(flag->Require("stone")->Get<MeshRenderer>()->mesh->Data().vertices[0].normal, IsAt(axisForward));

        // Ten pixels make one unit, so column 45 is x of about -0.55, and rows 25 and 35 are y of
        // about 1.45 and 0.45. Column 35 is x of about +0.45, beside the sheet.
        const Image picture = DrawFrame();
        EXPECT_THAT(picture.At(45, 25), IsColor(red)) << file;
        EXPECT_THAT(picture.At(45, 35), IsColor(blue)) << file;
        EXPECT_THAT(picture.At(35, 35), IsColor(Color::black)) << file;
        // Without this the first flag would still be drawn in the second round and could hide a
        // binary model that shows nothing.
        flag->DestroyNow();
    }
}

TEST_F(Models, NodesMayHaveMatricesAndAnyNames) {
    // The path "/nodes/-" appends, so these become nodes 4, 5 and 6. The nameless one is found by
    // its index, the second "pole" gets its index as a suffix, and the slash is replaced because
    // it separates the parts of a path.
    const auto flag = SpawnFlag(R"([
        {"op": "add", "path": "/nodes/-", "value": {"matrix": [0,0,-2,0, 0,3,0,0, 4,0,0,0, 5,6,7,1]}},
        {"op": "add", "path": "/nodes/-", "value": {"name": "pole"}},
        {"op": "add", "path": "/nodes/-", "value": {"name": "a/b"}}])");
    // The matrix is stored by columns and x changes sign between the file's axes and ours. Our
    // (-1, 1, 1) is (1, 1, 1) in the file, which maps to (4 + 5, 3 + 6, -2 + 7) = (9, 9, 5), and
    // back to (-9, 9, 5).
    EXPECT_THAT(flag->Require("node4")->PointToWorld({-1, 1, 1}), IsAt(Vec3(-9, 9, 5)));
    EXPECT_TRUE(flag->Find("pole/tip") && flag->Find("pole_5") && flag->Find("a_b"));
}

TEST_F(Models, EachCopyFollowsItsOwnBonesEvenIntoView) {
    const auto still = SpawnFlag();
    const auto bent = still->Copy();
    // The object goes far out of view first, then its pole is set to a world position in view. In
    // the other order the move would carry the pole away too. The sheet must be drawn where its
    // bones are, not where its object is.
    bent->SetPosition({50, -3, 0});
    bent->Require("pole")->SetPosition({2, -3, 0});
    bent->Require("pole/tip")->SetLocalPosition({2, 2, 0});
    const Image picture = DrawFrame();
    EXPECT_THAT(Seen(picture, {-0.5, 1.9, 0}), IsColor(red));
    EXPECT_THAT(Seen(picture, {1.6, -2.9, 0}), IsColor(blue));
    EXPECT_THAT(Seen(picture, {3.4, -1.1, 0}), IsColor(red));
    EXPECT_THAT(Seen(picture, {1.5, -1.1, 0}), IsColor(Color::black));
}

TEST_F(Models, ABakedPoseShowsWhatTheSkinShowed) {
    const auto flag = SpawnFlag();
    flag->SetLocalScale(Vec3(1.5));
    flag->SetEuler({0, 0, 30});
    flag->SetPosition({1, -2, 0});
    flag->Require("pole/tip")->SetLocalEuler({0, 0, 40});
    flag->Require("stone")->DestroyNow();
    const Image skinned = DrawFrame();

    const auto skin = flag->GetInChildren<SkinnedMeshRenderer>();
    // The ghost takes over position and rotation but keeps a scale of 1, so the picture matches
    // only if the baked vertices already contain the flag's scale of 1.5.
    const auto ghost = Add("quad", skin->SharedMaterial(), skin->Object().Position(), 1);
    ghost->Object().SetRotation(skin->Object().Rotation());
    skin->BakePose(*ghost->mesh);
    flag->DestroyNow();
    // Two black pictures would also be equal, so this makes sure that the skin was in view.
    EXPECT_GT(CountPixels(skinned, IsColor(red)), 100);
    EXPECT_EQ(DrawFrame().ToPng(), skinned.ToPng());
}

TEST_F(Models, MeshesGoByNameAndMaterialsMayNameAShader) {
    const auto archive = MakeArchive(FlagModel(R"([
        {"op": "add", "path": "/materials/0/extras", "value": {"shader": "Vantor/ForceToon"}}])"));
    EXPECT_THAT(archive->Load<Mesh>("models/flag.gltf#sheet")->LocalBounds().Size(), IsAt(Vec3(1, 2, 0)));
    EXPECT_ERROR(archive->Load<Mesh>("models/flag.gltf#rag"), "test.pak: models/flag.gltf#rag: there is no such mesh");
    const auto stone = archive->Load<Template>("models/flag.gltf")->Root()->Require("stone");
    EXPECT_EQ(stone->Require<Renderer>()->SharedMaterial()->GetShader()->name, "Vantor/ForceToon");
}

TEST_F(Models, DamageGivesAnErrorThatNamesTheFile) {
    // Each pair is a JSON pointer and the raw JSON put there; "add" replaces a member that exists.
    // The huge offset is 2^64 - 4, so a 64-bit sum with a size of 4 would wrap to 0 and seem to
    // fit.
    const std::pair<const char*, const char*> damages[] = {
        {"/accessors/0/count", "5"},
        {"/accessors/0/byteOffset", "18446744073709551612"},
        {"/accessors/1/count", "3"},
        {"/accessors/1/type", R"("VEC3")"},
        {"/accessors/3/byteOffset", "0"},
        {"/accessors/4/byteOffset", "0"},
        {"/accessors/4/count", "5"},
        {"/accessors/5/count", "1"},
        {"/bufferViews/1/byteLength", "999"},
        {"/buffers/0/uri", R"("/etc/passwd")"},
        {"/images/0/uri", R"("flag.bin")"},
        {"/images/0/uri", R"("absent.png")"},
        {"/meshes/0/primitives/0/material", "7"},
        {"/meshes/0/primitives/0/attributes/POSITION", "77"},
        {"/nodes/2/children", "[1]"},
        {"/nodes/3/children", "[2]"},
        {"/nodes/3/rotation", "[1]"},
        {"/nodes/3/mesh", "4"},
        {"/skins/0/joints", "[1, 9]"},
    };
    for (const auto& [place, value] : damages) {
        SCOPED_TRACE(place);
        EXPECT_ERROR(SpawnFlag(fmt::format(R"([{{"op": "add", "path": "{}", "value": {}}}])", place, value)),
                     "test.pak: models/flag.gltf: ");
    }
    const std::string whole = BinaryFlagModel();
    // An empty entry, one cut within its JSON chunk, and one that lacks just its last four bytes.
    for (const size_t length : {size_t{0}, size_t{30}, whole.size() - 4}) {
        EXPECT_ERROR(MakeArchive({{"cut.glb", whole.substr(0, length)}})->Load<Template>("cut.glb"), "cut.glb: ");
    }
}

}  // namespace
}  // namespace lantern
