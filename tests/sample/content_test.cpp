/*
 * Checks the packed sample content as a whole: that archives load, that config tables name
 * existing art, that players arrive where they can walk, and that the sample's battles are
 * balanced as intended. The first three go through the packed files and scenes. The balance tests
 * need no scene: StartingTeamIn turns config rows into a BattleSetup, from which a Battle with a
 * fixed seed is built, so a result can be repeated.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "battle/casting.h"
#include "battle/play_out.h"
#include "battle/setup/role_rows.h"
#include "battle/setup/table_roles.h"
#include "battle/setup/teams.h"
#include "config/rows/display.h"
#include "config/rows/dungeon.h"
#include "config/rows/hero.h"
#include "config/rows/item.h"
#include "config/rows/monster.h"
#include "config/rows/play.h"
#include "config/rows/skill.h"
#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/archive/template.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/navigation/nav_agent.h"
#include "platform/engine/render/material.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/widgets/pictures/atlas.h"
#include "sample/packed_sample.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

/// What an entry holds follows from its ending and from the folder that it, or its archive, lies in.
void LoadEntry(Archive& archive, const std::string& entry, const std::string& path) {
    // The order of the tests matters. Sounds and images go by their ending first, so a picture
    // inside an atlas archive loads as a texture. The general .json case comes last, because
    // atlases, clips and materials may have that ending too. An entry that fits no case is not
    // loaded.
    if (entry.ends_with(".wav")) {
        archive.Load<AudioClip>(entry);
    } else if (entry.ends_with(".png") || entry.ends_with(".jpg")) {
        archive.Load<Texture>(entry);
    } else if (Contains(path, "atlas")) {
        archive.Load<Atlas>(entry);
    } else if (Contains(path, "clips/")) {
        archive.Load<AnimationClip>(entry);
    } else if (Contains(path, "materials/")) {
        archive.Load<Material>(entry);
    } else if (entry.ends_with(".json")) {
        archive.Load<Template>(entry);
    }
}

TEST_F(PackedSample, EveryArchiveLoads) {
    const fs::path sources = buildFolder / "sample/merged";
    int archives = 0;
    for (const fs::path& source : fs::recursive_directory_iterator(sources)) {
        if (source.extension() != ".pak") continue;
        const std::string plain = source.lexically_relative(sources);
        // The folder of merged sources has the plain names, while the content folder uses stored
        // ones. Only resources.pak keeps its name.
        const std::string stored = plain == "resources.pak" ? plain : AsyncLoader::Instance().names.StoredPath(plain);
        const auto archive = Archive::Open(buildFolder / "content" / stored);
        for (const std::string& entry : archive->Entries()) {
            // The path is in lower case for the folder tests alone. The entry keeps its spelling,
            // since it is the key for loading.
            EXPECT_NO_THROW(LoadEntry(*archive, entry, ToLower(plain + '/' + entry)));
        }
        ++archives;
    }
    // An empty source folder would otherwise pass without a single check.
    EXPECT_GT(archives, 0);
}

TEST_F(PackedSample, TablesNameOnlyArtThatExists) {
    const AsyncLoader& loader = AsyncLoader::Instance();
    for (const auto& row : ConfigRoleResourceTable::All()) {
        const std::string file = row->resourceName + ".pak";
        // The table does not say which of the two folders a model is in, so either will do.
        EXPECT_TRUE(loader.Exists("Role/" + file) || loader.Exists("Pet/" + file)) << file;
    }
    for (const auto& row : ConfigEffectTable::All()) EXPECT_NO_THROW(Load<Template>("Effect/", row->name));
    for (const auto& row : ConfigAtkTypeModel::All()) {
        // Each column can hold several ids separated by semicolons, so joining the three with
        // another gives one list. -1 stands for no effect.
        for (const auto& id : Split(row->atkEffectId + ';' + row->flyEffectId + ';' + row->byAtkEffectId, ';')) {
            EXPECT_TRUE(id == "-1" || ConfigEffectTable::Find(std::stoi(std::string(id)))) << id;
        }
    }
    const auto atlas = Load<Atlas>("GUI/atlas/", "CommonAtlas");
    const auto expectIcons = [&](const auto& rows) {
        for (const auto& row : rows) EXPECT_TRUE(atlas->Find(row->icon)) << row->icon;
    };
    expectIcons(ConfigHero::All());
    expectIcons(ConfigMonster::All());
    expectIcons(ConfigItem::All());
    expectIcons(ConfigSkill::All());
}

TEST_F(PackedSample, PlayersArriveOnOpenGround) {
    struct Arrival {
        std::string scene;
        Vec3 place;
        float eastEdge;
    };
    const Arrival arrivals[] = {{"MainCityScene", {7.5, 0, -15}, 29}, {"MainCitySceneSuperPlanA", {15.9, 6, 73.7}, 23}};
    for (const auto& [scene, place, eastEdge] : arrivals) {
        World::Instance().LoadScene(*Load<Template>("Scene/", scene)->Root(), SceneMode::Whole);
        const auto player = SceneObject::Create("player");
        player->SetPosition(place);
        const auto agent = player->Add<NavAgent>();
        StepFrames(2);
        agent->Move({3, 0, -3});
        // The full step must succeed, with no more than 0.15 lost to obstacles or uneven ground.
        EXPECT_LT(glm::distance(player->Position(), place + Vec3(3, 0, -3)), 0.15F) << scene;
        // A step this long has to be stopped by the edge of the walkable ground, wherever the
        // agent would have ended without it.
        agent->Move({100, 0, 0});
        EXPECT_LT(player->Position().x, eastEdge) << scene;
    }
}

// Builds the battle of the six starting heroes against the three enemy waves of a dungeon.
BattleSetup StartingTeamIn(int dungeon) {
    constexpr int startingTeam[] = {20102, 20101, 20107, 20001, 20104, 20105};
    BattleSetup setup{.type = FightType::NORMAL, .roundLimit = ConfigPlay::Get(1)->maxBout};
    setup.attackers.formationRole = FormationRole(/*isMine=*/true);
    // Slots are filled in the order of the ids above. There are six, so slotCount must not be
    // greater.
    for (int slot = 0; slot < slotCount; ++slot) {
        const auto hero = ConfigHero::Get(startingTeam[slot]);
        RoleSheet role{.position = slot, .isMine = true, .roleID = hero->id};
        CopyTraits(role, *hero);
        CopySkills(role, *hero);
        // Attributes are in a table of their own, reached through the hero's attrId, while the
        // initial rage comes from the hero's row.
        CopyAttributes(role, *ConfigHeroAttr::Get(hero->attrId), hero->initRage);
        setup.attackers.team[slot] = role;
    }
    const auto group = ConfigMonsterGroup::Get(ConfigDungeon::Get(dungeon)->monster);
    // The first wave creates the defenders, and the later two are added to them as waves 1 and 2,
    // all with the group's scale.
    setup.defenders = EnemyWave(group->enemy1, 0, group->scale);
    AddEnemyInfo(setup, group->enemy2, 1, group->scale);
    AddEnemyInfo(setup, group->enemy3, 2, group->scale);
    return setup;
}

TEST_F(PackedSample, TheStartingTeamQuicklyWinsAllDungeonsButTheLast) {
    // Thirty seeds keep a lucky or unlucky run from deciding. Dungeon 103 must not be won with any
    // of them, and a win elsewhere takes 2 to 6 rounds.
    for (int seed = 1; seed <= 30; ++seed) {
        for (const int dungeon : {101, 102, 103}) {
            SCOPED_TRACE(fmt::format("dungeon {}, seed {}", dungeon, seed));
            Battle battle(StartingTeamIn(dungeon), SyncRandom(seed));
            const bool won = PlayOut(battle).result == FightResult::WIN;
            EXPECT_EQ(won, dungeon != 103);
            if (won) EXPECT_THAT(battle.Round(), testing::AllOf(testing::Ge(2), testing::Le(6)));
        }
    }
}

TEST_F(PackedSample, TeamSkillsHurtOrHeal) {
    // These are skill ids. The 101 given to StartingTeamIn below is a dungeon.
    for (const auto& [skill, heals] : {std::pair{101, false}, {201, true}, {301, false}}) {
        BattleSetup setup = StartingTeamIn(101);
        // Just enough rage to pay for the skill, set before the battle is built from the setup.
        setup.attackers.formationRole.rage = ConfigSkill::Get(skill)->energyCost;
        Battle battle(setup, SyncRandom(1));
        battle.Start();
        // A healing skill is measured on the first of the own team, the others on the first enemy.
        FightRole& target = *(heals ? battle.Attackers() : battle.Defenders()).team[0];
        // Half of the health leaves 5000 to gain or lose, so neither limit cuts the effect short.
        target.maxHP = 10000;
        const int64_t before = target.curHP = 5000;
        EXPECT_TRUE(SetEventGroup(*battle.Attackers().formationRole, skill));
        EXPECT_GT(heals ? target.curHP - before : before - target.curHP, 300) << skill;
    }
}

}  // namespace
}  // namespace lantern
