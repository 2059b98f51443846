/*
 * Fills the config tables with a few rows for each feature. `PutTables` calls one function for
 * each area, and none of them reads a row back. Rows refer to each other by plain numbers: a hero
 * or a jewel names a group, and the rows of that group differ by level, star or awake. Several
 * costs and conditions are matched to the player's state in world.cpp, so a change to a number
 * here can turn a payable step there into one that is not.
 */
#include "config/rows/attribute.h"
#include "config/rows/dungeon.h"
#include "config/rows/equipment.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/item.h"
#include "config/rows/jewel.h"
#include "config/rows/pet.h"
#include "config/rows/player.h"
#include "config/rows/rune.h"
#include "config/rows/skill.h"
#include "config/rows/spell.h"
#include "support/game/world.h"

namespace lantern::world {
namespace {

// Adds a hero and, unless it is the lead, the row of its chips. For knight, 20101, the resource is
// 101 and the chip id 21101; the lead has resource 1 and chip id 0, and so no chip row.
void PutHero(int id, const char* name, int camp, int quality, bool isOpen = true) {
    const int chipId = id == lead ? 0 : id + 1000;
    // All heroes share the same attribute, awake and star numbers, so changing one of those growth
    // rows changes every hero. Only the lead has a fate entry of 1; the others have 0.
    PutRow(ConfigHero{.id = id,
                      .name = name,
                      .icon = name,
                      .resourceID = id - 20000,
                      .camp = camp,
                      .attack = 1,
                      .quality = quality,
                      .attrId = 1,
                      .attckId = 1,
                      .spellId = 2,
                      .specialId = 1,
                      .awakeId = 1,
                      .starId = 1,
                      .flyId = 1,
                      .fate = {{id == lead ? 1 : 0, ""}},
                      .chipId = chipId,
                      .isOpen = isOpen});
    if (chipId != 0) PutRow(ConfigHeroChip{.id = chipId, .name = name, .heroId = id, .need = 10, .quality = quality});
}

// Camp 1 holds lead and knight, camp 2 mage and archer, and camp 3 only hidden, the one hero that
// is not open. Tests that count or sort heroes depend on this spread.
void PutHeroes() {
    PutHero(lead, "lead", /*camp=*/1, /*quality=*/3);
    PutHero(knight, "knight", 1, 3);
    PutHero(mage, "mage", 2, 4);
    PutHero(archer, "archer", 2, 3);
    PutHero(hidden, "hidden", 3, 5, /*isOpen=*/false);
    PutRow(ConfigHeroAttr{.id = 1,
                          .health = 1000,
                          .hpInc = 100,
                          .hpAdd = 7,
                          .attck = 200,
                          .atkInc = 20,
                          .pDefInit = 50,
                          .pDefInc = 5,
                          .mDefInit = 40,
                          .mDefInc = 4,
                          .criInit = 1500});
    // Ids are the group times 100 plus the level: 202 is level 2 of group 2.
    PutRows<ConfigSkill>({{.id = 101, .group = 1, .level = 1},
                          {.id = 102, .group = 1, .level = 2},
                          {.id = 201, .group = 2, .level = 1},
                          {.id = 202, .group = 2, .level = 2}});
    // One group with three kinds of row: the first has no condition, and the other two differ in
    // `condType`. Their `condParam` values, 1 and 2, equal the lead's awake and star in world.cpp.
    // The third row carries a spell where the others carry attributes.
    PutRows<ConfigHeroSkill>(
        {{.id = 1, .group = 1, .skillName = "born", .addRange = 1, .attr = {{3, 10}}},
         {.id = 2, .group = 1, .skillName = "awake", .addRange = 1, .condType = 1, .condParam = 1, .attr = {{3, 5}}},
         {.id = 3, .group = 1, .skillName = "star", .condType = 2, .condParam = 2, .spellId = spell, .spellLevel = 1}});
    // Both levels name knight, whom the player owns. They differ in `condParam`, 1 against 3, and
    // in the reward, 60 against 90.
    PutRows<ConfigFate>(
        {{.id = 1, .group = 1, .level = 1, .condType = 1, .fateId = knight, .condParam = 1, .reward = {{1, 60}}},
         {.id = 2, .group = 1, .level = 2, .condType = 1, .fateId = knight, .condParam = 3, .reward = {{1, 90}}}});
}

void PutHeroGrowth() {
    // Covers the qualities 3, 4 and 5 that the heroes use, and 2 below them. The maximum is 3 for
    // stars and awakening, while the rows below stop at step 2, so a test that goes to step 3 puts
    // its own row.
    for (int quality = 2; quality <= 5; ++quality) {
        PutRow(ConfigHeroQuality{.id = quality, .quality = quality, .starMax = 3, .awakeMax = 3});
    }
    // The bag holds 5 herbs and the player 5000 coins. Step 1 takes exactly those 5 herbs, and its
    // level 10 is just what knight has. Step 2, the next for the lead, takes 6 herbs and so is one
    // short.
    PutRows<ConfigHeroAwake>({{.id = 1,
                               .group = 1,
                               .awake = 1,
                               .level = 10,
                               .cost = {{herb, 5}},
                               .costCoin = 1000,
                               .addAttrId = 207,
                               .addAttrNum = 250,
                               .skillAdd = 1,
                               .hpAdd = 100,
                               .hpRate = 1000},
                              {.id = 2,
                               .group = 1,
                               .awake = 2,
                               .level = 20,
                               .cost = {{herb, 6}},
                               .costCoin = 2000,
                               .addAttrId = 201,
                               .addAttrNum = 30,
                               .spellAdd = 1,
                               .atkAdd = 50,
                               .atkRate = 500}});
    // The lead, at star 2, already has both steps. Knight, at star 1, has step 2 ahead at 20 chips
    // and 2000 coins; mage, at star 0, has step 1 at 10 chips and 1000 coins.
    PutRows<ConfigHeroStar>(
        {{.id = 1, .group = 1, .level = 1, .costChip = 10, .costCoin = 1000, .hpAdd = 40, .hpRate = 2000},
         {.id = 2, .group = 1, .level = 2, .costChip = 20, .costCoin = 2000, .atkAdd = 15, .atkRate = 1000}});
    // Stars and awakening are open to the player; flying up is open to heroes from level 25.
    PutRows<ConfigSystemOpen>({{.id = 1, .open = 5}, {.id = 2, .open = 5}, {.id = 3, .open = 25}});
    PutGlobals({{1001, 10}, {54002, 3}, {54003, 2}, {54004, 2}});
}

void PutGear() {
    PutRow(ConfigItem{.id = herb, .name = "herb", .icon = "herb"});
    // Coins are a currency and not an item, so their name and icon have a row in this table and
    // none in `ConfigItem`.
    PutRow(ConfigAttrBase{.id = Currency::coins, .name = "coins", .icon = "coins"});
    // Both swords in the bag, uid 1 and uid 2, share this row, so a change here affects the worn
    // one and the spare alike.
    PutRow(ConfigEquipment{.id = sword,
                           .name = "sword",
                           .icon = "sword",
                           .health = 100,
                           .hpInc = 10,
                           .attck = 30,
                           .atkInc = 3,
                           .pDefInit = 20,
                           .pDefInc = 2,
                           .mDefInit = 10,
                           .mDefInc = 1,
                           .addId = 208,
                           .addAttr = 400});
    // The two gems of the worn sword differ in type, level and attribute key, so each can be told
    // apart in a result: ruby gives 100 to key 3 and jade 100 to key 1.
    PutRows<ConfigGem>({{.id = ruby, .name = "ruby", .type = 1, .level = 2, .attr = {{3, 100}}},
                        {.id = jade, .name = "jade", .type = 2, .level = 3, .attr = {{1, 100}}}});
    PutRow(ConfigJewel{.id = amulet, .name = "amulet", .quality = 3, .icon = "amulet", .starGroup = 1, .isOpen = 1});
    // `starGroup` 1 of the amulet picks these rows. They begin at star 0, unlike the hero stars,
    // which begin at 1, so a jewel without stars has a row too. That row sets health alone and
    // leaves the other values at their defaults.
    PutRows<ConfigJewelStarUp>({{.id = 1, .group = 1, .star = 0, .health = 20},
                                {.id = 2,
                                 .group = 1,
                                 .star = 1,
                                 .health = 50,
                                 .hpInc = 5,
                                 .attck = 10,
                                 .atkInc = 1,
                                 .pDefInit = 6,
                                 .pDefInc = 2,
                                 .pkAdd = 100,
                                 .pkDown = 200}});
    PutRow(ConfigRuneInfo{.id = glyph, .name = "glyph", .icon = "glyph", .quality = 3});
}

void PutPets() {
    // Fox has quality 3, which selects the score row below, and its attribute and star numbers
    // match the single rows that follow.
    PutRow(ConfigPet{.id = fox, .isOpen = 1, .name = "fox", .quality = 3, .attrId = 1, .starId = 1, .awakeId = 1});
    PutRow(ConfigPetAttr{.id = 1, .health = 60, .hpInc = 10, .attck = 10, .atkInc = 2, .pDefInit = 5, .mDefInit = 3});
    PutRow(ConfigPetStar{.id = 1, .group = 1, .level = 1, .hpAdd = 5, .hpRate = 2500});
    // The id, 2, differs from the quality, 3, so code that confuses the two does not find this
    // row.
    PutRow(ConfigPetScore{.id = 2, .quality = 3, .baseScore = 10, .starScore = 5});
    PutRows<ConfigPetScoreAttr>(
        {{.id = 1, .score = 10, .hpAdd = 11, .atkAdd = 2}, {.id = 2, .score = 20, .hpAdd = 13}});
}

void PutProgress() {
    // Each value follows from the level. At the player's level 30, `mainExp` is 3000, `vit` is 130
    // and `exp` is {1500, 1800, 2100, 2400}. There is no row above 100.
    for (int level = 1; level <= 100; ++level) {
        PutRow(ConfigLevelUp{.level = level,
                             .mainExp = 100 * level,
                             .vit = 100 + level,
                             .vim = 20,
                             .exp = {50 * level, 60 * level, 70 * level, 80 * level},
                             .friendVimMax = 10});
    }
    // Level 3 costs 15 points and 300 coins. The player has the spell at level 2, with 20 points
    // and 5000 coins, so one more level can be paid for and is the last.
    for (int level = 1; level <= 3; ++level) {
        PutRow(ConfigSpell{.id = level,
                           .spellId = spell,
                           .level = level,
                           .relId = 900 + level,
                           .type = 1,
                           .grade = 1,
                           .costPoint = 5 * level,
                           .costCoin = 100 * level,
                           .score = 10 * level});
    }
    // Each chapter has its box at its last dungeon. The loop below must name every dungeon listed
    // here, or a chapter would point to a row that does not exist.
    PutRows<ConfigChapter>(
        {{.id = 1, .dun = {101, 102, 103}, .dunBox = {103}}, {.id = 2, .dun = {201, 202, 203}, .dunBox = {203}}});
    for (int id : {101, 102, 103, 201, 202, 203}) PutRow(ConfigDungeon{.id = id, .playNum = 3, .dunPass = 1});
}

}  // namespace

// Runs before `Enter`, which creates the heroes from these rows.
void PutTables() {
    PutHeroes();
    PutHeroGrowth();
    PutGear();
    PutPets();
    PutProgress();
}

}  // namespace lantern::world
