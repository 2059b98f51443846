/*
 * Loads templates and archives from entries in memory and checks copying, extending, error
 * messages and scene loading. Linker holds references to objects and components, so the tests can
 * tell whether a copy points into its own tree or still at the source. A shared JSON text
 * describes a parent and a child "b" that are linked to each other, and tests spawn it, extend it
 * or load it as a scene.
 */
#include "platform/engine/archive/template.h"

#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/register_component.h"
#include "support/base/errors.h"
#include "support/engine/archives.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

struct Linker : Component {
    int power = 1;
    Ref<SceneObject> target;
    List<Ref<Linker>> peers;
    // Records what target was when OnCreate ran, to show whether references are linked by then. It
    // is left out of the description below.
    std::string seenAtCreation;

    void OnCreate() override { seenAtCreation = target ? target->Path() : ""; }
};
BOOST_DESCRIBE_STRUCT(Linker, (Component), (power, target, peers))
REGISTER_COMPONENT(Linker);

// References are paths from the object that holds them: "b" is the child and "." is the object
// itself.
const std::string pair = R"({
    "components": [{"class": "Linker", "power": 5, "target": "b", "peers": ["b", "."]}],
    "children": [{"name": "b", "localPosition": [1, 2, 3], "components": [{"class": "Linker"}]}]
})";

TEST(Template, CopiesGetTheirOwnReferencesAndLists) {
    const auto loaded = MakeArchive({{"pair.json", pair}})->Load<Template>("pair.json");
    // The template's target is set, so had OnCreate run on the template itself, a path would stand
    // here.
    EXPECT_EQ(loaded->Root()->Get<Linker>()->seenAtCreation, "");
    const auto outside = SceneObject::Create("outside");
    const auto first = loaded->Root()->Copy(outside)->Get<Linker>();
    // The copy is already under its parent, with its references linked, when it is created.
    EXPECT_EQ(first->seenAtCreation, "outside/pair/b");
    EXPECT_EQ(first->target->LocalPosition(), Vec3(1, 2, 3));

    first->target = outside;
    const auto second = first->Object().Copy()->Get<Linker>();
    // A reference that leads out of the copied tree is kept as it is, while those within it are
    // turned to the copy's own objects.
    EXPECT_EQ(second->target, outside);
    EXPECT_THAT(second->peers, testing::ElementsAre(second->Object().Find("b")->Get<Linker>(), second));
    EXPECT_EQ(first->peers[1], first);
}

TEST(Template, ExtendsAnotherFromTheBuiltInResources) {
    Resources::Mount(MakeArchive({{"Fixed/pair.json", pair}}));
    const auto object = Spawn(R"({"from": "Fixed/pair.json", "children": [
        {"name": "b", "components": [{"class": "Linker", "power": 9, "target": {"template": "Fixed/pair.json"}}]}]})");
    // The child "b" is matched by name with the one in the extended template, so it is changed and
    // not added a second time.
    ASSERT_EQ(object->ChildCount(), 1);
    const auto linker = object->Get<Linker>()->peers[0];
    EXPECT_EQ(linker->power, 9);
    // The "template" form refers to the root of the template itself and not to a copy. Resources
    // are looked up without the extension.
    EXPECT_EQ(linker->target, Resources::TemplateRoot("Fixed/pair"));
}

TEST(Template, FaultsNameTheFileAndThePlaceAndLeaveNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": [{"class": "Nope"}]})", "/components/0/class: there is no component class Nope"},
        {R"({"components": [{"class": "Linker", "power": "x"}]})", "/components/0/power: expected a whole number"},
        {R"({"components": [{"class": "Linker", "target": "x"}]})", "/components/0/target: there is no object"},
        {R"({"children": [{"name": "a", "layer": 40}]})", "/children/0/layer: there is no layer 40"},
        {R"({"from": "spawned.json"})", "/from: test.pak: spawned.json: the asset needs itself"},
    };
    for (const auto& fault : cases) {
        EXPECT_ERROR(Spawn(fault.first), std::string("test.pak: spawned.json: ") + fault.second);
        // Objects built before the fault was met must be gone again.
        EXPECT_EQ(World::Instance().ObjectCount(), 0);
    }
}

TEST(Archive, RefusesDamageAndEscapingNames) {
    std::string bytes = Zipped({{"a.txt", "some words"}});
    // A zip archive keeps its directory at the end, so the first half has none.
    EXPECT_ERROR(Archive::FromBytes(bytes.substr(0, bytes.size() / 2), "cut.pak"), "cut.pak: not a whole archive");
    EXPECT_ERROR(MakeArchive({{"../x", ""}}), "test.pak: ../x: the entry's name leads out");
    // The first "a.txt" is the name in the entry's local header. It is 5 bytes long, so an offset
    // of 8 lands 3 bytes past its end, within the entry's content. One flipped bit there leaves
    // the directory whole.
    bytes[bytes.find("a.txt") + 8] ^= 1;
    EXPECT_ERROR(Archive::FromBytes(bytes, "flipped.pak")->Read("a.txt"), "flipped.pak: a.txt: damaged");
}

TEST(World, AWholeSceneReplacesAllButTheKeptRoots) {
    const auto scene = MakeArchive({{"Town.json", pair}})->Load<Template>("Town.json");
    const auto kept = SceneObject::Create("kept");
    const auto old = SceneObject::Create("old");
    kept->KeepAcrossScenes();
    World& world = World::Instance();
    world.LoadScene(*scene->Root(), SceneMode::Additive);
    // The children of the scene's root become roots themselves: kept, old and "b" make three.
    EXPECT_EQ(world.Roots().size(), 3);
    world.LoadScene(*scene->Root(), SceneMode::Whole);
    EXPECT_THAT(world.Roots(), testing::ElementsAre(kept, world.Find("/b")));
    EXPECT_EQ(world.SceneName(), "Town");
}

}  // namespace
}  // namespace lantern
