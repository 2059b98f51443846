/*
 * Checks which enemies and death marks the guild tower shows for a floor, and that health bars
 * follow their slots. The floor is written straight into the session, so after a change a script
 * has to call Refreshallmonster before the scene shows it. The five slots are read back as one
 * string, which is compared after entry, after removals and after a change of floor.
 */
#include "config/rows/tower.h"
#include "config/rows/monster.h"
#include "features/scenes/scene_test.h"
#include "features/scenes/tower_map.h"
#include "model/guild_war.h"
#include "net/messages/guild_war.pb.h"
#include "platform/engine/archive/resources.h"
#include "support/game/window_resources.h"

namespace lantern {
namespace {

class TowerTest : public FeatureSceneTest {
protected:
    TowerTest() {
        ArchiveEntries resources = WindowResources();
        resources["ArmyGroupTower/ArmyGTowermonsterHpPrefab.json"] =
            R"({"components": [{"class": "BoxCollider"}, {"class": "MobUIClickButton"}]})";
        Resources::Mount(MakeArchive(resources));
        PutRows<ConfigMonster>({{.id = 1, .resourceID = town::knight}, {.id = 2, .resourceID = town::stranger}});
        // Slot 0 takes the boss and slots 1 to 4 the four monsters; the zero entry leaves slot 3
        // empty, and floor 2 has a boss alone.
        PutRows<ConfigGuildTower>(
            {{.id = 1, .boss = 1, .monster = {{2, 0, 0}, {2, 0, 0}, {0, 0, 0}, {2, 0, 0}}}, {.id = 2, .boss = 2}});
        windows.AddTemplate(PrefabsFactory::MAPPREFAB, "map_ArmygroupTower",
                            R"({"components": [
            {"class": "ArmyGroupMapMag", "EnemyposObj": "slots", "enemyattriconposprefab": "slots", "TargetUI": "/",
             "CameraObj": "eye", "CameraRotatepos": "pivot", "deadObjs": ["x0", "x1", "x2", "x3", "x4"]}],
          "children": [{"name": "pivot"}, {"name": "eye", "localPosition": [0, 2, -9], "components": [{"class": "Camera"}]},
                       {"name": "slots", "children": [)" +
                                Row("slot", 5) + "]}, " + Row("x", 5) + "]}");
        windows.AddRecorder("ArmygroupTowerUI");
        lua.Run("tower = ArmyGroupTowerMag.Instance");
    }

    void Tell(const char* floor) { session->armygrouptowerinfo->towerinfo = FromText<protobuf::PBGTowerInfo>(floor); }
    /// For each slot, "o" for an enemy and "x" for the mark of a dead one.
    static std::string Slots() {
        StepFrames();
        std::string slots;
        for (int slot = 0; slot < 5; ++slot) {
            const std::string enemies(Find(fmt::format("slot{}", slot))->ChildCount(), 'o');
            // A mark and an enemy in one slot would give two letters, so the string would grow
            // past five and match no expected one.
            slots += Find(fmt::format("x{}", slot)) ? "x" + enemies : enemies.empty() ? "-" : enemies;
        }
        return slots;
    }
};

TEST_F(TowerTest, ShowsTheLivingAndMarksTheDeadOfThisFloorAlone) {
    // Here `index` is the slot: 2 has 0 left and gets a mark, while 1 is listed again with 5 and
    // lives, hence "oox-o".
    Tell("fight: 1 monsters {index: 1 lastb: 0} monsters {index: 2 lastb: 0} monsters {index: 1 lastb: 5}");
    Enter(SpecialUIs::ARMYGROUPTOWER);
    EXPECT_EQ(Slots(), "oox-o");
    EXPECT_EQ(Find("slot4/monster_5/skin")->Layer(), 14);
    EXPECT_TRUE(Find("pivot/eye"));
    // Removeenemy counts from 1: 1 turns the boss in slot 0 into a mark, and 4 means slot 3, which
    // is empty and gets none.
    lua.Run("tower:Removeenemy(1) tower:Removeenemy(4)");
    EXPECT_EQ(Slots(), "xox-o");

    Tell("fight: 2");
    lua.Run("tower:Refreshallmonster() tower:ShowMonsterAtts()");
    EXPECT_EQ(Slots(), "o----");
    EXPECT_EQ(Find("Monsterhps")->ChildCount(), 1);
}

TEST_F(TowerTest, BarsFollowTheirSlotsAndGoWithTheTower) {
    Tell("fight: 1");
    Settle(SpecialUIs::ARMYGROUPTOWER);
    lua.Run("tower:ShowMonsterAtts() tower:Addhpobj(World.Find('monsterhp_0'))");
    StepFrames();
    // Depth is dropped before comparing, so the check covers x and y.
    EXPECT_THAT(Vec3(Vec2(Find("monsterhp_0")->Position()), 0), IsAt(Vec3(0, 30, 0)));
    EXPECT_GT(Find("monsterhp_4")->Position().x, Find("monsterhp_1")->Position().x);

    Enter(SpecialUIs::DART);
    EXPECT_FALSE(Find("Monsterhps"));
    EXPECT_FALSE(Find("map_ArmygroupTower"));
}

}  // namespace
}  // namespace lantern
