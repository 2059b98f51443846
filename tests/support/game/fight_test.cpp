/*
 * Sets up a session with the config rows for one small fight, and offers helpers that place
 * heroes, play a wave and describe a side. The constructor fills the tables first and then builds
 * the team from them, as `Place` looks its hero up there. The session is the fixture's own, while
 * the fight manager is a singleton that the tests share.
 */
#include "support/game/fight_test.h"

#include "base/text.h"
#include "config/rows/display.h"
#include "config/rows/dungeon.h"
#include "config/rows/play.h"

namespace lantern {
namespace {

// Runs in the constructor's initializer list, so that `game` holds the session that entering the
// game has just set up.
Held<GameData> NewSession() {
    Database::OnEnterGame();
    return Session();
}

}  // namespace

FightTest::FightTest() : game(NewSession()) {
    PutBattleGlobals();
    const int attack = PutSkill({.group = 1, .type = 1}, {Group(AtkTarget::ENEMY, AtkTargetType::SINGLE, {Hit()})});
    // Makes skills 901 and 902, the two levels of the rage group.
    for (const int level : {1, 2})
        PutRow(ConfigSkill{.id = 900 + level, .group = rageSkills, .level = level, .type = 2});
    PutRow(ConfigSkill{.id = 950, .group = spell, .type = 7});
    PutRow(ConfigRoleResourceTable{.id = model});
    PutRow(ConfigHeroAttr{.id = 1, .health = 900});
    // The heroes start with 20 of 100 rage.
    for (const int id : {20000, lead, hero}) {
        PutRow(ConfigHero{.id = id,
                          .resourceID = model,
                          .attrId = 1,
                          .attckId = 1,
                          .spellId = rageSkills,
                          .maxRage = 100,
                          .initRage = 20});
    }
    // The 700 health lies between one and two hits of the 500 attack that `Place` gives, so the
    // first hit leaves the monster standing.
    PutRow(ConfigMonsterAttr{.id = 1, .health = 700, .attck = 100});
    PutRow(
        ConfigMonster{.id = monster, .jewelSkill = {0, 7001}, .normalSkill = attack, .passiveId2 = 7002, .attrID = 1});
    // These two are the skills that the monster's row refers to; they have an id and no effects.
    for (const int id : {7001, 7002}) PutRow(ConfigSkill{.id = id});
    PutRow(ConfigMonsterGroup{.id = 1, .enemy1 = {monster}});
    PutRow(ConfigDungeon{.id = 101, .monster = 1});
    for (const int type : {1, 2, 3, 6, 7, 27}) PutRow(ConfigPlay{.id = type, .maxBout = 10});

    game->CurrentFightDungeonID = 101;
    game->player->follow = model;
    // Comes last because `Place` creates an owned hero only when the hero's row is already in the
    // table.
    Team() = {.list = {Place(hero)}, .formation = {0}};
}

Held<protobuf::PBPositionInfo> FightTest::Place(int heroId) {
    // An id without a row still gets a place in the team, but no hero in the bag.
    if (const auto row = ConfigHero::Find(heroId)) game->bagInfo->CreateHeroInfo(row);
    const auto place = Hold(protobuf::PBPositionInfo());
    place->set_hid(heroId);
    for (const int value : {0, 0, 5, 500}) place->add_attrs(value);
    for (const int value : {0, 10000}) place->add_exattrs(value);
    place->add_skill(2);
    return place;
}

// Checks before each round, so a wave that is already decided is answered without another one.
// There is no limit on rounds here: the loop ends only when `CheckEnd` gives a result.
FightResult FightTest::RunWave() {
    for (;;) {
        if (const FightResult result = fight.CheckEnd(); result != FightResult::NONE) return result;
        fight.GetNormailFightRecordRound();
    }
}

// Empty slots are skipped but the numbers stay, so gaps show: "0:20150@1 3:120000@2" has nobody in
// slots 1 and 2.
std::string FightTest::Lineup(const FightTeam& side) {
    std::vector<std::string> roles;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (const FightRole* role = side.team[slot])
            roles.push_back(fmt::format("{}:{}@{}", slot, role->roleID, role->position));
    }
    return Join(roles, " ");
}

}  // namespace lantern
