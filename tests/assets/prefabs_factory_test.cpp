/*
 * Checks how asset names turn into stored paths, and how the shared prefab factory loads, counts
 * and drops templates. The tests put templates or archives into the test content, run the
 * factory's load tasks, and then look at what the factory hands out or logs.
 */
#include "assets/async_loader.h"
#include "core/game_manager.h"
#include "support/base/errors.h"
#include "support/engine/frames.h"
#include "support/game/content.h"

namespace lantern {
namespace {

class Prefabs : public testing::Test {
protected:
    const TestContent content;
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
};

TEST(NameScrambler, XorsWordsWithTheKeysInTurn) {
    const NameScrambler names("1, 2, 3, 256");
    // The name is padded with zero bytes to whole words, here to two, and each word is XORed with
    // the next key: 0x61 ^ 1 gives 60, and the empty second word shows key 2.
    EXPECT_EQ(names.Scramble("a"), "6000000002000000");
    // The fifth word starts over with the first key: 0x45 ^ 1 gives 44.
    EXPECT_EQ(names.Scramble("AAAABBBBCCCCDDDDE"), "4041414140424242404343434445444444000000");
    // Only the stem is scrambled, and in lower case, so A gives the same digits as a.
    EXPECT_EQ(names.StoredPath("Role/A.pak"), "Role/6000000002000000.pak");
    EXPECT_EQ(names.StoredPath("lua64/a.lua"), "lua64/a.lua");
    EXPECT_EQ(NameScrambler().StoredPath("GUI/data/VX_A.bytes"), "GUI/data/VX_A.bytes");
    EXPECT_ERROR(NameScrambler("1,2,3"), "four numbers");
}

TEST_F(Prefabs, ATemplateLivesUntilItsLastUseButItsCopiesStay) {
    content.CacheTemplate(PrefabsFactory::EFFECT, "general/spark", "{}");
    RunTask(prefabs.LoadPrefab(PrefabsFactory::EFFECT, "General/#Spark"));
    // Names match without regard to case or '#'. Caching and loading have counted one use each and
    // fetching adds none, so the second release ends the template.
    const auto root = prefabs.GetEffectPrefab("general/SPARK#");
    const auto copy = root->Copy();
    prefabs.ReleasePrefab(PrefabsFactory::EFFECT, "general/spark");
    EXPECT_TRUE(root);
    prefabs.ReleasePrefab(PrefabsFactory::EFFECT, "general/spark");
    EXPECT_FALSE(root);
    EXPECT_TRUE(copy);
}

TEST_F(Prefabs, ALoadOutlivesTheTaskThatAskedForIt) {
    content.AddTemplate(PrefabsFactory::ROLE, "gunman", "{}");
    // Stopping the asking task must not cancel the load, because a later caller may be waiting for
    // the same name.
    GameManager::Instance().StartTask(prefabs.LoadPrefab(PrefabsFactory::ROLE, "gunman")).Stop();
    std::string calledWith;
    prefabs.AddHeroLoad("gunman", [&](const std::string& name) { calledWith = name; });
    StepFrames(2);
    EXPECT_EQ(calledWith, "gunman");
}

TEST_F(Prefabs, AFailedLoadEndsItsWaitersAndCanBeTriedAgain) {
    const LogCapture log;
    content.AddFile("Map/cave.pak", "no zip");
    RunTask(prefabs.LoadPrefab(PrefabsFactory::MAPPREFAB, "cave"));
    RunTask(prefabs.LoadPrefab(PrefabsFactory::MAPPREFAB, "../cave"));
    // Both failures are logged and the tasks still end. The name with "../" is refused as a name.
    EXPECT_THAT(log.errors,
                testing::ElementsAre(testing::StartsWith("Map/cave: "), testing::HasSubstr("not the name")));
    content.CacheTemplate(PrefabsFactory::MAPPREFAB, "cave", "{}");
    EXPECT_TRUE(prefabs.CheckPrefab(PrefabsFactory::MAPPREFAB, "cave"));
}

TEST_F(Prefabs, TheChangeGameModeSwapsRolesAndFolders) {
    SetChangeGame(true);
    content.AddTemplate(PrefabsFactory::ROLE, "Nova_dormund", R"({"tag": "plain"})");
    // The same name lies in both folders with different tags, so the tag tells which folder was
    // read.
    content.AddArchive("ChangeGame/Role/", "Nova_dormund", {{"Nova_dormund.json", R"({"tag": "alternate"})"}});
    RunTask(prefabs.LoadPrefab(PrefabsFactory::ROLE, "player_F"));
    EXPECT_EQ(prefabs.GetRolePrefab("player_M")->tag, "alternate");
}

}  // namespace
}  // namespace lantern
